// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "Painting.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <random>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

QFont boldFont(double pixels, const QString& family = QStringLiteral("Liberation Sans")) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// ---------------------------------------------------------------- dice faces

QImage diceFace(int face) {
    QImage image = canvas(152, 152, QColor::fromRgb(kPanelGrey));
    QPainter painter(&image);
    paintFlatDie(painter, QRectF(8, 6, 136, 136), face, DieStyle{}, true);
    return image;
}

// ---------------------------------------------------------------- roll pictures

// A curved arrow along a circle, clockwise from `start` degrees through `sweep`.
void paintCurvedArrow(QPainter& painter, QPointF centre, double radius, double start, double sweep, double width,
                      QColor light, QColor dark, double opacity = 1.0) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, -sweep);
    const double end = (start - sweep) * kPi / 180.0;
    const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
    const QPointF dir(std::sin(end), std::cos(end));  // clockwise tangent on screen
    const QPointF normal(-dir.y(), dir.x());
    const double head = width * 1.55;
    QPolygonF arrow;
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
    painter.setPen(QPen(QBrush(fill), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fill));
    painter.drawPolygon(arrow);
    QPainterPath shine;
    const double inner = radius - width * 0.22;
    const QRectF innerCircle(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    shine.arcMoveTo(innerCircle, start - 6);
    shine.arcTo(innerCircle, start - 6, -(sweep - 14));
    painter.setPen(QPen(QColor(255, 255, 255, 120), width * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(shine);
    painter.restore();
}


QImage rollIdle() {
    QImage image = canvas(152, 152, QColor::fromRgb(kPanelGrey));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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

// ---------------------------------------------------------------- glyphs (24 x 24 on white)

QImage glyphCanvas() { return canvas(24, 24, Qt::white); }

void paintSpeakerBody(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(QPointF(0, 4), QPointF(0, 20));
    g.setColorAt(0.0, QColor(88, 100, 116));
    g.setColorAt(1.0, QColor(28, 34, 44));
    QPainterPath body;
    body.moveTo(2, 8.5);
    body.lineTo(6, 8.5);
    body.lineTo(11.5, 3.5);
    body.lineTo(11.5, 20.5);
    body.lineTo(6, 15.5);
    body.lineTo(2, 15.5);
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 24, 32), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawLine(QPointF(3, 9.5), QPointF(5.5, 9.5));
    p.setPen(QPen(QColor(20, 24, 32), 1.0));
    p.drawLine(QPointF(6, 9), QPointF(6, 15));
}

QImage soundGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    paintSpeakerBody(p);
    const QColor wave(20, 110, 220);
    const double radii[3] = {3.6, 6.8, 10.0};
    for (int i = 0; i < 3; ++i) {
        const double r = radii[i];
        const QRectF circle(11.5 - r, 12 - r, 2 * r, 2 * r);
        p.setPen(QPen(wave, i == 0 ? 1.7 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(circle, -50 * 16, 100 * 16);
    }
    return image;
}

QImage muteGlyph() {
    QImage image = glyphCanvas();
    QPainter p(&image);
    paintSpeakerBody(p);
    p.setRenderHint(QPainter::Antialiasing);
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
    QRadialGradient disc(QPointF(9, 8), 13);
    disc.setColorAt(0.0, QColor(78, 132, 208));
    disc.setColorAt(1.0, QColor(16, 52, 112));
    p.setPen(QPen(QColor(10, 34, 80), 1.0));
    p.setBrush(disc);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10.4, 5, 3.2, 3.2));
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

// ---------------------------------------------------------------- banner

void paintBokeh(QPainter& painter, QSize size, std::mt19937& rng, int count, QColor colour, double minR, double maxR) {
    std::uniform_real_distribution<double> ux(0, size.width()), uy(0, size.height()), ur(minR, maxR), ua(0.04, 0.16);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const QPointF c(ux(rng), uy(rng));
        const double r = ur(rng);
        QRadialGradient g(c, r);
        QColor inner = colour;
        inner.setAlphaF(static_cast<float>(ua(rng)));
        QColor edge = inner;
        edge.setAlphaF(inner.alphaF() * 1.6f);
        g.setColorAt(0.0, inner);
        g.setColorAt(0.85, inner);
        g.setColorAt(0.95, edge);
        g.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(g);
        painter.drawEllipse(c, r, r);
    }
    painter.restore();
}

QImage banner() {
    const QSize size(750, 285);
    QImage image = canvas(size.width(), size.height(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
    for (int i = 0; i < 18; ++i) {
        painter.rotate(20);
        QPainterPath ray;
        ray.moveTo(0, 0);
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
    paintCube(painter, small);
    paintCube(painter, flying);
    paintCube(painter, big);
    paintCube(painter, left);

    // title
    Lettering title;
    title.text = QStringLiteral("Quorbel");
    title.font = boldFont(118);
    title.baselineCentre = QPointF(300, 160);
    title.depth = QPointF(3, 8);
    title.outlineWidth = 6;
    title.shadowBlur = 10;
    title.shadowAlpha = 0.55;
    paintLettering(painter, title);

    paintSparkle(painter, QPointF(148, 62), 18, QColor(255, 240, 180));
    paintSparkle(painter, QPointF(470, 178), 12, QColor(255, 240, 180));
    paintSparkle(painter, QPointF(655, 120), 10, QColor(200, 240, 255));
    return image;
}

// ---------------------------------------------------------------- celebration

QImage celebration() {
    const QSize size(650, 272);
    QImage image = canvas(size.width(), size.height(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
    std::uniform_real_distribution<double> ux(0, size.width()), uy(0, size.height()), ua(0, 360), us(0.6, 1.4);
    std::uniform_int_distribution<int> uc(0, 7), kind(0, 3);
    auto confetti = [&](QPainter& p, int count, double scale) {
        for (int i = 0; i < count; ++i) {
            const QPointF c(ux(rng), uy(rng));
            // keep the middle, where title and dice sit, mostly clear
            if (std::abs(c.x() - 325) < 250 && c.y() > 22 && c.y() < 150) continue;
            if (std::abs(c.x() - 325) < 270 && c.y() >= 150 && kind(rng) != 0) continue;
            p.save();
            p.translate(c);
            p.rotate(ua(rng));
            const QColor col = colours[uc(rng)];
            const double s = us(rng) * scale;
            p.setPen(Qt::NoPen);
            p.setBrush(col);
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
                    p.drawRect(QRectF(-5 * s, -2.5 * s, 10 * s, 5 * s));
                    p.setBrush(col.darker(140));
                    p.drawRect(QRectF(-5 * s, 0.8 * s, 10 * s, 1.7 * s));
            }
            p.restore();
        }
    };
    {
        QImage far = canvas(size.width(), size.height());
        QPainter p(&far);
        p.setRenderHint(QPainter::Antialiasing);
        confetti(p, 190, 0.9);
        p.end();
        blur(far, 2.5);
        painter.drawImage(0, 0, far);
    }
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
        const QPointF c(325 + (i - 2) * 96, 196 + lift[i]);
        QImage die = canvas(120, 120);
        {
            QPainter p(&die);
            paintFlatDie(p, QRectF(23, 20, s, s), 6, DieStyle{}, true);
        }
        painter.save();
        painter.translate(c);
        painter.rotate(tilt[i]);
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
    QImage image = canvas(s, s);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    const double r = s * 0.2;
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, r, r);
    // drop shadow of the tile
    {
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
    painter.setPen(QPen(QColor(8, 26, 70), std::max(1.0, s * 0.008)));
    painter.setBrush(fill);
    painter.drawPath(tilePath);
    painter.save();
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
    paintCube(painter, back);
    paintCube(painter, front);

    // gloss over the upper half
    painter.save();
    painter.setClipPath(tilePath);
    QPainterPath gloss;
    gloss.addEllipse(QRectF(-s * 0.3, -s * 0.75, s * 1.6, s * 1.15));
    QLinearGradient gg(QPointF(0, 0), QPointF(0, s * 0.4));
    gg.setColorAt(0.0, QColor(255, 255, 255, 70));
    gg.setColorAt(1.0, QColor(255, 255, 255, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gg);
    painter.drawPath(gloss);
    painter.restore();
    return image;
}

QString ensureDir(const QString& path) {
    QDir().mkpath(path);
    return path;
}

void writeQrc(const QString& dir, const QStringList& files) {
    QFile file(dir + QStringLiteral("/design.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write design.qrc");
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/design\">\n";
    // Bitmaps are stored as they are: compressing them would load a
    // decompressor into the game's start-up for a few hundred bytes.
    for (const QString& f : files)
        out << (f.endsWith(QLatin1String(".bmp")) ? "    <file compression-algorithm=\"none\">" : "    <file>") << f
            << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
}

}  // namespace

QStringList makePictures(const QString& root) {
    QStringList written;
    const QString images = ensureDir(root + QStringLiteral("/Images"));
    const QString design = ensureDir(root + QStringLiteral("/design"));
    auto note = [&](const QString& path) { written << path; };

    for (int face = 1; face <= 6; ++face) {
        const QString path = images + QStringLiteral("/Dice%1.jpg").arg(face);
        saveJpeg(diceFace(face), path);
        note(path);
    }
    saveJpeg(rollIdle(), images + QStringLiteral("/DiceRoll.jpg"));
    note(images + QStringLiteral("/DiceRoll.jpg"));
    saveJpeg(rollMoving(), images + QStringLiteral("/DiceRoll2.jpg"));
    note(images + QStringLiteral("/DiceRoll2.jpg"));
    const QImage sound = soundGlyph();
    saveBmp24(sound, images + QStringLiteral("/Sound.bmp"));
    saveBmp24(muteGlyph(), images + QStringLiteral("/Mute.bmp"));
    note(images + QStringLiteral("/Sound.bmp"));
    note(images + QStringLiteral("/Mute.bmp"));

    saveJpeg(banner(), design + QStringLiteral("/Banner.jpg"));
    saveJpeg(celebration(), design + QStringLiteral("/Celebration.jpg"));
    saveBmp24(trophyGlyph(), design + QStringLiteral("/Trophy.bmp"));
    saveBmp24(sound, design + QStringLiteral("/Speaker.bmp"));
    saveBmp24(infoGlyph(), design + QStringLiteral("/Info.bmp"));
    savePng(icon(128), design + QStringLiteral("/Icon-128.png"));
    savePng(icon(256), design + QStringLiteral("/Icon-256.png"));
    const QStringList designFiles{QStringLiteral("Banner.jpg"),   QStringLiteral("Celebration.jpg"), QStringLiteral("Trophy.bmp"),
                                  QStringLiteral("Speaker.bmp"),  QStringLiteral("Info.bmp"),        QStringLiteral("Icon-128.png"),
                                  QStringLiteral("Icon-256.png")};
    for (const QString& f : designFiles) note(design + QLatin1Char('/') + f);
    writeQrc(design, designFiles);
    note(design + QStringLiteral("/design.qrc"));
    return written;
}

}  // namespace art
