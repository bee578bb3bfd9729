// SPDX-License-Identifier: GPL-3.0-or-later
#include "Painting.h"

#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

// Plain 3-D vector used only by the cube projection below; no length check is made, so normalised
// on a zero vector divides by zero.
struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalised(V3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }

// Row-major 3x3 matrix; applying it to a vector multiplies the matrix by that vector taken as a
// column.
struct M3 {
    double m[3][3];
    V3 operator()(V3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};
// Ordinary matrix product, so mul(a, b) applied to v equals a applied to b applied to v, meaning b
// acts first.
M3 mul(const M3& a, const M3& b) {
    M3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}
constexpr double kPi = 3.14159265358979323846;
double rad(double degrees) { return degrees * kPi / 180.0; }

// Linear blend per channel, alpha included: t = 0 gives a, t = 1 gives b, and t = 0.45 lies just
// under halfway from a to b.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Andrew's monotone chain: points are sorted by x then y, a lower hull is built left to right and
// an upper hull right to left, and each pass pops points that do not make a strict left turn, so
// collinear points are dropped.
std::vector<QPointF> convexHull(std::vector<QPointF> points) {
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto turn = [](QPointF o, QPointF a, QPointF b) { return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x()); };
    std::vector<QPointF> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // t = k + 1 stops the upper pass from popping into the finished lower hull.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The last point pushed repeats the first, so it is cut off; the result is counter-clockwise
    // in maths axes.
    hull.resize(k - 1);
    return hull;
}

}  // namespace


// Offsets are fractions of the face side, so with a 100-pixel face the top-left pip sits 27 pixels
// left of and above the centre; a face outside 1 to 5 falls through to six pips.
std::array<QPointF, 6> pipCentres(int face, int& count) {
    const double d = 0.27;
    const QPointF c(0, 0), tl(-d, -d), tr(d, -d), bl(-d, d), br(d, d), ml(-d, 0), mr(d, 0);
    switch (face) {
        case 1: count = 1; return {c};
        case 2: count = 2; return {tr, bl};
        case 3: count = 3; return {tr, c, bl};
        case 4: count = 4; return {tl, tr, bl, br};
        case 5: count = 5; return {tl, tr, c, bl, br};
        default: count = 6; return {tl, tr, ml, mr, bl, br};
    }
}

// Draws in this order: shadow, body gradient, blurred top face masked to the body, outline and
// glint, then pips. Each layer covers the one before, and save and restore leave the caller's
// painter state unchanged.
void paintFlatDie(QPainter& painter, const QRectF& body, int face, const DieStyle& style, bool shadow) {
    const double s = body.width();
    const double radius = s * 0.19;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    if (shadow) {
        // With s = 100 the shadow layer is 130 pixels square, and the shadow shape is offset 3.5
        // pixels down so it shows below the die.
        const int pad = static_cast<int>(s * 0.15);
        QImage layer = canvas(static_cast<int>(s) + 2 * pad, static_cast<int>(s) + 2 * pad);
        {
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 30, 20, 120));
            p.drawPath(roundedRect(QRectF(pad + s * 0.01, pad + s * 0.035, s * 0.98, s * 0.98), radius));
        }
        blur(layer, s * 0.04);
        painter.drawImage(QPointF(body.left() - pad, body.top() - pad), layer);
    }

    // The body: lit from the upper left, its rim turning away into shade.
    QLinearGradient bodyFill(body.topLeft(), body.bottomRight());
    bodyFill.setColorAt(0.0, style.bodyLight);
    bodyFill.setColorAt(0.55, mix(style.bodyLight, style.bodyDark, 0.45));
    bodyFill.setColorAt(1.0, style.bodyDark);
    painter.setBrush(bodyFill);
    painter.drawPath(roundedRect(body, radius));

    // The flat top face, its edge softened into the rim.
    {
        // A one-pixel border on each side gives the antialiased edge room. The face rect's 0.85
        // and 0.8 inset factors shift it slightly up and left, leaving a wider rim at the lower
        // right.
        const int w = static_cast<int>(std::ceil(s)) + 2;
        QImage top = canvas(w, w);
        QPainter p(&top);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double inset = s * 0.075;
        const QRectF faceRect(1 + inset * 0.85, 1 + inset * 0.8, s - 2 * inset, s - 2 * inset);
        QRadialGradient faceFill(QPointF(1 + s * 0.36, 1 + s * 0.3), s * 0.85);
        faceFill.setColorAt(0.0, style.faceLight);
        faceFill.setColorAt(1.0, style.faceDark);
        p.setBrush(faceFill);
        p.drawPath(roundedRect(faceRect, radius * 0.75));
        p.end();
        blur(top, s * 0.03);
        // Keep the blurred face inside the body.
        QImage masked = canvas(w, w);
        QPainter m(&masked);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawPath(roundedRect(QRectF(1, 1, s, s), radius));
        // SourceIn keeps the blurred face only where the white body shape was painted, so blur
        // that spreads past the rounded outline is cut away.
        m.setCompositionMode(QPainter::CompositionMode_SourceIn);
        m.drawImage(0, 0, top);
        m.end();
        // Shifted back by the one-pixel border so the masked face lines up with the body.
        painter.drawImage(QPointF(body.left() - 1, body.top() - 1), masked);
    }

    // A fine outline and a glint along the upper-left rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.outline, std::max(1.0, s * 0.009)));
    painter.drawPath(roundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    {
        QLinearGradient glint(body.topLeft(), body.center());
        glint.setColorAt(0.0, QColor(255, 255, 255, 200));
        glint.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(QPen(QBrush(glint), std::max(1.0, s * 0.012)));
        painter.drawPath(roundedRect(body.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02), radius * 0.9));
    }

    // Pips: drilled hollows, dark at the upper-left wall, lit at the lower right.
    int count = 0;
    const auto pips = pipCentres(face, count);
    // A lone pip is drawn larger: 10.5 pixels against 8.8 on a 100-pixel die.
    const double pipRadius = s * (face == 1 ? 0.105 : 0.088);
    const QPointF centre = body.center();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c = centre + pips[static_cast<size_t>(i)] * s;
        // lower-right lip catching the light
        QRadialGradient lip(c + QPointF(pipRadius * 0.18, pipRadius * 0.18), pipRadius * 1.18);
        // Below radius 0.80 the gradient pads with the first stop, so the lip is solid white out
        // to that point and then fades. The hollow drawn next covers most of it, and only the
        // crescent offset to the lower right stays visible.
        lip.setColorAt(0.80, QColor(255, 255, 255, 230));
        lip.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(lip);
        painter.drawEllipse(c + QPointF(pipRadius * 0.18, pipRadius * 0.18), pipRadius * 1.18, pipRadius * 1.18);
        // the hollow
        QRadialGradient hollow(c + QPointF(pipRadius * 0.3, pipRadius * 0.35), pipRadius * 1.25,
                               c + QPointF(pipRadius * 0.35, pipRadius * 0.42));
        hollow.setColorAt(0.0, style.pipLight);
        hollow.setColorAt(0.55, mix(style.pipLight, style.pipDark, 0.7));
        hollow.setColorAt(1.0, style.pipDark);
        painter.setBrush(hollow);
        painter.drawEllipse(c, pipRadius, pipRadius);
    }
    painter.restore();
}

