// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window: the creation sequence and its failures, and
// the layout the window builds.

#include <QFontInfo>

#include <optional>

#include "KeyStore.h"
#include "main/MainImage.h"
#include "MainTestSupport.h"
#include "Registry.h"

using namespace maintest;
using quorbel::ScoreCategory;

namespace {

using Log = std::vector<std::string>;

// Sees every event of the application while it lives.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {
        QApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        seen_(object, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};

TEST_F(MainFixture, StartUpAsksForThePlayerBeforeTheWindowShowsAFreshGame) {
    TestMain w;
    ModalScript script;
    bool visibleDuringDialog = true;
    script.then([&](QWidget* dialog) {
        visibleDuringDialog = w.isVisible();
        startAs(QStringLiteral("Ann"))(dialog);
    });
    start(w);

    EXPECT_EQ(script.log, Log{"newGame"});
    EXPECT_FALSE(visibleDuringDialog);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll Dice"));
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));
    EXPECT_EQ(w.game().TurnNumber, 1);
    EXPECT_FALSE(w.game().pMute);
    for (QLineEdit* box : w.scoreBoxes) {
        SCOPED_TRACE(text(box->objectName()));
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 255, 255));
        EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w.imgDice[i]->isHidden());
        EXPECT_FALSE(w.spdDice[i]->isEnabled());
        EXPECT_EQ(w.spdDice[i]->text(), QStringLiteral("Hold"));
        EXPECT_TRUE(w.shpDice[i]->isHidden());
        EXPECT_FALSE(w.tmrDice[i]->isActive());
    }
    EXPECT_TRUE(w.imgDiceRoll->isVisible());
    EXPECT_FALSE(w.imgDiceRoll->picture().isNull());
    EXPECT_FALSE(w.btnClearHolds->isEnabled());
    // The dialog's Start plays the hold sound through the window.
    EXPECT_EQ(w.sounds, std::vector<Sound>{Sound::Hold});
}

// Nothing the New Game dialog's first paint does not need is done before
// it: the window's controls are built only once it is on screen, and the
// window is whole, with the roll picture, when the start-up returns.
TEST_F(MainFixture, WindowIsBuiltOnlyAfterTheDialogIsOnScreen) {
    TestMain w;
    EXPECT_FALSE(w.built());
    std::optional<bool> builtWhenShown;
    const auto watch = [&](QObject* object, QEvent* event) {
        if (event->type() == QEvent::Show && qobject_cast<quorbel::TfrmNew*>(object) && !builtWhenShown)
            builtWhenShown = w.built();
    };
    EventWatch watcher(watch);
    ModalScript script;
    script.then(startAs(QStringLiteral("Ann")));
    start(w);
    EXPECT_EQ(builtWhenShown, std::optional<bool>(false));
    EXPECT_TRUE(w.built());
    EXPECT_FALSE(w.imgDiceRoll->picture().isNull());
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));
}

// A roll picture that cannot be shown is told once, before the New Game
// dialog; the roll image shows a plain frame and the game plays.
TEST_F(MainFixture, MissingRollPictureIsToldOnceAndPlayGoesOn) {
    TestMain w;
    w.assetFolder = assetCopyWithout(QStringLiteral("DiceRoll.jpg"));
    ModalScript script;
    script.then(ok()).then(startAs(QStringLiteral("Ann")));
    start(w);

    EXPECT_EQ(script.log, (Log{"message:The picture “" + w.assetFolder +
                                   "Images/DiceRoll.jpg” is missing.\n\nThe game goes on without it.",
                               "newGame"}));
    EXPECT_EQ(w.game().TurnNumber, 1);
    EXPECT_FALSE(w.imgDiceRoll->picture().isNull());
    click(w.imgDiceRoll);
    finishRoll(w);
    EXPECT_EQ(w.lblRoll->text(), QStringLiteral("Roll 1"));
    EXPECT_EQ(script.log.size(), 2u);
}

// Closing the New Game dialog without Start: at start-up with no name the
// program ends; later the game goes on with the name it held.
TEST_F(MainFixture, ClosedNewGameDialogEndsTheFirstStartAndKeepsTheNameLater) {
    const auto closeDialog = [](QWidget* dialog) {
        qobject_cast<quorbel::TfrmNew*>(dialog)->edtPlayer1->setText(QStringLiteral("Zed"));
        dialog->close();
    };
    {
        TestMain w;
        ModalScript script;
        script.then(closeDialog);
        w.FormCreate();
        EXPECT_EQ(script.log, Log{"newGame"});
        EXPECT_TRUE(w.quitting());
        EXPECT_FALSE(w.isVisible());
    }
    TestMain w;
    ModalScript script;
    script.then(startAs(QStringLiteral("Ann"))).then(yes()).then(closeDialog);
    start(w);
    click(w.btnNew);
    EXPECT_EQ(script.log, (Log{"newGame", "ask:Do you really want to quit the current game?", "newGame"}));
    EXPECT_FALSE(w.quitting());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.game().players.at(0).name, "Ann");
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));
    EXPECT_EQ(w.game().TurnNumber, 1);
    quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
    ASSERT_TRUE(store.OpenKey(quorbel::curPlayerKeyPath));
    EXPECT_EQ(store.ReadString("Name"), "Ann");
}

