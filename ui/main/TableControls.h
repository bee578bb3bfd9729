// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain controls the main window's parts are built of: grey panels,
// captions, filled shapes, the scorecard's read-only boxes and buttons, each
// with its name, place, font and colours as the window design gives them.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include "main/MainLook.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorbel {

// A panel of the control face, without a frame.
QFrame* panel(QWidget* parent, const char* name, QRect geometry);

// A caption at `at`, wide enough for its text.
QLabel* label(QWidget* parent, const QString& text, QPoint at, const QFont& font,
              const QColor& colour = look::black);

// A filled rectangle without a frame: the hold bars and the separating lines.
QFrame* shape(QWidget* parent, const char* name, QRect geometry, const QColor& colour);

// Makes `e` (just created) a box of the scorecard: read-only, digits only,
// centred, taking no focus by click. Returns `e`.
QLineEdit* scoreEdit(QLineEdit* e, const char* name, QRect geometry, const QFont& font, const QColor& background,
                     const QColor& text, Qt::CursorShape cursor);

// A button that is not the default.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry);

} // namespace quorbel
