// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' fonts, at character heights in pixels as the window designs
// give them.
//
// Tahoma comes from the copy Wine ships (added at start when installed). Its
// bold face draws hardly heavier than the regular one, and the emboldening Qt
// applies to a regular face is lost when text is drawn scaled, as it is on
// high-density screens; bold Tahoma text therefore takes the bold face of the
// Arial-compatible family, whose widths are close to Tahoma Bold's, so the
// design's captions keep their weight and still fit their places.

#include <QFont>
#include <QString>

namespace quorbel {

inline QFont designFont(const char* family, int pixels, bool bold = false) {
    const QString name = QString::fromLatin1(family);
    QFont f(bold && name == QLatin1String("Tahoma") ? QStringLiteral("Arial") : name);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace quorbel
