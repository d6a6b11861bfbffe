#pragma once
#include <QIcon>
class QWidget;
namespace icons {
enum class Icon { Tool, New, Extras, Exit, Custom, Open, Note, Print, Save, SaveAs, Cut, Copy, Paste, Font };
// A resolution-independent icon: painted with QPainter at whatever size and device pixel ratio is asked for.
// One icon per picture is shared by the whole program.
QIcon icon(Icon id);
// For the standard actions (print, save, cut, copy, paste) the desktop theme's icon, so the note
// toolbar looks like the rest of the desktop; our own drawing where the theme has none.
QIcon themedIcon(Icon id);
// A menu bar and a toolbar each make an overflow button with the style's arrow, loaded afresh
// for every bar; this gives the named button of bar the one arrow the program shares.
void shareExtensionIcon(QWidget *bar, const char *buttonName);
}
