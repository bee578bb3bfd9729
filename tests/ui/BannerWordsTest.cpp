// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game banner's subtitle: the build's picture of it in each language
// at 1x and 2x holds the words the dialog shows and lands on the pixels the
// dialog would draw; other words or scales are drawn as they come.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "Language.h"
#include "Lettering.h"
#include "newgame/BannerWords.h"
#include "WindowCommon.h"

namespace {

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    // Both images are converted to ARGB32 so each pixel reads as one QRgb. The loops walk x's
    // size, so both images must be the same size. For example, pixels (10,20,30,255) and
    // (12,20,25,255) give 5.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            most = std::max({most, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                             std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
    return most;
}

// Registers the design resources first so the banner path resolves, then renders the bare banner
// at the given size and scale.
QImage plainBanner(QSize size, qreal dpr) {
    quorbel::registerDesignResources();
    return quorbel::designPicture(QStringLiteral(":/design/Banner.jpg"), size, dpr).toImage();
}

// Paints the subtitle onto a copy of the bare banner at run time. Setting the scale first makes
// the painter work in logical coordinates, as the dialog's painting does. This is the reference a
// built picture must match.
QImage drawnHere(const QImage& plain, qreal dpr, const QString& words) {
    QImage drawn = plain;
    drawn.setDevicePixelRatio(dpr);
    QPainter painter(&drawn);
    quorbel::lettering::paintBannerSubtitle(painter, words);
    return drawn;
}

TEST(BannerWords, EachLanguageAtOneAndTwoTimesLooksAsIfDrawnHere) {
    const QSize size(quorbel::lettering::bannerWidth, quorbel::lettering::bannerHeight);
    for (const char* locale : {"en_GB", "de_DE", "fr_FR"})
        for (const qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(locale) + " at " + std::to_string(dpr));
            const QString language = quorbel::installTranslations(QLocale(QString::fromLatin1(locale)));
            const QString words = QCoreApplication::translate("quorbel::TfrmNew", "THE FIVE DICE GAME");
            ASSERT_TRUE(quorbel::builtBannerWords(language, words, dpr).has_value());
            const QImage shown = quorbel::bannerWithWords(size, dpr, words).toImage();
            const QImage plain = plainBanner(size, dpr);
            ASSERT_EQ(shown.size(), size * dpr);
            EXPECT_LE(largestDifference(shown, drawnHere(plain, dpr, words)), 2);
            EXPECT_GT(largestDifference(shown, plain), 100); // the words are there
            // Translations are removed after each round so the next locale starts from none.
            quorbel::removeTranslations();
        }
}

TEST(BannerWords, OtherWordsOrScalesHaveNoBuiltPicture) {
    quorbel::installTranslations(QLocale(QStringLiteral("de_DE")));
    const QString german = QCoreApplication::translate("quorbel::TfrmNew", "THE FIVE DICE GAME");
    // Built pictures are matched on language, words and scale together, so English words under
    // German, a 1.5 scale, or a language the build lacks all find none.
    EXPECT_FALSE(quorbel::builtBannerWords(QStringLiteral("de"), QStringLiteral("THE FIVE DICE GAME"), 1).has_value());
    EXPECT_FALSE(quorbel::builtBannerWords(QStringLiteral("de"), german, 1.5).has_value());
    EXPECT_FALSE(quorbel::builtBannerWords(QStringLiteral("ja"), german, 1).has_value());
    quorbel::removeTranslations();
    // Drawn here instead, at any scale.
    const QSize size(quorbel::lettering::bannerWidth, quorbel::lettering::bannerHeight);
    const QImage plain = plainBanner(size, 1.5);
    // Without a built picture, the run-time drawing is used and must match exactly.
    EXPECT_EQ(quorbel::bannerWithWords(size, 1.5, german).toImage(), drawnHere(plain, 1.5, german));
}

} // namespace
