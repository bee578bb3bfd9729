// SPDX-License-Identifier: GPL-3.0-or-later
// The dice pictures as the main window loads them during a roll, and the
// pictures that cannot be shown: told once, play goes on.

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "main/MainImage.h"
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

// A broken face or roll picture: one message naming it, however often the
// tumble meets it, once the dice have stopped; the roll ends, a die that cannot show its face shows its
// number plainly, and the turn scores as usual.
TEST_F(MainFixture, BrokenPictureIsToldOnceAndTheRollEndsAndScores) {
    for (const char* broken : {"Dice3.jpg", "DiceRoll2.jpg"}) {
        SCOPED_TRACE(broken);
        QDir(assets_.path() + QStringLiteral("/Images")).removeRecursively();
        TestMain w;
        w.assetFolder = assetCopyWithout({});
        {
            QFile file(QString::fromStdString(w.assetFolder) + QStringLiteral("Images/") + QLatin1String(broken));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("\xFF\xD8\xFF\xE0 not a picture");
        }
        ModalScript script;
        bool toldDuringTheTumble = true;
        script.then(startAs(QStringLiteral("Ann"))).then([&](QWidget* box) {
            toldDuringTheTumble = w.game().dice.anyTimerRunning();
            ModalScript::clickButton(box, QMessageBox::Ok);
        });
        start(w);
        for (int roll = 1; roll <= 3; ++roll) {
            click(w.imgDiceRoll);
            finishRoll(w);
        }
        EXPECT_EQ(script.log, (std::vector<std::string>{
                                  "newGame", "message:The picture “" + w.assetFolder + "Images/" + broken +
                                                 "” is damaged.\n\nThe game goes on without it."}));
        EXPECT_FALSE(toldDuringTheTumble) << "told once the dice have stopped";
        EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll 3"));
        EXPECT_FALSE(w.game().dice.anyTimerRunning());
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(w.imgDice[static_cast<std::size_t>(n - 1)]->picture().isNull());

        int sum = 0;
        for (int n = 1; n <= 5; ++n) sum += w.game().dice.die(n).face;
        click(w.box(quorbel::ScoreCategory::Chance));
        EXPECT_EQ(w.box(quorbel::ScoreCategory::Chance)->text(), QString::number(sum));
        EXPECT_EQ(w.game().TurnNumber, 2);
    }
}

// A run-length coded bitmap of about 1 KiB that claims 5600 x 5600 pixels.
QByteArray hugeBitmap() {
    constexpr int side = 5600, palette = 256 * 4, headers = 14 + 40;
    QByteArray bytes(headers + palette, '\0');
    const auto put = [&](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes += QByteArray("\x00\x01", 2); // end of bitmap
    put(2, static_cast<quint32>(bytes.size()), 4);
    put(10, headers + palette, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, 1, 4); // BI_RLE8
    put(34, 2, 4);
    for (int c = 0; c < 256; ++c) put(headers + 4 * c, static_cast<quint32>(c * 0x010101), 4);
    return bytes;
}

// The sound switch's glyph is refused before it is decoded when its header
// claims more pixels than any picture of the game may take; told once, the
// sound switches all the same.
TEST_F(MainFixture, HugeGlyphIsRefusedBeforeDecodingAndTheSoundSwitches) {
    TestMain w;
    w.assetFolder = assetCopyWithout({});
    {
        QFile file(QString::fromStdString(w.assetFolder) + QStringLiteral("Images/Mute.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(hugeBitmap());
    }
    ModalScript script;
    script.then(startAs(QStringLiteral("Ann"))).then(ok());
    start(w);
    click(w.btnMute);
    EXPECT_EQ(script.log, (std::vector<std::string>{
                              "newGame", "message:The picture “" + w.assetFolder +
                                             "Images/Mute.bmp” is too large.\n\nThe game goes on without it."}));
    EXPECT_TRUE(w.game().pMute);
}

} // namespace
