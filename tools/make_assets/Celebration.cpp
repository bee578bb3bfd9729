// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration picture and the application icon.
#include "PictureParts.h"

#include "Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <random>

namespace art::pictures {

// ---------------------------------------------------------------- celebration

QImage celebration() {
    // A 650 by 272 picture painted on a black canvas.
    const QSize size(650, 272);
    QImage image = canvas(size.width(), size.height(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Gradient, rays and the confetti's clear area are all centred at x = 325, the middle of the
    // picture.
    const QPointF centre(325, 112);
    QRadialGradient base(centre, 420);
    base.setColorAt(0.0, QColor(255, 226, 110));
    base.setColorAt(0.35, QColor(255, 140, 30));
    base.setColorAt(0.75, QColor(200, 30, 80));
    base.setColorAt(1.0, QColor(90, 10, 90));
    painter.fillRect(image.rect(), base);
    // burst of rays
    painter.save();
    painter.translate(centre);
    // 28 turns of 360/28 degrees; odd steps are skipped, leaving 14 rays with equal gaps between
    // them.
    for (int i = 0; i < 28; ++i) {
        painter.rotate(360.0 / 28);
        if (i % 2) continue;
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(700, -70);
        ray.lineTo(700, 70);
        ray.closeSubpath();
        QRadialGradient rg(QPointF(0, 0), 500);
        rg.setColorAt(0.0, QColor(255, 255, 210, 120));
        rg.setColorAt(1.0, QColor(255, 255, 210, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rg);
        painter.drawPath(ray);
    }
    painter.restore();

    // confetti, the far pieces soft, the near ones crisp
    std::mt19937 rng(2024);
    const QColor colours[] = {QColor(255, 64, 64), QColor(40, 200, 90), QColor(40, 140, 255), QColor(255, 220, 40),
                              QColor(200, 80, 255), QColor(255, 130, 200), QColor(40, 220, 220), QColor(255, 255, 255)};
    // Shared by both passes; since the generator carries on, the near pass lands in places
    // different from the far one.
    std::uniform_real_distribution<double> ux(0, size.width()), uy(0, size.height()), ua(0, 360), us(0.6, 1.4);
    std::uniform_int_distribution<int> uc(0, 7), kind(0, 3);
    auto confetti = [&](QPainter& p, int count, double scale) {
        for (int i = 0; i < count; ++i) {
            const QPointF c(ux(rng), uy(rng));
            // keep the middle, where title and dice sit, mostly clear
            if (std::abs(c.x() - 325) < 250 && c.y() > 22 && c.y() < 150) continue;
            // Below the title, within 270 of the middle, about three of four pieces are dropped;
            // the test itself draws a value from the generator.
            if (std::abs(c.x() - 325) < 270 && c.y() >= 150 && kind(rng) != 0) continue;
            p.save();
            p.translate(c);
            p.rotate(ua(rng));
            // uc yields 0 to 7, one index for each of the eight colours.
            const QColor col = colours[uc(rng)];
            const double s = us(rng) * scale;
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            // kind 0 is a dot, 1 a curl, and 2 and 3 both a paper strip, so about half the pieces
            // are strips.
            switch (kind(rng)) {
                case 0: p.drawEllipse(QPointF(0, 0), 3.2 * s, 3.2 * s); break;
                case 1: {
                    QPainterPath curl;
                    curl.moveTo(-8 * s, 0);
                    curl.cubicTo(-4 * s, -6 * s, 0, 6 * s, 8 * s, 0);
                    p.setPen(QPen(col, 2.6 * s, Qt::SolidLine, Qt::RoundCap));
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(curl);
                    break;
                }
                default:
                    // A 10 by 5 strip with a darker band over its lower part, which gives it some
                    // thickness.
                    p.drawRect(QRectF(-5 * s, -2.5 * s, 10 * s, 5 * s));
                    p.setBrush(col.darker(140));
                    p.drawRect(QRectF(-5 * s, 0.8 * s, 10 * s, 1.7 * s));
            }
            p.restore();
        }
    };
    {
        // The far pieces go on a transparent layer of their own, so the blur softens only them.
        QImage far = canvas(size.width(), size.height());
        QPainter p(&far);
        p.setRenderHint(QPainter::Antialiasing);
        confetti(p, 190, 0.9);
        // The painter must be ended before blur changes the image it is working on.
        p.end();
        blur(far, 2.5);
        painter.drawImage(0, 0, far);
    }
    // The near pass is drawn straight onto the picture, larger (1.3) and unblurred.
    confetti(painter, 170, 1.3);

    // title
    Lettering title;
    title.text = QStringLiteral("Quorbel!");
    title.font = boldFont(104);
    title.baselineCentre = QPointF(325, 124);
    title.top = QColor(255, 246, 170);
    title.bottom = QColor(255, 170, 0);
    title.outline = QColor(120, 10, 30);
    title.extrusion = QColor(170, 30, 40);
    title.depth = QPointF(2, 8);
    title.outlineWidth = 6;
    title.shadowBlur = 9;
    title.shadowAlpha = 0.5;
    paintLettering(painter, title);

    // five equal dice
    const double tilt[5] = {-9, 5, -2, 7, -6};
    const double lift[5] = {4, -3, 0, -4, 3};
    for (int i = 0; i < 5; ++i) {
        const double s = 74;
        // Centres 96 apart around x = 325: 133, 229, 325, 421 and 517.
        const QPointF c(325 + (i - 2) * 96, 196 + lift[i]);
        // The die is drawn on its own 120 by 120 canvas at (23, 20), size 74, so its centre is at
        // (60, 57); drawing at (-60, -57) puts that centre on c and the rotation turns it in
        // place.
        QImage die = canvas(120, 120);
        {
            QPainter p(&die);
            paintFlatDie(p, QRectF(23, 20, s, s), 6, DieStyle{}, true);
        }
        painter.save();
        painter.translate(c);
        painter.rotate(tilt[i]);
        // Smooth filtering, since the die image is drawn rotated.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(-60, -57), die);
        painter.restore();
    }
    paintSparkle(painter, QPointF(118, 48), 20, QColor(255, 250, 200));
    paintSparkle(painter, QPointF(548, 40), 24, QColor(255, 250, 200));
    paintSparkle(painter, QPointF(585, 118), 13, QColor(255, 250, 200));
    paintSparkle(painter, QPointF(72, 130), 12, QColor(255, 250, 200));
    paintSparkle(painter, QPointF(300, 30), 10, QColor(255, 250, 200));
    return image;
}

// ---------------------------------------------------------------- application icon

QImage icon(int s) {
    // The icon is s by s on a transparent canvas; every length below is a fraction of s.
    QImage image = canvas(s, s);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tile is inset by 4 % on each side, with corners of 20 %: for s = 256, a 235.52 square at
    // 10.24 with a radius of 51.2.
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    const double r = s * 0.2;
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, r, r);
    // drop shadow of the tile
    {
        // The shadow is the tile's shape shifted down by 1.5 % of s and blurred by 2 % of s on a
        // layer of its own.
        QImage shadow = canvas(s, s);
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPath(tilePath.translated(0, s * 0.015));
        p.end();
        blur(shadow, s * 0.02);
        painter.drawImage(0, 0, shadow);
    }
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0.0, QColor(40, 120, 230));
    fill.setColorAt(0.6, QColor(18, 60, 160));
    fill.setColorAt(1.0, QColor(10, 34, 96));
    // The outline is at least one pixel: at s = 64, 0.008 * s is only 0.512.
    painter.setPen(QPen(QColor(8, 26, 70), std::max(1.0, s * 0.008)));
    painter.setBrush(fill);
    painter.drawPath(tilePath);
    painter.save();
    // Clipping keeps the glow inside the rounded tile.
    painter.setClipPath(tilePath);
    QRadialGradient glow(QPointF(s * 0.35, s * 0.3), s * 0.6);
    glow.setColorAt(0.0, QColor(140, 210, 255, 130));
    glow.setColorAt(1.0, QColor(140, 210, 255, 0));
    painter.fillRect(tile, glow);
    painter.restore();

    paintGroundShadow(painter, QRectF(s * 0.18, s * 0.74, s * 0.66, s * 0.1), s * 0.03, 0.45);
    Cube back;
    back.centre = QPointF(s * 0.66, s * 0.4);
    back.size = s * 0.3;
    back.yaw = -30;
    back.pitch = 28;
    back.roll = 12;
    back.faces = {2, 5, 3, 4, 6, 1};
    Cube front;
    front.centre = QPointF(s * 0.4, s * 0.6);
    front.size = s * 0.36;
    front.yaw = 28;
    front.pitch = 26;
    front.roll = -6;
    front.faces = {3, 4, 1, 6, 5, 2};
    // The back die first, so the front one overlaps it.
    paintCube(painter, back);
    paintCube(painter, front);

    // gloss over the upper half
    painter.save();
    painter.setClipPath(tilePath);
    QPainterPath gloss;
    // An ellipse reaching from -0.3 s to 1.3 s across and down to 0.4 s, cut to the tile by the
    // clip.
    gloss.addEllipse(QRectF(-s * 0.3, -s * 0.75, s * 1.6, s * 1.15));
    // The gradient ends at 0.4 s, the ellipse's lower edge, so the gloss is at its faintest there.
    QLinearGradient gg(QPointF(0, 0), QPointF(0, s * 0.4));
    gg.setColorAt(0.0, QColor(255, 255, 255, 70));
    gg.setColorAt(1.0, QColor(255, 255, 255, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gg);
    painter.drawPath(gloss);
    painter.restore();
    return image;
}


}  // namespace art::pictures
