// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures one by one, each drawn by a file of its own kind; makePictures
// writes them all.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <cmath>

namespace art::pictures {

inline constexpr double kPi = 3.14159265358979323846;

inline QFont boldFont(double pixels, const QString& family = QStringLiteral("Liberation Sans")) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Dice faces and roll pictures (DicePictures.cpp).
QImage diceFace(int face);
QImage rollIdle();
QImage rollMoving();

// The 24 x 24 button glyphs on white (Glyphs.cpp).
QImage soundGlyph();
QImage muteGlyph();
QImage trophyGlyph();
QImage infoGlyph();

// The New Game banner (Banner.cpp), the celebration picture and the
// application icon (Celebration.cpp).
QImage banner();
QImage celebration();
QImage icon(int side);

}  // namespace art::pictures
