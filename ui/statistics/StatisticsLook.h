// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window's look: its colours, sizes, fonts and buttons, shared
// by the window and its tabs.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include "Fonts.h"

namespace quorbel::statistics_look {

inline const QColor navy(0, 0, 128);
constexpr QSize chartMinSize{480, 290};
constexpr int tableRows = 4; // the table's rows in view, under its headings
constexpr QSize closeSize{94, 33};   // as the High Scores window's
constexpr QSize exportSize{150, 33}; // the caption's room in every language
constexpr QSize reviewSize{150, 33};
constexpr int reviewRoom = 40; // the button and the space above it

inline QFont tahoma(int pixels, bool bold = false) { return designFont("Tahoma", pixels, bold); }

// The face colour of the panels, as the High Scores window paints its own.
inline void paintFace(QWidget* panel) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& text, QSize size) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(tahoma(13, true));
    b->setMinimumSize(size);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace quorbel::statistics_look
