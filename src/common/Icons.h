#pragma once
#include <QIcon>
namespace icons {
enum class Icon { Tool, New, Extras, Exit, Custom, Open, Note, Print, Save, SaveAs, Cut, Copy, Paste, Font };
// A resolution-independent icon: painted with QPainter at whatever size and device pixel ratio is asked for.
// One icon per picture is shared by the whole program.
QIcon icon(Icon id);
// For the standard actions (print, save, cut, copy, paste) the desktop theme's icon, so the note
// toolbar looks like the rest of the desktop; our own drawing where the theme has none.
QIcon themedIcon(Icon id);
// Puts the application's style behind one that loads the icons every bar asks for only once;
// called once, after the application is made.
void shareStyleIcons();
}
