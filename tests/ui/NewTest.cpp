// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog against a real store in a temporary config folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <fstream>
#include <functional>

#include "KeyStore.h"
#include "newgame/New.h"
#include "Registry.h"
#include "ScriptedWindow.h"
#include "StoreAccess.h"
#include "StoreHome.h"

namespace {

using quorbel::KeyStore;

// A fresh config folder per test, holding a store as the first start leaves it.
class NewGameDialog : public ::testing::Test {
protected:
    static void remember(const std::string& name) {
        KeyStore store(KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::curPlayerKeyPath));
        store.WriteString("Name", name);
    }
    static std::string remembered() {
        KeyStore store(KeyStore::defaultPath());
        store.OpenKey(quorbel::curPlayerKeyPath);
        return store.ReadString("Name");
    }

    quorbel::test::StoreHome home_;
    quorbel::StoreAccess access_; // the main window's, which the dialog is handed
    quorbel::test::ScriptedWindow window;
    bool mute = false;
    int afterPaint = 0; // runs of the opener's work after the first paint
    // The dialog's opener, playing and showing through the scripted window.
    quorbel::NewGameOpener opener() {
        return {mute, [this] { window.playSound(quorbel::Sound::Hold); },
                [this](const QString& text) { window.showMessage(text.toStdString()); },
                [this] { ++afterPaint; }};
    }
    // The first name Start took, or "" when it took none.
    static std::string taken(const quorbel::TfrmNew& dlg) { return dlg.seats() ? dlg.seats()->at(0).name : std::string(); }
};