void paintCube(QPainter& painter, const Cube& cube) {
    // Yaw turns about Y first, then pitch about X, then roll about Z, as the product rz·rx·ry
    // gives.
    const double a = rad(cube.yaw), b = rad(cube.pitch), c = rad(cube.roll);
    const M3 ry{{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}};
    const M3 rx{{{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}}};
    const M3 rz{{{std::cos(c), -std::sin(c), 0}, {std::sin(c), std::cos(c), 0}, {0, 0, 1}}};
    const M3 rot = mul(rz, mul(rx, ry));
    const double camera = 7.0;
    // Perspective with the eye on +Z at distance 7 from the cube centre. Corners lie within √3 of
    // the centre, so f runs from about 0.80 to 1.33. Y is negated because screen y grows downward,
    // and at f = 1 an edge spans cube.size pixels.
    auto project = [&](V3 p) {
        const V3 q = rot(p);
        const double f = camera / (camera - q.z);
        return cube.centre + QPointF(q.x, -q.y) * (cube.size * 0.5 * f);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(cube.opacity);

    // The silhouette with rounded corners, seen in the gaps at the corners.
    std::vector<QPointF> corners;
    for (int i = 0; i < 8; ++i) corners.push_back(project({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0}));
    const auto hull = convexHull(corners);
    QPointF middle(0, 0);
    for (auto p : hull) middle += p;
    middle /= static_cast<double>(hull.size());
    // The hull is pulled in towards its centroid by `round` and then stroked with a pen twice that
    // wide with round joins. This grows it back to full size with corners rounded by `round`: 4.2
    // pixels for a 60-pixel cube.
    const double round = cube.size * 0.07;
    QPolygonF shrunk;
    for (auto p : hull) {
        const QPointF d = p - middle;
        const double len = std::hypot(d.x(), d.y());
        shrunk << p - d * (round / len);
    }
    painter.setPen(QPen(cube.style.bodyDark, round * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(cube.style.bodyDark);
    painter.drawPolygon(shrunk);

    struct FaceDef {
        V3 n, u;
    };
    const FaceDef defs[6] = {{{1, 0, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}},
                             {{0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}},  {{0, 0, -1}, {-1, 0, 0}}};
    const V3 light = normalised({-0.5, 0.75, 0.55});
    // Texture side is about 2.2 times the edge, 132 for size 60, kept between 96 and 512.
    const int texSize = std::clamp(static_cast<int>(cube.size * 2.2), 96, 512);
    for (int f = 0; f < 6; ++f) {
        // u and v span the face and its corners are n ± u ± v, because the cube runs from -1 to 1
        // on each axis. The face centre is therefore n itself, which is why centreR is rot(n).
        const V3 n = defs[f].n, u = defs[f].u, v = cross(u, n);
        const V3 nr = rot(n);
        const V3 centreR = rot(n);
        const V3 toCamera = V3{0, 0, camera} - centreR;
        // Back faces and faces almost edge-on are skipped.
        if (dot(nr, toCamera) <= 0.02) continue;
        const double facing = dot(nr, normalised(toCamera));
        const double lit = std::max(0.0, dot(nr, light));
        // Shade runs from 0.60 for a face turned away from the light to 1.0 for one facing it
        // squarely. The dark overlay alpha is then 102 down to 0, and faces with lit above 0.7
        // gain a white wash of up to 48 alpha.
        const double shade = 0.60 + 0.40 * lit;

        QImage tex = canvas(texSize, texSize);
        {
            QPainter p(&tex);
            DieStyle style = cube.style;
            paintFlatDie(p, QRectF(0, 0, texSize, texSize), cube.faces[static_cast<size_t>(f)], style, false);
            // SourceAtop tints only pixels the die already covers, so the transparent corners of
            // the texture stay clear.
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(tex.rect(), QColor(52, 48, 64, static_cast<int>(std::lround((1.0 - shade) * 255))));
            if (lit > 0.7) p.fillRect(tex.rect(), QColor(255, 255, 255, static_cast<int>((lit - 0.7) * 160)));
        }
        QPolygonF quad;
        quad << project(n - u - v) << project(n + u - v) << project(n + u + v) << project(n - u + v);
        QPolygonF square;
        square << QPointF(0, 0) << QPointF(texSize, 0) << QPointF(texSize, texSize) << QPointF(0, texSize);
        QTransform map;
        // A degenerate projected quad has no mapping, and that face is left out.
        if (!QTransform::quadToQuad(square, quad, map)) continue;
        painter.save();
        // Combining keeps whatever transform the caller had set on the painter.
        painter.setTransform(map, true);
        // Faces turned nearly edge-on fade into the rim colour.
        painter.setOpacity(cube.opacity * std::clamp(facing * 6.0, 0.0, 1.0));
        painter.drawImage(QPointF(0, 0), tex);
        painter.restore();
    }
    painter.restore();
}

void paintGroundShadow(QPainter& painter, const QRectF& ellipse, double blurRadius, double alpha) {
    // The padding holds the blur's falloff: a blur radius of 5 gives 12 pixels on each side. alpha
    // runs from 0 to 1 and is scaled to 255.
    const int pad = static_cast<int>(std::ceil(blurRadius * 2)) + 2;
    QImage layer = canvas(static_cast<int>(ellipse.width()) + 2 * pad, static_cast<int>(ellipse.height()) + 2 * pad);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, static_cast<int>(alpha * 255)));
        p.drawEllipse(QRectF(pad, pad, ellipse.width(), ellipse.height()));
    }
    blur(layer, blurRadius);
    painter.drawImage(ellipse.topLeft() - QPointF(pad, pad), layer);
}


