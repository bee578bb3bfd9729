// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorbel::lettering {

namespace {

// One box-blur pass, in place, along every row (horizontal) or every column of an RGBA float
// buffer: each sample becomes the mean of the 2*radius+1 samples around it, with the end samples
// repeated beyond the ends. With radius 1, a row 10, 20, 30 becomes 13.3, 20, 26.7.
void boxPass(std::vector<float>& data, int width, int height, int radius, bool horizontal) {
    if (radius < 1) return;
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    // Each line is copied out first, so the running sum reads unblurred samples while out is
    // written.
    std::vector<float> line(static_cast<size_t>(length) * 4);
    std::vector<float> out(line.size());
    for (int l = 0; l < lines; ++l) {
        // Maps a position along the current line to its offset in data, stored row by row with
        // four floats per pixel.
        auto index = [&](int i) {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        };
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c) line[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)] = data[index(i) + static_cast<size_t>(c)];
        const float norm = 1.0f / static_cast<float>(2 * radius + 1);
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            // The first window clamps positions below 0 to the first sample: with radius 2 that
            // sample counts three times.
            for (int i = -radius; i <= radius; ++i) sum += line[static_cast<size_t>(std::clamp(i, 0, length - 1)) * 4 + static_cast<size_t>(c)];
            for (int i = 0; i < length; ++i) {
                out[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)] = sum * norm;
                // Sliding window: after position i, the sample entering at i+radius+1 is added and
                // the one leaving at i-radius dropped, both clamped to the line, so a pass costs
                // the same whatever the radius.
                const int add = std::min(i + radius + 1, length - 1);
                const int sub = std::max(i - radius, 0);
                sum += line[static_cast<size_t>(add) * 4 + static_cast<size_t>(c)] - line[static_cast<size_t>(sub) * 4 + static_cast<size_t>(c)];
            }
        }
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c) data[index(i) + static_cast<size_t>(c)] = out[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)];
    }
}

// Linear blend of each channel, alpha included: t 0 gives a, t 1 gives b.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QFont boldFont(double pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The factor that narrows a text path of `width` to `room`, at most 1.
double narrowing(double width, double room) { return width > room ? room / width : 1.0; }

} // namespace

void blur(QImage& image, double radius) {
    // Radii under half a pixel leave the image as it is, in its own format.
    if (radius < 0.5) return;
    // Premultiplied, so colour is blurred already weighted by alpha and transparent pixels add no
    // colour of their own.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    std::vector<float> data(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            data[i] = static_cast<float>(qRed(line[x]));
            data[i + 1] = static_cast<float>(qGreen(line[x]));
            data[i + 2] = static_cast<float>(qBlue(line[x]));
            data[i + 3] = static_cast<float>(qAlpha(line[x]));
        }
    }
    // Three box passes of this width approximate a Gaussian of sigma ~ radius/2.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.6)));
    // The box is radius*0.6 rounded, at least 1: radius 6 gives box 4, a window of 9 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, width, height, box, true);
        boxPass(data, width, height, box, false);
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            auto channel = [&](size_t c) { return std::clamp(static_cast<int>(std::lround(data[i + c])), 0, 255); };
            const int a = channel(3);
            // Premultiplied colour must not exceed alpha; rounding after blurring can push a
            // channel above it, so each is capped at a.
            line[x] = qRgba(std::min(channel(0), a), std::min(channel(1), a), std::min(channel(2), a), a);
        }
    }
}

