// SPDX-License-Identifier: GPL-3.0-or-later
#include "newgame/BannerWords.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "Language.h"
#include "Lettering.h"
#include "WindowCommon.h"

namespace quorbel {

std::optional<BannerWordsLayer> builtBannerWords(const QString& language, const QString& words, qreal dpr) {
    // Pictures are built only at 1x and 2x; any other ratio, such as 1.5, draws the words instead.
    if (dpr != 1 && dpr != 2) return std::nullopt;
    const QString file = QStringLiteral(":/banner_words/%1@%2x.png").arg(language).arg(int(dpr));
    if (!QFile::exists(file)) return std::nullopt;
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    // The picture's "Words" text must match `words` exactly, so a changed translation is drawn
    // rather than shown from an outdated picture.
    if (reader.text(QStringLiteral("Words")) != words) return std::nullopt;
    bool leftRead = false, topRead = false;
    // Both offsets must parse as integers, or the picture is not used.
    const QPoint at(reader.text(QStringLiteral("Left")).toInt(&leftRead), reader.text(QStringLiteral("Top")).toInt(&topRead));
    QImage picture = reader.read();
    if (!leftRead || !topRead || picture.isNull()) return std::nullopt;
    return BannerWordsLayer{std::move(picture), at};
}

QPixmap bannerWithWords(QSize size, qreal dpr, const QString& words) {
    QPixmap picture = designPicture(QStringLiteral(":/design/Banner.jpg"), size, dpr);
    if (picture.isNull()) return picture;
    QPainter painter(&picture);
    // Built pictures are placed for the design size only; any other size draws through a scaled
    // painter.
    const bool designSize = size == QSize(lettering::bannerWidth, lettering::bannerHeight);
    if (const auto layer = designSize ? builtBannerWords(currentLanguage(), words, dpr) : std::nullopt) {
        QImage shown = layer->picture;
        shown.setDevicePixelRatio(dpr);
        // `at` is in device pixels: at 2x, a corner at (40, 200) is drawn at (20, 100) in logical
        // coordinates.
        painter.drawImage(QPointF(layer->at) / dpr, shown);
    } else {
        // The subtitle is painted in design coordinates, scaled to fit `size`.
        painter.scale(size.width() / double(lettering::bannerWidth), size.height() / double(lettering::bannerHeight));
        lettering::paintBannerSubtitle(painter, words);
    }
    return picture;
}

} // namespace quorbel