void key(QWidget* w, int k, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void type(QWidget* w, const QString& text) {
    for (QChar c : text) key(w, Qt::Key_A, QString(c)); // the field inserts the event's text
}

// Calls `seen` at each event of one type that reaches the object it filters.
class EventSpy : public QObject {
public:
    EventSpy(QObject* parent, QEvent::Type type, std::function<void()> seen)
        : QObject(parent), type_(type), seen_(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// Dismisses every error box that opens while it lives and keeps their texts.
class ErrorBoxes {
public:
    ErrorBoxes() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

// The opener's remaining start-up work waits for the dialog's first paint
// and runs once, however often the dialog paints again.
TEST_F(NewGameDialog, OpenersWorkRunsOnceAfterTheFirstPaint) {
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    bool paintedFirst = false;
    dlg.installEventFilter(new EventSpy(&dlg, QEvent::Paint, [&] { paintedFirst = afterPaint == 0; }));
    dlg.show();
    for (int i = 0; i < 100 && afterPaint == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(afterPaint, 1);
    EXPECT_TRUE(paintedFirst);
    for (int i = 0; i < 3; ++i) {
        dlg.repaint();
        QApplication::processEvents();
    }
    EXPECT_EQ(afterPaint, 1);
}

TEST_F(NewGameDialog, WithoutRememberedNameStartFollowsTheField) {
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Quorbel - New Game");
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dlg.rdoPlayer1->isChecked());
    EXPECT_TRUE(dlg.rdoPlayer2->isEnabled());
    EXPECT_EQ(dlg.size(), QSize(749, 528));
    EXPECT_TRUE(!dlg.edtPlayer2 || !dlg.edtPlayer2->isVisible());
    EXPECT_TRUE(dlg.edtPlayer1->text().isEmpty());
    EXPECT_EQ(dlg.focusWidget(), dlg.edtPlayer1);
    EXPECT_FALSE(dlg.btnOK->isEnabled());

    type(dlg.edtPlayer1, "a");
    EXPECT_TRUE(dlg.btnOK->isEnabled());
    key(dlg.edtPlayer1, Qt::Key_Backspace);
    EXPECT_TRUE(dlg.edtPlayer1->text().isEmpty());
    EXPECT_FALSE(dlg.btnOK->isEnabled());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(NewGameDialog, RememberedNameIsOfferedAndEnterStarts) {
    remember("Mira");
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    EXPECT_EQ(dlg.edtPlayer1->text(), "Mira");
    EXPECT_TRUE(dlg.btnOK->isEnabled());

    bool shownWhenEntered = false;
    QTimer::singleShot(0, [&] {
        shownWhenEntered = dlg.isVisible();
        key(dlg.edtPlayer1, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(shownWhenEntered);
    ASSERT_TRUE(dlg.seats());
    ASSERT_EQ(dlg.seats()->size(), 1u); // solo: one seat, a person
    EXPECT_EQ(dlg.seats()->at(0).name, "Mira");
    EXPECT_EQ(dlg.seats()->at(0).kind, quorbel::PlayerKind::Person);
    EXPECT_EQ(window.take(), std::vector<std::string>{"sound:Hold"});
    EXPECT_EQ(remembered(), "Mira");
}

// A remembered name longer than the field's 30 characters (stored by other
// means) is offered cut to 30; the store keeps it until a Start stores the
// field's text.
TEST_F(NewGameDialog, LongRememberedNameIsOfferedCut) {
    const std::string stored = std::string(28, 'm') + "\U0001F44D\U0001F3FD" + "\U0001F1E9\U0001F1EA" + "tail";
    remember(stored);
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    EXPECT_EQ(dlg.edtPlayer1->text(), QString::fromStdString(std::string(28, 'm') + "\U0001F44D\U0001F3FD" +
                                                             "\U0001F1E9\U0001F1EA"));
    EXPECT_EQ(remembered(), stored);
    dlg.show();
    dlg.btnOK->click();
    EXPECT_EQ(QString::fromStdString(remembered()), dlg.edtPlayer1->text());
}

TEST_F(NewGameDialog, StartIsSilentWithSoundOff) {
    remember("Mira");
    mute = true;
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(NewGameDialog, TypingAndPastingStopAtThirtyCharacters) {
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    type(dlg.edtPlayer1, QString(35, 'k'));
    EXPECT_EQ(dlg.edtPlayer1->text(), QString(30, 'k'));

    dlg.edtPlayer1->clear();
    type(dlg.edtPlayer1, "abc");
    dlg.edtPlayer1->setCursorPosition(1);
    dlg.edtPlayer1->insert(QString(40, 'z')); // as a paste does: cut to fit
    EXPECT_EQ(dlg.edtPlayer1->text(), "a" + QString(27, 'z') + "bc");
    EXPECT_EQ(dlg.edtPlayer1->cursorPosition(), 28);
}

TEST_F(NewGameDialog, BlanksAreKept) {
    for (const std::string name : {"  Ann  ", "   "}) {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        dlg.edtPlayer1->clear();
        type(dlg.edtPlayer1, QString::fromStdString(name));
        ASSERT_TRUE(dlg.btnOK->isEnabled()) << '"' << name << '"';
        dlg.btnOK->click();
        EXPECT_EQ(taken(dlg), name);
        EXPECT_EQ(remembered(), name);
    }
}

TEST_F(NewGameDialog, MissingNameKeyIsReportedAtOpenAndStartAndTheGameStarts) {
    {
        KeyStore store(KeyStore::defaultPath());
        store.DeleteKey(quorbel::curPlayerKeyPath);
    }
    const std::string error = "message:Error Opening Registry Value:\rQuorbel - Current User";
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    dlg.show();
    EXPECT_EQ(window.take(), std::vector<std::string>{error});
    EXPECT_TRUE(dlg.edtPlayer1->text().isEmpty());
    type(dlg.edtPlayer1, "lu");
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(taken(dlg), "lu");
    EXPECT_EQ(window.take(), (std::vector<std::string>{"sound:Hold", error}));
}

// A damaged store is told once, naming the file, and set aside for the run:
// Start still starts, with no second word, and nothing more is written.
TEST_F(NewGameDialog, DamagedStoreIsToldOnceAndStartStillStarts) {
    {   // A remembered name of the wrong type: the store is damaged.
        KeyStore store(KeyStore::defaultPath());
        store.OpenKey(quorbel::curPlayerKeyPath);
        store.WriteInteger("Name", 5);
    }
    ErrorBoxes boxes;
    quorbel::TfrmNew dlg(opener(), nullptr, access_);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Your name and scores will not be saved.\n\nThe file “" +
                                  KeyStore::defaultPath().string() +
                                  "” is damaged. The game leaves it as it is; to start afresh, quit the game and "
                                  "move the file away.");
    dlg.show();
    EXPECT_TRUE(dlg.edtPlayer1->text().isEmpty());

    type(dlg.edtPlayer1, "ida");
    dlg.btnOK->click();
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(taken(dlg), "ida");
    EXPECT_EQ(window.take(), std::vector<std::string>{"sound:Hold"});
}

// A close from the window system or Escape closes the dialog without Start:
// no names are taken and nothing is remembered.
TEST_F(NewGameDialog, CloseRequestOrEscapeClosesWithNothingCopiedOrSaved) {
    remember("Mira");
    const std::function<void(quorbel::TfrmNew&)> closes[] = {
        [](quorbel::TfrmNew& d) { EXPECT_TRUE(d.close()); },
        [](quorbel::TfrmNew& d) { key(d.edtPlayer1, Qt::Key_Escape); },
    };
    for (const auto& closeIt : closes) {
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        QTimer::singleShot(0, [&] {
            dlg.edtPlayer1->setText("new");
            closeIt(dlg);
        });
        EXPECT_EQ(dlg.exec(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(dlg.seats());
        EXPECT_EQ(remembered(), "Mira");
        EXPECT_TRUE(window.take().empty());
    }
}

// The limit counts characters as a player sees them: an emoji, a flag or a
// letter with its accent is one, and none is ever cut in part. What the game
// and the store get is what the field shows.
TEST_F(NewGameDialog, NameLimitCountsCharactersAsAPlayerSeesThem) {
    const QString a29(29, 'a');
    const QString grin = QString::fromUtf8("\U0001F600");
    const QString flag = QString::fromUtf8("\U0001F1F8\U0001F1EA");
    const QString accent = QString::fromUtf8("\u0301");
    const QString thumb = QString::fromUtf8("\U0001F44D"), tone = QString::fromUtf8("\U0001F3FD");
    const QString d = QString::fromUtf8("\U0001F1E9"), e = QString::fromUtf8("\U0001F1EA"); // a flag's halves
    const QString a30 = a29 + "a";
    struct Case {
        const char* what;
        QString field;      // the text before the insertions, cursor at its end
        QStringList typed;  // each typed as one event, or pasted, in turn
        QString shown;
    };
    const Case cases[] = {
        {"an emoji as the 30th character", a29, {grin}, a29 + grin},
        {"an emoji as the 31st character", a29 + "b", {grin}, a29 + "b"},
        {"emoji count one each", QString(), {QString(30, 'x').replace("x", grin)}, QString(30, 'x').replace("x", grin)},
        {"a flag as the 30th character", a29, {flag}, a29 + flag},
        {"an accent joins the 30th character", a29 + "e", {accent}, a29 + "e" + accent},
        // A mark typed after its character was refused belongs to the
        // refused one: it never joins the 30th.
        {"a refused 31st e leaves its accent out", a30, {"e", accent}, a30},
        {"a refused 31st emoji leaves its skin tone out", a30, {thumb, tone}, a30},
        {"an emoji and its skin tone typed as the 30th", a29, {thumb, tone}, a29 + thumb + tone},
        {"a flag's halves typed as the 30th character", a29, {d, e}, a29 + d + e},
        {"a flag's halves typed after the 30th", a30, {d, e}, a30},
        {"a paste is cut between whole emoji", QString(28, 'a'), {grin + grin + grin}, QString(28, 'a') + grin + grin},
        {"a paste is cut between whole flags", a29, {flag + flag}, a29 + flag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quorbel::TfrmNew dlg(opener(), nullptr, access_);
        dlg.show();
        dlg.edtPlayer1->clear();
        dlg.edtPlayer1->insert(c.field);
        for (const QString& t : c.typed) dlg.edtPlayer1->insert(t);
        EXPECT_EQ(dlg.edtPlayer1->text(), c.shown);
        dlg.btnOK->click();
        EXPECT_EQ(QString::fromStdString(taken(dlg)), c.shown);
        EXPECT_EQ(QString::fromStdString(remembered()), c.shown);
    }
}

} // namespace