TEST_F(MainFixture, LayoutPlacesEveryControlOfTheDesign) {
    TestMain w;
    w.buildWindow(); // as the start-up does once the New Game dialog is on screen
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorbel"));
    EXPECT_EQ(w.size(), QSize(925, 470));
    EXPECT_EQ(w.minimumSize(), w.size()); // it grows from there
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Panel1", {8, 8, 440, 41}},         {"Panel2", {8, 55, 217, 406}},
        {"Panel3", {231, 55, 217, 406}},     {"pnlDice", {454, 55, 465, 364}},
        {"Panel5", {593, 8, 185, 41}},       {"Button1", {616, 500, 75, 25}},
        {"btnNew", {613, 429, 147, 33}},     {"btnHighScores", {783, 429, 41, 33}},
        {"btnMute", {830, 429, 41, 33}},     {"btnAbout", {876, 429, 41, 33}},
        {"lblPlayerName", {12, 9, 415, 23}}, {"lblRoll", {4, 9, 177, 27}},
        {"edtOne", {162, 48, 41, 27}},       {"edtSix", {162, 213, 41, 27}},
        {"edtUTotalScore", {162, 298, 41, 27}}, {"edtUBonus", {162, 331, 41, 27}},
        {"edtUTotal", {162, 365, 41, 30}},   {"edtThreeofKind", {162, 48, 41, 27}},
        {"edtChance", {162, 246, 41, 27}},   {"edtUpperTotal", {162, 298, 41, 27}},
        {"edtLowerTotal", {162, 331, 41, 27}}, {"edtGrandTotal", {162, 365, 41, 30}},
        {"imgDice1", {17, 48, 76, 76}},      {"imgDice5", {371, 48, 76, 76}},
        {"shpDice3", {199, 126, 66, 4}},     {"spdDice4", {288, 137, 65, 27}},
        {"imgDiceRoll", {195, 224, 76, 76}}, {"btnClearHolds", {24, 224, 129, 30}},
        {"Shape1", {33, 284, 145, 1}},       {"Shape2", {33, 285, 145, 1}},
        {"Shape3", {7, 362, 202, 36}},
    };
    for (const auto& c : controls) {
        auto* widget = w.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    EXPECT_TRUE(w.edtUpperTotal->isHidden());
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Shape3")), w.lowerSection->children().first());
    for (const char* name : {"tmrDice", "tmrDice2", "tmrDice3", "tmrDice4", "tmrDice5"}) {
        auto* timer = w.findChild<QTimer*>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    }

    // A click focuses only the buttons; the category boxes take the focus
    // from the keyboard alone (after Button1 in the chain), total boxes, hold
    // buttons and images never.
    for (QLineEdit* box : w.scoreBoxes) EXPECT_EQ(box->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(w.edtGrandTotal->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.spdDice[0]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.Button1->nextInFocusChain(), w.box(ScoreCategory::One));
    // The bottom row left to right: the coach's buttons, Help, then New Game.
    EXPECT_EQ(w.box(ScoreCategory::Chance)->nextInFocusChain(), w.btnHint);
    EXPECT_EQ(w.btnStatistics->nextInFocusChain(), w.btnHelp);
    EXPECT_EQ(w.btnHelp->nextInFocusChain(), w.btnNew);
    EXPECT_EQ(w.btnClearHolds->nextInFocusChain(), w.Button1);

    // Tooltips name the keys.
    EXPECT_EQ(w.btnNew->toolTip(), QStringLiteral("Start New Game (N)"));
    EXPECT_EQ(w.btnHighScores->toolTip(), QStringLiteral("View High Scores (H)"));
    EXPECT_EQ(w.btnMute->toolTip(), QStringLiteral("Sound On/Off (S)"));
    EXPECT_EQ(w.btnAbout->toolTip(), QStringLiteral("About (A)"));
    EXPECT_FALSE(w.btnMute->icon().isNull());

    // Fonts at the design's pixel sizes; Tahoma from the installed copy, its
    // bold captions in a true bold face.
    EXPECT_EQ(w.lblRoll->font().pixelSize(), 19);
    EXPECT_TRUE(w.lblRoll->font().bold());
    EXPECT_EQ(w.box(ScoreCategory::One)->font().pixelSize(), 16);
    EXPECT_EQ(w.edtGrandTotal->font().pixelSize(), 19);
    EXPECT_EQ(w.font().pixelSize(), 11);
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(w.font()).family(), QStringLiteral("Tahoma"));
    }
    const QFontInfo roll(w.lblRoll->font());
    EXPECT_TRUE(roll.bold());
    EXPECT_EQ(roll.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
}

} // namespace
