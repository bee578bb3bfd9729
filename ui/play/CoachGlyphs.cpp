// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorbel {

namespace {

// All four glyphs share these colours. Each draw function sets its own pen and brush before
// drawing.
const QColor ink(0x20, 0x20, 0x20);
const QColor blue(0x1E, 0x5A, 0xC8);
const QColor gold(0xF2, 0xC2, 0x1B);

// The bulb outline starts at the left of the neck. It curves out to the glass's left side at (5,
// 8.5), then arcs over the top of a 14-wide circle from 180° with a negative sweep to its right
// side at (19, 8.5). It curves back to the neck at (15, 16) and closes.
void drawHint(QPainter& p) {
    // The bulb, its glass lit, then the screw base.
    p.setPen(QPen(ink, 1.4));
    p.setBrush(gold);
    QPainterPath bulb;
    bulb.moveTo(9, 16);
    bulb.cubicTo(9, 13, 5, 11.5, 5, 8.5);
    bulb.arcTo(QRectF(5, 1.5, 14, 14), 180, -180);
    bulb.cubicTo(19, 11.5, 15, 13, 15, 16);
    bulb.closeSubpath();
    p.drawPath(bulb);
    // The grey base sits just below the glass's neck. The short line under it keeps the last
    // brush-free pen.
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(9, 16.5, 6, 4), 1, 1);
    p.drawLine(QPointF(10.5, 22), QPointF(13.5, 22));
}

void drawCoach(QPainter& p) {
    // A whistle: the round chamber, the mouthpiece, and its cord.
    p.setPen(QPen(ink, 1.4));
    p.setBrush(blue);
    // The mouthpiece rectangle is drawn after the chamber, so it overlaps the chamber's right
    // edge. The small white circle is the opening.
    p.drawEllipse(QRectF(3, 9, 12, 12));
    p.drawRect(QRectF(11, 9, 10, 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 13, 4, 4));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: this draws the cord from 30° through a 150°
    // sweep.
    p.drawArc(QRectF(2, 2, 9, 10), 30 * 16, 150 * 16);
}

void drawReview(QPainter& p) {
    // The expected score through a game, and a magnifier over it.
    p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The curve is drawn first so the translucent lens (alpha 160) dims it where the two overlap.
    p.drawPolyline(QPolygonF({QPointF(2, 17), QPointF(6, 12), QPointF(9, 14), QPointF(13, 7), QPointF(16, 9)}));
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QRectF(11, 9, 8, 8));
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 16.5), QPointF(22, 20.5));
}

// The bars stand on y = 21, just above the baseline drawn at 21.5 across them.
void drawStatistics(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(QRectF(4, 13, 4, 8));
    p.drawRect(QRectF(10, 6, 4, 15));
    p.drawRect(QRectF(16, 10, 4, 11));
    p.setPen(QPen(ink, 1.4));
    p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
}

} // namespace

QIcon coachGlyph(CoachGlyph glyph, qreal dpr) {
    // The pixmap holds 24 × dpr device pixels, for example 36 × 36 at 1.5. Setting the ratio lets
    // the draw functions work in 24 × 24 logical coordinates.
    QPixmap pixmap(QSize(24, 24) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // The pixmap is filled transparent first, so only the drawn glyph shows.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case CoachGlyph::Hint: drawHint(p); break;
    case CoachGlyph::Coach: drawCoach(p); break;
    case CoachGlyph::Review: drawReview(p); break;
    case CoachGlyph::Statistics: drawStatistics(p); break;
    }
    return QIcon(pixmap);
}

} // namespace quorbel
