// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lettering with depth (an extruded, outlined, gradient-filled text path with
// a soft shadow), and the words the game draws on its pictures with it: the
// roll picture's word and the banner's subtitle. The pictures are made
// without words (tools/make_assets), so each language draws its own.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace quorbel::lettering {

// Gaussian-like blur (three box passes) of an ARGB32 premultiplied image.
void blur(QImage& image, double radius);

// A transparent ARGB32 premultiplied canvas, filled with `fill`.
QImage canvas(int width, int height, QColor fill = Qt::transparent);

struct Lettering {
    QString text;
    QFont font;
    QPointF baselineCentre;
    QColor top{255, 236, 140}, bottom{244, 160, 20};
    QColor outline{96, 44, 0};
    QColor extrusion{150, 78, 8};
    QPointF depth{0, 6};
    double outlineWidth = 4;
    double shadowAlpha = 0.45;
    double shadowBlur = 6;
    double skew = 0;  // horizontal shear, negative leans right
};
void paintLettering(QPainter& painter, const Lettering& lettering);

// The roll picture's word (idle: "ROLL", rolling: "ROLLING", in the player's
// language) in the picture's own 152 x 152 pixels: scale the painter to the
// picture first. A long word is narrowed to the picture's width.
void paintRollWord(QPainter& painter, const QString& word, bool rolling);
inline constexpr int rollPictureSide = 152;

// The banner's subtitle, spaced, between two ornaments, in the banner's own
// 750 x 285 pixels; a long one is narrowed to the banner's width.
void paintBannerSubtitle(QPainter& painter, const QString& text);
inline constexpr int bannerWidth = 750;
inline constexpr int bannerHeight = 285;

} // namespace quorbel::lettering
