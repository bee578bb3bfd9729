// SPDX-License-Identifier: GPL-3.0-or-later
// The table grows with the window: at any size every control keeps its place
// and size of the design times the scale, inside the table centred in the
// window, its text at the scaled pixel size and its pictures made for their
// shown size; the window never gets smaller than the design.

#include <QHash>
#include <QImageReader>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

#include "main/MainImage.h"
#include "main/TableScale.h"
#include "MainTestSupport.h"
#include "play/PlayersPanel.h"
#include "standings/StandingsList.h"

using namespace maintest;
using quorbel::PlayerKind;
using quorbel::Seat;

namespace {

struct Built {
    QRect place; // in the window
    int fontPixels;
    bool ownFont;
};

// Every control below `window` that is shown, where it is and its font.
QHash<QWidget*, Built> shownControls(QWidget& window) {
    QHash<QWidget*, Built> all;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window)) continue;
        all.insert(w, {QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), w->font().pixelSize(),
                       w->testAttribute(Qt::WA_SetFont)});
    }
    return all;
}

class MainScale : public MainFixture {
protected:
    void startGame(std::vector<Seat> seats) {
        script.then(startAs(QStringLiteral("Mira")));
        start(w);
        if (seats.size() > 1) {
            w.game().players = std::move(seats);
            script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
            w.game().NewGame();
        }
        click(w.imgDiceRoll);
        finishRoll(w);
        click(w.spdDice[1]);
        // The keyboard's outline on a box of the scorecard.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w.Button1, &down);
        QApplication::processEvents();
    }

    // At each size: the controls shown at the design size, scaled about the
    // table's origin, inside the table, fonts and pictures made for the scale.
    void expectScales(QSize design) {
        ASSERT_EQ(w.size(), design);
        const QHash<QWidget*, Built> built = shownControls(w);
        const QSize sizes[] = {design, {1920, 1080}, {design.width(), 1600}, {2 * design.width() + 7, design.height()}};
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            w.resize(size);
            QApplication::processEvents();
            const qreal s = std::min(size.width() / qreal(design.width()), size.height() / qreal(design.height()));
            const QRect table((size.width() - qRound(design.width() * s)) / 2,
                              (size.height() - qRound(design.height() * s)) / 2, qRound(design.width() * s),
                              qRound(design.height() * s));
            EXPECT_EQ(quorbel::tableScaleOf(w.lblRoll), s);
            const QHash<QWidget*, Built> now = shownControls(w);
            for (auto it = built.begin(); it != built.end(); ++it) {
                QWidget* c = it.key();
                SCOPED_TRACE(c->objectName().toStdString() + " " + c->metaObject()->className());
                ASSERT_TRUE(now.contains(c));
                const QRect was = it->place, is = now[c].place;
                if (!QRect(QPoint(0, 0), design).intersects(was)) { // kept out of sight (the focus sink)
                    EXPECT_FALSE(QRect(QPoint(0, 0), size).intersects(is));
                    continue;
                }
                EXPECT_TRUE(table.contains(is)) << is.x() << "," << is.y() << " " << is.width() << "x" << is.height();
                const QRectF expected(table.x() + was.x() * s, table.y() + was.y() * s, was.width() * s, was.height() * s);
                // Inside the players' panel the rows follow their text: at most a line's rounding apart.
                const qreal slack = c->parentWidget() && qobject_cast<quorbel::StandingsList*>(c->parentWidget()) ? 3 * s : 1.01;
                EXPECT_NEAR(is.x(), expected.x(), slack);
                EXPECT_NEAR(is.y(), expected.y(), slack);
                EXPECT_NEAR(is.width(), expected.width(), slack + 1);
                EXPECT_NEAR(is.height(), expected.height(), slack + 1);
                if (it->ownFont) {
                    EXPECT_EQ(now[c].fontPixels, qRound(it->fontPixels * s));
                }
            }
            // Pictures are made for the size they are shown at: a face no
            // larger than its file, the roll picture with its word whole.
            w.grab();
            QEventLoop held; // the size has held: the pictures are made for it
            QTimer::singleShot(2 * quorbel::MainImage::settleMs, &held, &QEventLoop::quit);
            held.exec();
            w.grab();
            const QSize face = QImageReader(installedImages() + QStringLiteral("/Dice1.jpg")).size();
            for (quorbel::MainImage* image : {w.imgDice[0], w.imgDice[4]})
                EXPECT_EQ(image->picture().size(), (image->size() * image->devicePixelRatioF()).boundedTo(face));
            EXPECT_EQ(w.imgDiceRoll->picture().size(), w.imgDiceRoll->size() * w.imgDiceRoll->devicePixelRatioF());
        }
        w.resize(design);
        QApplication::processEvents();
        EXPECT_EQ(shownControls(w).size(), built.size());
        for (auto it = built.begin(); it != built.end(); ++it) EXPECT_EQ(it.key()->geometry().size(), it->place.size());
    }

    TestMain w;
    ModalScript script;
};

TEST_F(MainScale, SoloTableScalesWithTheWindow) {
    startGame({});
    expectScales({925, 470});
}

TEST_F(MainScale, TableWithThePanelOfSixScalesWithTheWindow) {
    startGame({Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}, Seat{"Lena"}, Seat{"Max", PlayerKind::Strong},
               Seat{"A name long enough to wrap"}, Seat{"Zoe"}});
    ASSERT_TRUE(w.playersPanel()->isVisible());
    expectScales({1145, 470});
}

TEST_F(MainScale, SmallestSizeIsTheDesigns) {
    startGame({});
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.minimumSize(), QSize(925, 470));
    w.resize(400, 300);
    EXPECT_EQ(w.size(), QSize(925, 470));
    // A game with others widens the table, and the smallest window with it;
    // a grown window keeps its size.
    w.resize(1400, 900);
    w.game().players = {Seat{"Ann"}, Seat{"Robo", PlayerKind::Casual}};
    script.then([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    w.game().NewGame();
    QApplication::processEvents();
    EXPECT_EQ(w.minimumSize(), QSize(1145, 470));
    EXPECT_EQ(w.size(), QSize(1400, 900));
    w.resize(400, 300);
    EXPECT_EQ(w.size(), QSize(1145, 470));
}

} // namespace
