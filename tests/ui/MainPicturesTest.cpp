// The dice pictures as the main window loads them during a roll.

#include <QImageReader>

#include "MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;

namespace {

TEST_F(MainFixture, FacesFarLargerThanTheirPlaceAreDecodedAtItsSize) {
    TestMain w;
    w.assetFolder = assetCopyWithout({});
    // Each face its own colour, 1200 pixels wide where its place has 76.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int face = 1; face <= 6; ++face) {
        QImage picture(1200, 1200, QImage::Format_RGB32);
        picture.fill(colours[face - 1]);
        ASSERT_TRUE(picture.save(QString::fromStdString(w.assetFolder) + QStringLiteral("Images/Dice%1.jpg").arg(face)));
    }
    // Far less than one face takes at its own size (5.5 MB): only faces
    // scaled while they decode can be loaded.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2);
    ModalScript script;
    script.then(startAs(QStringLiteral("Ann")));
    start(w);
    click(w.imgDiceRoll);
    finishRoll(w);
    QImageReader::setAllocationLimit(previousLimit);

    EXPECT_EQ(script.log, std::vector<std::string>{"newGame"}) << "no picture failed to load";
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const quorbel::MainImage* die = w.imgDice[static_cast<std::size_t>(n - 1)];
        const qreal dpr = die->devicePixelRatioF();
        EXPECT_EQ(die->picture().size(), QSize(qRound(76 * dpr), qRound(76 * dpr)));
        const int face = w.game().dice.die(n).face;
        ASSERT_GE(face, 1);
        const QColor shown = die->picture().pixelColor(38, 38);
        const QColor expected = colours[face - 1];
        EXPECT_NEAR(shown.red(), expected.red(), 16);
        EXPECT_NEAR(shown.green(), expected.green(), 16);
        EXPECT_NEAR(shown.blue(), expected.blue(), 16);
    }
}

} // namespace
