// SPDX-License-Identifier: GPL-3.0-or-later
// The dice faces and the two roll pictures (at rest and rolling).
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

// A curved arrow along a circle, clockwise from `start` degrees through `sweep`.
void paintCurvedArrow(QPainter& painter, QPointF centre, double radius, double start, double sweep, double width,
                      QColor light, QColor dark, double opacity = 1.0) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    // Qt counts angles counterclockwise, so the negative sweep runs the arc clockwise.
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, -sweep);
    // End angle in radians; for start 205 and sweep 230 it is -25 degrees.
    const double end = (start - sweep) * kPi / 180.0;
    // The sine is negated because y grows downward on screen.
    const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
    // The derivative of (cos, -sin) as the angle decreases is (sin, cos), the direction of travel
    // at the tip.
    const QPointF dir(std::sin(end), std::cos(end));  // clockwise tangent on screen
    const QPointF normal(-dir.y(), dir.x());
    // The head's half-width is 1.55 times the stroke: for width 8, 12.4 to each side and 18.6
    // ahead of the tip.
    const double head = width * 1.55;
    QPolygonF arrow;
    // The point lies ahead of the tip; the two base corners lie on either side, a little behind
    // it.
    arrow << tip + dir * (head * 1.5) << tip + normal * head - dir * (head * 0.2) << tip - normal * head - dir * (head * 0.2);

    QLinearGradient fill(circle.topLeft(), circle.bottomRight());
    fill.setColorAt(0.0, light);
    fill.setColorAt(1.0, dark);
    // dark outline first, then the body, then a fine highlight
    painter.setPen(QPen(dark.darker(160), width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(QPen(dark.darker(160), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(dark.darker(160));
    painter.drawPolygon(arrow);
    // The body uses a gradient over the circle's bounding box, light at top-left and dark at
    // bottom-right.
    painter.setPen(QPen(QBrush(fill), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill));
    painter.drawPolygon(arrow);
    QPainterPath shine;
    // The shine follows a circle slightly inside the body; it starts 6 degrees later and ends 8
    // degrees sooner, short of the head.
    const double inner = radius - width * 0.22;
    const QRectF innerCircle(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    shine.arcMoveTo(innerCircle, start - 6);
    shine.arcTo(innerCircle, start - 6, -(sweep - 14));
    painter.setPen(QPen(QColor(255, 255, 255, 120), width * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(shine);
    painter.restore();
}

}  // namespace

// ---------------------------------------------------------------- dice faces

QImage diceFace(int face) {
    // A 136 pixel die on a 152 square of panel grey, two pixels higher than centred.
    QImage image = canvas(152, 152, QColor::fromRgb(kPanelGrey));
    QPainter painter(&image);
    paintFlatDie(painter, QRectF(8, 6, 136, 136), face, DieStyle{}, true);
    return image;
}

// ---------------------------------------------------------------- roll pictures


QImage rollIdle() {
    QImage image = canvas(152, 152, QColor::fromRgb(kPanelGrey));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The arrow circles above the dice, clockwise from 205 degrees to -25.
    paintCurvedArrow(painter, QPointF(76, 66), 58, 205, 230, 8, QColor(92, 176, 255), QColor(14, 72, 170));
    paintGroundShadow(painter, QRectF(28, 88, 98, 18), 5, 0.35);
    Cube left;
    left.centre = QPointF(55, 70);
    left.size = 42;
    left.yaw = 32;
    left.pitch = 24;
    left.roll = -4;
    left.faces = {3, 4, 1, 6, 5, 2};
    Cube right;
    right.centre = QPointF(98, 66);
    right.size = 42;
    right.yaw = -24;
    right.pitch = 26;
    right.roll = 6;
    right.faces = {2, 5, 3, 4, 6, 1};
    // The right die is drawn last, so it overlaps the left one.
    paintCube(painter, left);
    paintCube(painter, right);
    return image;
}

QImage rollMoving() {
    QImage image = canvas(152, 152, QColor::fromRgb(kPanelGrey));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The arrow spins: a faint trail of earlier positions behind it.
    for (int i = 3; i >= 1; --i)
        paintCurvedArrow(painter, QPointF(76, 66), 58, 205 - 40 + i * 14, 230, 8, QColor(92, 176, 255), QColor(14, 72, 170), 0.12 * (4 - i));
    paintCurvedArrow(painter, QPointF(76, 66), 58, 205 - 40, 230, 8, QColor(92, 176, 255), QColor(14, 72, 170));
    // Smaller, fainter shadows than at rest, as the dice are in the air.
    paintGroundShadow(painter, QRectF(36, 100, 36, 9), 5, 0.22);
    paintGroundShadow(painter, QRectF(84, 100, 36, 9), 5, 0.18);

    // Motion streaks behind the flying dice.
    auto streak = [&](QPointF from, QPointF via, QPointF to, double width) {
        QPainterPath path(from);
        path.quadTo(via, to);
        QLinearGradient g(from, to);
        g.setColorAt(0.0, QColor(60, 110, 190, 0));
        g.setColorAt(1.0, QColor(60, 110, 190, 150));
        painter.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    streak(QPointF(14, 104), QPointF(18, 80), QPointF(34, 64), 3);
    streak(QPointF(22, 112), QPointF(30, 90), QPointF(42, 80), 2);
    streak(QPointF(58, 116), QPointF(70, 92), QPointF(86, 66), 3);
    streak(QPointF(72, 118), QPointF(84, 98), QPointF(96, 82), 2);

    // Only position, size and faces are set here; the ghosts copy them before the final angles are
    // set.
    Cube a;
    a.centre = QPointF(50, 62);
    a.size = 38;
    a.faces = {3, 4, 1, 6, 5, 2};
    Cube b;
    b.centre = QPointF(103, 50);
    b.size = 38;
    b.faces = {2, 5, 3, 4, 6, 1};
    // ghosts trailing along the path
    for (int i = 2; i >= 1; --i) {
        Cube ga = a;
        ga.centre += QPointF(-9.0 * i, 11.0 * i);
        // At i = 0 these formulas give 60, 38 and -30, the die's final pose, so the ghosts lead
        // step by step up to it.
        ga.yaw = 60 - 22 * i;
        ga.pitch = 38 - 8 * i;
        ga.roll = -30 + 14 * i;
        ga.opacity = 0.16 * (3 - i);
        paintCube(painter, ga);
        Cube gb = b;
        gb.centre += QPointF(-11.0 * i, 13.0 * i);
        gb.yaw = -48 + 20 * i;
        gb.pitch = 12 + 8 * i;
        gb.roll = 38 - 15 * i;
        gb.opacity = 0.16 * (3 - i);
        paintCube(painter, gb);
    }
    a.yaw = 60;
    a.pitch = 38;
    a.roll = -30;
    b.yaw = -48;
    b.pitch = 12;
    b.roll = 38;
    paintCube(painter, a);
    paintCube(painter, b);
    return image;
}


}  // namespace art::pictures
