// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the pictures: blur, dice (flat and in 3-D),
// shadows, lettering with depth, and the file writers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

#include "Lettering.h"

namespace art {

// Colours of a die: the body from its lit side to its shaded side, the thin
// outline, and the pips from their dark rim to their lit floor.
struct DieStyle {
    QColor faceLight{255, 254, 248};
    QColor faceDark{238, 230, 212};
    QColor bodyLight{246, 240, 226};
    QColor bodyDark{203, 191, 166};
    QColor outline{150, 140, 120};
    QColor pipDark{14, 14, 18};
    QColor pipLight{84, 84, 92};
};

// The light panel colour the dice pictures sit on.
inline constexpr QRgb kPanelGrey = 0xFFEFEFEF;

// The blur, canvas and lettering the game also draws its words with.
using quorbel::lettering::blur;
using quorbel::lettering::canvas;
using quorbel::lettering::Lettering;
using quorbel::lettering::paintLettering;

// Pip centres of a face in units of the face side, origin at its centre.
std::array<QPointF, 6> pipCentres(int face, int& count);

// A flat die seen from above filling `body`: rounded body, soft bevel, pips.
// With `shadow`, a soft drop shadow is drawn first.
void paintFlatDie(QPainter& painter, const QRectF& body, int face, const DieStyle& style, bool shadow);

// A die in 3-D: centre on screen, edge length in pixels, rotation in degrees,
// and the faces shown on +X, -X, +Y (up), -Y, +Z (towards the viewer), -Z.
struct Cube {
    QPointF centre;
    double size = 60;
    double yaw = 30, pitch = 25, roll = 0;
    std::array<int, 6> faces{3, 4, 2, 5, 1, 6};
    DieStyle style;
    double opacity = 1.0;
};
void paintCube(QPainter& painter, const Cube& cube);

// A blurred elliptical shadow on the ground.
void paintGroundShadow(QPainter& painter, const QRectF& ellipse, double blurRadius, double alpha);


// A four-pointed sparkle star.
void paintSparkle(QPainter& painter, QPointF centre, double radius, QColor colour);

// File writers. JPEG: baseline, quality 95. BMP: uncompressed 24-bit.
void saveJpeg(const QImage& image, const QString& path);
void saveBmp24(const QImage& image, const QString& path);
void savePng(const QImage& image, const QString& path);

}  // namespace art
