// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
namespace modCommon {
enum class Icon { Tool, New, Extras, Exit, Custom, Open, Note, Print, Save, SaveAs, Cut, Copy, Paste, Font };
// A resolution-independent icon: painted with QPainter at whatever size and device pixel ratio is asked for,
// for the application's palette (on a dark one each picture gets a light rim). One icon per picture is
// shared by the whole program; all the pictures are ours, so they are one family on every desktop.
QIcon icon(Icon id);
}
