// SPDX-License-Identifier: GPL-3.0-or-later
// The button glyphs, 24 x 24 on white.
#include "PictureParts.h"

#include "Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace art::pictures {

namespace {

// ---------------------------------------------------------------- glyphs (24 x 24 on white)

QImage glyphCanvas() { return canvas(24, 24, Qt::white); }

// Shared by the sound and mute glyphs; it sets antialiasing itself before drawing.
void paintSpeakerBody(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(QPointF(0, 4), QPointF(0, 20));
    g.setColorAt(0.0, QColor(88, 100, 116));
    g.setColorAt(1.0, QColor(28, 34, 44));
    QPainterPath body;
    // A box from x 2 to 6, y 8.5 to 15.5, opening into a cone that spans y 3.5 to 20.5 at x =
    // 11.5.
    body.moveTo(2, 8.5);
    body.lineTo(6, 8.5);
    body.lineTo(11.5, 3.5);
    body.lineTo(11.5, 20.5);
    body.lineTo(6, 15.5);
    body.lineTo(2, 15.5);
    body.closeSubpath();
    // Miter joins keep the cone's corners sharp.
    p.setPen(QPen(QColor(20, 24, 32), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(body);
    // A faint highlight along the top of the box, then a dark line where the box meets the cone.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawLine(QPointF(3, 9.5), QPointF(5.5, 9.5));
    p.setPen(QPen(QColor(20, 24, 32), 1.0));
    p.drawLine(QPointF(6, 9), QPointF(6, 15));
}


}  // namespace

QImage soundGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    paintSpeakerBody(p);
    const QColor wave(20, 110, 220);
    const double radii[3] = {3.6, 6.8, 10.0};
    for (int i = 0; i < 3; ++i) {
        const double r = radii[i];
        // Every arc is centred at (11.5, 12), the middle of the cone's mouth.
        const QRectF circle(11.5 - r, 12 - r, 2 * r, 2 * r);
        // The smallest arc is a little heavier than the two outer ones.
        p.setPen(QPen(wave, i == 0 ? 1.7 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree: from -50 through 100 degrees, an arc facing right.
        p.drawArc(circle, -50 * 16, 100 * 16);
    }
    return image;
}

QImage muteGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    paintSpeakerBody(p);
    p.setRenderHint(QPainter::Antialiasing);
    // A wide dark cross first, then a narrower red one over it, which leaves a dark outline.
    p.setPen(QPen(QColor(120, 0, 0), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 8.5), QPointF(21.5, 15.5));
    p.drawLine(QPointF(21.5, 8.5), QPointF(15, 15.5));
    p.setPen(QPen(QColor(226, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 8.5), QPointF(21.5, 15.5));
    p.drawLine(QPointF(21.5, 8.5), QPointF(15, 15.5));
    return image;
}

QImage trophyGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(122, 78, 0);
    // The gold runs across from x 5 to 19, lightest on the left.
    QLinearGradient gold(QPointF(5, 0), QPointF(19, 0));
    gold.setColorAt(0.0, QColor(255, 240, 150));
    gold.setColorAt(0.35, QColor(255, 206, 40));
    gold.setColorAt(1.0, QColor(190, 120, 0));
    // handles
    p.setPen(QPen(outline, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 4.5, 6, 6));
    p.drawEllipse(QRectF(15.5, 4.5, 6, 6));
    p.setPen(QPen(QColor(236, 176, 20), 1.2));
    p.drawEllipse(QRectF(2.5, 4.5, 6, 6));
    p.drawEllipse(QRectF(15.5, 4.5, 6, 6));
    // bowl
    QPainterPath bowl;
    // A flat rim at y = 2.5 curving down to a point at (12, 14).
    bowl.moveTo(5.5, 2.5);
    bowl.lineTo(18.5, 2.5);
    bowl.cubicTo(18.5, 9.5, 16, 13.5, 12, 14);
    bowl.cubicTo(8, 13.5, 5.5, 9.5, 5.5, 2.5);
    bowl.closeSubpath();
    p.setPen(QPen(outline, 1.0));
    p.setBrush(gold);
    p.drawPath(bowl);
    // stem and base
    p.drawRect(QRectF(10.5, 13.5, 3, 3.5));
    p.drawRect(QRectF(8, 16.5, 8, 2));
    p.setBrush(QColor(92, 52, 24));
    p.setPen(QPen(QColor(52, 28, 12), 1.0));
    // A brown plinth with a light line across it.
    p.drawRect(QRectF(6.5, 18.5, 11, 3.5));
    p.setPen(QPen(QColor(255, 220, 120), 1.0));
    p.drawLine(QPointF(10, 20.25), QPointF(14, 20.25));
    // shine
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 4.5), QPointF(8.6, 8.5));
    return image;
}

QImage infoGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the disc, so the light seems to come from
    // there.
    QRadialGradient disc(QPointF(9, 8), 13);
    disc.setColorAt(0.0, QColor(78, 132, 208));
    disc.setColorAt(1.0, QColor(16, 52, 112));
    p.setPen(QPen(QColor(10, 34, 80), 1.0));
    p.setBrush(disc);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot's centre is at x = 12, the middle of the glyph.
    p.drawEllipse(QRectF(10.4, 5, 3.2, 3.2));
    // The stem has a flag at its top left and a foot from x 9 to 15.
    QPainterPath stem;
    stem.moveTo(9.5, 10);
    stem.lineTo(13.5, 10);
    stem.lineTo(13.5, 16.5);
    stem.lineTo(15, 16.5);
    stem.lineTo(15, 18.5);
    stem.lineTo(9, 18.5);
    stem.lineTo(9, 16.5);
    stem.lineTo(10.5, 16.5);
    stem.lineTo(10.5, 12);
    stem.lineTo(9.5, 12);
    stem.closeSubpath();
    p.drawPath(stem);
    return image;
}


}  // namespace art::pictures
