// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game banner.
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

// ---------------------------------------------------------------- banner

void paintBokeh(QPainter& painter, QSize size, std::mt19937& rng, int count, QColor colour, double minR, double maxR) {
    // Centres are uniform over the whole picture, radii between minR and maxR, and each disc's
    // alpha is between 0.04 and 0.16.
    std::uniform_real_distribution<double> ux(0, size.width()), uy(0, size.height()), ur(minR, maxR), ua(0.04, 0.16);
    // Saved and restored so the pen and brush set for the discs do not carry over to the banner's
    // later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const QPointF c(ux(rng), uy(rng));
        const double r = ur(rng);
        QRadialGradient g(c, r);
        QColor inner = colour;
        inner.setAlphaF(static_cast<float>(ua(rng)));
        QColor edge = inner;
        // The rim is 1.6 times as opaque as the inside: 0.1 gives 0.16, and the largest, 0.16,
        // gives 0.256.
        edge.setAlphaF(inner.alphaF() * 1.6f);
        g.setColorAt(0.0, inner);
        // Flat out to 85 % of the radius, brighter at 95 %, then fading to transparent at the
        // edge: a soft disc with a faint ring.
        g.setColorAt(0.85, inner);
        g.setColorAt(0.95, edge);
        g.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(g);
        painter.drawEllipse(c, r, r);
    }
    painter.restore();
}


}  // namespace

QImage banner() {
    const QSize size(750, 285);
    QImage image = canvas(size.width(), size.height(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sky runs diagonally from the top-left corner to the bottom-right one.
    QLinearGradient sky(QPointF(0, 0), QPointF(size.width(), size.height()));
    sky.setColorAt(0.0, QColor(14, 24, 78));
    sky.setColorAt(0.5, QColor(22, 62, 150));
    sky.setColorAt(1.0, QColor(10, 120, 150));
    painter.fillRect(image.rect(), sky);
    // light behind the title
    QRadialGradient glow(QPointF(300, 130), 330);
    glow.setColorAt(0.0, QColor(120, 210, 255, 150));
    glow.setColorAt(0.5, QColor(60, 140, 255, 50));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(image.rect(), glow);
    // soft rays
    painter.save();
    painter.translate(300, 130);
    // Eighteen turns of 20 degrees make one full circle; the turn comes before each ray, so the
    // first ray points at 20 degrees.
    for (int i = 0; i < 18; ++i) {
        painter.rotate(20);
        QPainterPath ray;
        ray.moveTo(0, 0);
        // A thin wedge 80 pixels wide at 700 long; its gradient is transparent from 600 out, so
        // the tips fade away.
        ray.lineTo(700, -40);
        ray.lineTo(700, 40);
        ray.closeSubpath();
        QRadialGradient rg(QPointF(0, 0), 600);
        rg.setColorAt(0.0, QColor(255, 255, 255, 26));
        rg.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rg);
        painter.drawPath(ray);
    }
    painter.restore();
    // A fixed seed, so the bokeh lands in the same places on every build.
    std::mt19937 rng(7);
    paintBokeh(painter, size, rng, 26, QColor(170, 220, 255), 8, 34);
    // a glossy table edge at the bottom
    QLinearGradient floor(QPointF(0, 236), QPointF(0, 285));
    floor.setColorAt(0.0, QColor(0, 20, 50, 0));
    floor.setColorAt(1.0, QColor(0, 10, 30, 170));
    painter.fillRect(QRectF(0, 236, 750, 49), floor);

    // dice
    paintGroundShadow(painter, QRectF(548, 222, 140, 26), 9, 0.45);
    Cube big;
    big.centre = QPointF(612, 168);
    big.size = 84;
    big.yaw = 30;
    big.pitch = 22;
    big.roll = -6;
    big.faces = {3, 4, 5, 2, 6, 1};
    Cube flying;
    flying.centre = QPointF(690, 74);
    flying.size = 52;
    flying.yaw = -35;
    flying.pitch = 40;
    flying.roll = 28;
    flying.faces = {4, 3, 1, 6, 5, 2};
    Cube small;
    small.centre = QPointF(572, 48);
    small.size = 36;
    small.yaw = 50;
    small.pitch = -20;
    small.roll = 40;
    small.faces = {2, 5, 6, 1, 3, 4};
    Cube left;
    left.centre = QPointF(52, 220);
    left.size = 46;
    left.yaw = -28;
    left.pitch = 26;
    left.roll = -12;
    left.faces = {6, 1, 3, 4, 5, 2};
    paintGroundShadow(painter, QRectF(16, 246, 78, 14), 6, 0.4);
    // Later cubes cover earlier ones: the big die overlaps the two small ones, and the left die is
    // drawn last.
    paintCube(painter, small);
    paintCube(painter, flying);
    paintCube(painter, big);
    paintCube(painter, left);

    // title
    Lettering title;
    title.text = QStringLiteral("Quorbel");
    title.font = boldFont(118);
    // The title sits on a baseline centred at (300, 160), under the glow's centre.
    title.baselineCentre = QPointF(300, 160);
    title.depth = QPointF(3, 8);
    title.outlineWidth = 6;
    title.shadowBlur = 10;
    title.shadowAlpha = 0.55;
    paintLettering(painter, title);

    // Sparkles are drawn last, so they lie on top of the title and the dice.
    paintSparkle(painter, QPointF(148, 62), 18, QColor(255, 240, 180));
    paintSparkle(painter, QPointF(470, 178), 12, QColor(255, 240, 180));
    paintSparkle(painter, QPointF(655, 120), 10, QColor(200, 240, 255));
    return image;
}


}  // namespace art::pictures