void paintSparkle(QPainter& painter, QPointF c, double r, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(c, r);
    QColor g = colour;
    g.setAlpha(110);
    glow.setColorAt(0.0, g);
    glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(c, r, r);
    QPainterPath star;
    // Each quadratic curve bends through a control point only 16% of r from the centre, pinching
    // the sides inward between the four tips at distance r.
    const double w = r * 0.16;
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c + QPointF(w, -w), c + QPointF(r, 0));
    star.quadTo(c + QPointF(w, w), c + QPointF(0, r));
    star.quadTo(c + QPointF(-w, w), c + QPointF(-r, 0));
    star.quadTo(c + QPointF(-w, -w), c + QPointF(0, -r));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawPath(star);
    painter.restore();
}

void saveJpeg(const QImage& image, const QString& path) {
    // JPEG holds no alpha, so the image is flattened to opaque RGB first.
    QImage flat = image.convertToFormat(QImage::Format_RGB32);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(95);
    // With optimised and progressive writing off, the file is written as baseline JPEG.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(flat)) throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void saveBmp24(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    // Each BMP row is padded to a multiple of four bytes: a width of 25 gives 75 bytes rounded up
    // to 76.
    const int stride = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * h);
    QByteArray bytes;
    // BMP fields are little-endian, so the low byte is written first.
    auto put16 = [&](std::uint32_t v) { bytes.append(static_cast<char>(v & 0xFF)); bytes.append(static_cast<char>((v >> 8) & 0xFF)); };
    auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    bytes.append("BM");
    // The 14-byte file header and the 40-byte info header make 54 bytes before the pixels. The
    // 2835 pixels per metre written below is about 72 dpi.
    put32(54 + dataSize);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<std::uint32_t>(w));
    put32(static_cast<std::uint32_t>(h));  // positive: rows stored bottom-up
    put16(1);
    put16(24);
    put32(0);  // BI_RGB
    put32(dataSize);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels are stored in blue, green, red order.
            bytes.append(static_cast<char>(qBlue(line[x])));
            bytes.append(static_cast<char>(qGreen(line[x])));
            bytes.append(static_cast<char>(qRed(line[x])));
        }
        for (int p = w * 3; p < stride; ++p) bytes.append('\0');
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw std::runtime_error("cannot write " + path.toStdString());
}

void savePng(const QImage& image, const QString& path) {
    // ARGB32 keeps the alpha channel, which PNG can store.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "png")) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace art
