// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a player sees it, pixel by pixel: the window is drawn
// in a scripted state and compared with the picture kept in tests/ui/looks,
// one per state and scale. A change that moves or recolours a pixel fails
// here; a deliberate one is recorded anew with QUORBEL_RECORD_LOOKS=1 and
// the pictures' diff reviewed. Each case is drawn in a program of its own, as
// ctest runs it (record with --gtest_filter, one case at a time): the words
// drawn onto the roll picture come out a shade apart after another window
// of the same program drew them first.

#include <QImage>
#include <QPushButton>

#include "main/MainImage.h"
#include "MainTestSupport.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::Seat;

namespace {

QString lookPath(const QString& name, qreal dpr) {
    return QStringLiteral(QUORBEL_LOOKS_FOLDER "/%1-%2x.png").arg(name).arg(qRound(dpr));
}

// Draws the window and compares it with its kept picture; records it instead
// when asked to.
void expectLook(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = lookPath(name, window.devicePixelRatioF());
    if (qEnvironmentVariableIsSet("QUORBEL_RECORD_LOOKS")) {
        ASSERT_TRUE(shown.save(path)) << path.toStdString();
        return;
    }
    const QImage kept = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull()) << "no kept picture " << path.toStdString();
    ASSERT_EQ(shown.size(), kept.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != kept.pixel(x, y);
    if (differing > 0) {
        const QString seen = QDir::temp().filePath(name + QStringLiteral("-seen.png"));
        shown.save(seen);
        ADD_FAILURE() << differing << " pixels differ from " << path.toStdString() << "; drawn: "
                      << seen.toStdString();
    }
}

class MainLook : public MainFixture {
protected:
    // The first roll of the game, then dice 1 and 3 held.
    void rollAndHold() {
        click(w.imgDiceRoll);
        finishRoll(w);
        click(w.spdDice[0]);
        click(w.spdDice[2]);
    }

    TestMain w;
    ModalScript script;
};

TEST_F(MainLook, SoloAfterARollWithHolds) {
    script.then(startAs(QStringLiteral("Mira")));
    start(w);
    rollAndHold();
    expectLook(w, QStringLiteral("solo"));
}

TEST_F(MainLook, WithTheComputerThePanelShowsTheStandings) {
    script.then(startAs(QStringLiteral("Ann")));
    start(w);
    w.game().players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}, Seat{"Lena"}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    rollAndHold();
    expectLook(w, QStringLiteral("panel"));
}

} // namespace
