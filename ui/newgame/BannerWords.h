// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The New Game banner with its subtitle in the player's language. The build
// draws the subtitle of each language at 1x and 2x (tools/banner_words); the
// banner takes that picture when it holds exactly these words at this scale,
// and otherwise draws them itself (lettering::paintBannerSubtitle): the same
// pixels either way, without stroking the letters at every start.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace quorbel {

// The build's picture of `words` at `dpr` for `language`, and where its top
// left corner goes on the banner in device pixels; none where there is no
// such picture or it shows other words.
struct BannerWordsLayer {
    QImage picture;
    QPoint at;
};
std::optional<BannerWordsLayer> builtBannerWords(const QString& language, const QString& words, qreal dpr);

// The banner picture at `size` and `dpr` with `words` on it; null when the
// banner itself cannot be read.
QPixmap bannerWithWords(QSize size, qreal dpr, const QString& words);

} // namespace quorbel
