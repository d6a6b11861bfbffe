#pragma once
#include <QIcon>
namespace icons {
enum class Icon { Tool, New, Extras, Exit, Custom, Open, Note, Print, Save, SaveAs, Cut, Copy, Paste, Font };
// A resolution-independent icon: painted with QPainter at whatever size and device pixel ratio is asked for.
QIcon icon(Icon id);
}