QImage canvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void paintLettering(QPainter& painter, const Lettering& l) {
    QPainterPath path;
    // The path is made at the origin on its baseline, then placed so its horizontal centre falls
    // on baselineCentre's x and its baseline on its y.
    path.addText(0, 0, l.font, l.text);
    const QRectF box = path.boundingRect();
    QTransform place;
    place.translate(l.baselineCentre.x() - box.center().x(), l.baselineCentre.y());
    if (l.skew != 0) {
        // The shear acts in the path's own coordinates, before the translation, so the baseline
        // stays put and a point y above it (negative) moves by skew*y: with skew -0.25, 20 pixels
        // up moves 5 right.
        place.shear(l.skew, 0);
    }
    path = place.map(path);
    // The bounds of the placed, sheared path frame the shadow, the gradient and the gloss below.
    const QRectF bounds = path.boundingRect();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Soft drop shadow.
    {
        // Three blur radii plus 4 of room for the blur's spread: shadowBlur 6 gives 22 pixels each
        // side.
        const int pad = static_cast<int>(l.shadowBlur * 3) + 4;
        // The area reaches twice the depth further right and down, to hold the shadow drawn 1.6
        // depths away.
        const QRect area = bounds.toAlignedRect().adjusted(-pad, -pad, pad + static_cast<int>(l.depth.x()) * 2, pad + static_cast<int>(l.depth.y()) * 2);
        QImage layer = canvas(area.width(), area.height());
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // The layer's origin is the area's top left, so drawing shifts back by it and on by the
        // shadow's offset.
        p.translate(-area.topLeft() + l.depth * 1.6);
        p.setPen(QPen(QColor(0, 0, 0, static_cast<int>(l.shadowAlpha * 255)), l.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, static_cast<int>(l.shadowAlpha * 255)));
        p.drawPath(path);
        // The painter ends before blur replaces the image it paints on.
        p.end();
        blur(layer, l.shadowBlur);
        painter.drawImage(area.topLeft(), layer);
    }

    // Extrusion: the letters stacked towards the depth offset.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(l.depth.x(), l.depth.y()))));
    // The deepest copy, at the full depth, is filled in the outline colour as the extrusion's
    // back. Steps are one per pixel of depth, at least 1: depth (0, 6) gives 6.
    painter.setPen(QPen(l.outline, l.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(l.outline);
    painter.drawPath(path.translated(l.depth));
    // Copies go from the deepest to the nearest, so nearer ones paint over; each is only stroked,
    // its colour 60% of the way to the outline at the back, 10% at the front of six steps.
    for (int i = steps; i >= 1; --i) {
        const QPointF d = l.depth * (static_cast<double>(i) / steps);
        painter.setPen(QPen(mix(l.extrusion, l.outline, static_cast<double>(i) / steps * 0.6), l.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path.translated(d));
    }
    // Outline and face.
    painter.setPen(QPen(l.outline, l.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline is stroked before the face is filled, so the fill covers the stroke's inner half
    // and only its outer half shows.
    painter.drawPath(path);
    // Vertical gradient over the placed text: a lightened top colour at the top, a sharp step near
    // the middle from top to a colour 60% towards bottom, and bottom at the foot.
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, l.top.lighter(112));
    fill.setColorAt(0.48, l.top);
    fill.setColorAt(0.52, mix(l.top, l.bottom, 0.6));
    fill.setColorAt(1.0, l.bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    // A glossy highlight on the upper half of the letters.
    painter.save();
    // Clipped to the letters, the rectangle over the top 45% of the bounds lights only the
    // letters; restore drops the clip before the rim.
    painter.setClipPath(path);
    QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setBrush(gloss);
    painter.drawRect(QRectF(bounds.left(), bounds.top(), bounds.width(), bounds.height() * 0.45));
    painter.restore();
    // Inner white rim for crispness.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void paintRollWord(QPainter& painter, const QString& word, bool rolling) {
    Lettering l;
    l.text = word;
    // The rolling word is smaller, 21 pixels against 27, and leans right through its negative
    // skew.
    l.font = boldFont(rolling ? 21 : 27);
    l.font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    l.baselineCentre = rolling ? QPointF(78, 141) : QPointF(76, 141);
    l.top = QColor(110, 190, 255);
    l.bottom = QColor(16, 86, 190);
    l.outline = QColor(8, 36, 92);
    l.extrusion = QColor(12, 50, 120);
    l.depth = QPointF(0, 2.5);
    l.outlineWidth = 3;
    l.shadowAlpha = 0.3;
    l.shadowBlur = 3;
    l.skew = rolling ? -0.25 : 0;
    // Narrowed, about its baseline's centre, to the picture's width.
    QPainterPath path;
    path.addText(0, 0, l.font, word);
    // The word's width plus an outline each side against the picture's side less 8: a path 180
    // wide with outline 3 gives 186 against 144, a factor of about 0.774; a word that fits stays
    // at 1.
    const double narrow = narrowing(path.boundingRect().width() + 2 * l.outlineWidth, rollPictureSide - 8);
    painter.save();
    // The painter scales horizontally about the baseline centre and the lettering is drawn at the
    // origin, so the word stays centred there; shadow, outline and extrusion narrow with it.
    painter.translate(l.baselineCentre);
    painter.scale(narrow, 1);
    l.baselineCentre = QPointF(0, 0);
    paintLettering(painter, l);
    painter.restore();
}

void paintBannerSubtitle(QPainter& painter, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont sub = boldFont(22);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    QPainterPath subPath;
    subPath.addText(0, 0, sub, text);
    // No wider than the design's own subtitle, whose room the picture
    // leaves between its dice: a longer one is narrowed about its centre.
    QPainterPath design;
    // The limit is this fixed text's width in the same font, so whatever the language, no subtitle
    // is drawn wider than it.
    design.addText(0, 0, sub, QStringLiteral("THE FIVE DICE GAME"));
    constexpr double centre = 300;
    const double narrow = narrowing(subPath.boundingRect().width(), design.boundingRect().width());
    // Centred on x 0 before scaling, so narrowing keeps it centred, then moved to x 300 on
    // baseline 212.
    subPath.translate(-subPath.boundingRect().center().x(), 0);
    subPath = QTransform::fromScale(narrow, 1).map(subPath);
    subPath.translate(centre, 212);
    painter.setPen(QPen(QColor(0, 20, 60, 160), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A dark translucent stroke 2 pixels lower lies under the fill as its shadow.
    painter.drawPath(subPath.translated(0, 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 246, 255));
    painter.drawPath(subPath);
    // ornament lines either side of the subtitle
    const QRectF sb = subPath.boundingRect();
    // side -1 is the left ornament, +1 the right: each line starts 18 pixels from the text and
    // runs 42 further out, fading to transparent; the left one spans sb.left()-18 to sb.left()-60.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = side < 0 ? sb.left() - 18 : sb.right() + 18;
        const double x1 = x0 + side * 42;
        QLinearGradient lg(QPointF(x0, 0), QPointF(x1, 0));
        lg.setColorAt(0.0, QColor(255, 214, 90, 230));
        lg.setColorAt(1.0, QColor(255, 214, 90, 0));
        painter.setPen(QPen(QBrush(lg), 2));
        painter.drawLine(QPointF(x0, sb.center().y()), QPointF(x1, sb.center().y()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 90));
        QPolygonF diamond;
        // The diamond's centre lies 6 pixels nearer the text than the line's start; its points are
        // 4 pixels from it.
        const QPointF d(x0 - side * 6, sb.center().y());
        diamond << d + QPointF(0, -4) << d + QPointF(4, 0) << d + QPointF(0, 4) << d + QPointF(-4, 0);
        painter.drawPolygon(diamond);
    }
    painter.restore();
}

} // namespace quorbel::lettering
