// SPDX-License-Identifier: GPL-3.0-or-later
// Names a player types, and the texts the store holds, in every place that
// shows them: the player label, the result caption and the High Scores rows.
// They show as they are (never as markup) and fit their places.

#include <QTextDocument>
#include <QToolTip>

#include <sys/inotify.h>
#include <unistd.h>

#include "KeyStore.h"
#include "MainTestSupport.h"
#include "Registry.h"

using namespace maintest;

namespace {

const QString ellipsis(QChar(0x2026));

// The text a tooltip shows for its (rich) text.
QString toolTipShows(const QString& toolTip) {
    QTextDocument shown;
    shown.setHtml(toolTip);
    return shown.toPlainText();
}

// The label shows `head`, then the name, then `tail`, within `room` pixels;
// the name whole, or shortened with "…" and then given whole in the tooltip.
// Either way the whole text is the label's accessible name.
void expectFitted(const QLabel* label, const QString& head, const QString& name, const QString& tail,
                  int room, bool mustShorten) {
    SCOPED_TRACE(text(label->objectName()) + " showing \"" + text(label->text()) + "\"");
    const QString whole = head + name + tail;
    const QString shown = label->text();
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->accessibleName(), whole);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), room);
    ASSERT_TRUE(shown.startsWith(head));
    ASSERT_TRUE(shown.endsWith(tail));
    if (shown == whole) {
        EXPECT_FALSE(mustShorten);
        EXPECT_TRUE(label->toolTip().isEmpty());
        return;
    }
    const QString shownName = shown.mid(head.size(), shown.size() - head.size() - tail.size());
    ASSERT_TRUE(shownName.endsWith(ellipsis));
    EXPECT_TRUE(name.startsWith(shownName.chopped(1)));
    EXPECT_EQ(toolTipShows(label->toolTip()), whole);
}

class PlayerText : public MainFixture {
protected:
    // Ends the game of `w` with `score` through the real end of a game; the
    // result screen is handed to `check` and then closed.
    static void endGame(TestMain& w, ModalScript& script, int score, std::function<void(quorbel::TfrmHighScores&)> check) {
        quorbel::Game& g = w.game();
        g.ClearScoreCard();
        g.storeScore(quorbel::ScoreCategory::Quorbel, 0, score);
        g.pFinishedGame = 1;
        script.then([check](QWidget* window) {
            auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
            ASSERT_NE(hs, nullptr);
            check(*hs);
            hs->btnClose->click();
        });
        w.EndGame(g.gameEnd());
    }

    static void storePlace(int k, const std::string& name, int value, const std::string& date) {
        quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath, true));
        store.WriteString(quorbel::placeValueName(k, "Name"), name);
        store.WriteInteger(quorbel::placeValueName(k, "Value"), value);
        store.WriteString(quorbel::placeValueName(k, "Date"), date);
        store.CloseKey();
    }
};

TEST_F(PlayerText, NamesShowAsTypedAndFitEveryPlace) {
    struct Case {
        const char* what;
        QString name;
        bool mustShorten; // too wide for every one of its places
    };
    const Case cases[] = {
        {"short", QStringLiteral("Ann"), false},
        {"markup", QStringLiteral("<u>Bo</u> &amp; <i>Al</i>"), false},
        {"30 wide letters", QString(30, QLatin1Char('W')), true},
        {"emoji", QString::fromUtf8("\xF0\x9F\x8E\xB2 Zo\xC3\xAB \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
                                    "\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2 \xC3\x9Cnal"),
         false},
    };
    int score = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain w;
        ModalScript script;
        script.then(startAs(c.name));
        start(w);
        ASSERT_EQ(w.game().players.at(0).name, text(c.name));
        expectFitted(w.lblPlayerName, QStringLiteral("Player 1 - "), c.name, {}, w.lblPlayerName->width(),
                     c.mustShorten);

        score += 10; // each game takes place 1
        const QString tail = QStringLiteral("'s Score %1").arg(score);
        bool checked = false;
        endGame(w, script, score, [&](quorbel::TfrmHighScores& hs) {
            ASSERT_EQ(hs.NewTopScorePlace, 1);
            // The whole score shows, and the caption keeps off the panel's edges.
            expectFitted(hs.pnlPlayerScore, {}, c.name, tail, hs.pnlPlayerScore->width() - 8, c.mustShorten);
            // The name keeps off the score column, the date off the table's edge.
            const QLabel* name = hs.lblHSName[0];
            const QLabel* value = hs.lblHSVal[0];
            expectFitted(name, {}, c.name, {}, value->x() - name->x(), c.mustShorten);
            EXPECT_LT(name->geometry().right(), value->x());
            EXPECT_EQ(value->text(), QString::number(score));
            EXPECT_LE(hs.lblHSDate[0]->geometry().right(), hs.scoreTable->width());
            checked = true;
        });
        EXPECT_TRUE(checked);
        for (const std::string& entry : script.log)
            EXPECT_EQ(entry.rfind("unexpected", 0), std::string::npos) << entry;
    }
}

TEST_F(PlayerText, StoredTextsWiderThanTheirColumnsAreShortened) {
    // Both are read cut to the table's limits (30 and 12 characters), and
    // even so wider than their columns.
    const std::string longName = "A name of well over thirty characters, stored by another program";
    const std::string longDate = "WWWWWWWWWWWWWWWW";
    storePlace(1, longName, -2147483647, longDate); // the widest score a store can hold
    storePlace(2, "Bo", 7, "05 Mar 2024");
    TestMain w;
    quorbel::TfrmHighScores hs([&w](const QString& text) { w.showMessage(text); }, nullptr, w.storeAccess());
    hs.show();
    for (std::size_t i : {0u, 1u}) {
        const QLabel* name = hs.lblHSName[i];
        EXPECT_LT(name->geometry().right(), hs.lblHSVal[i]->x());
        EXPECT_LE(hs.lblHSDate[i]->geometry().right(), hs.scoreTable->width());
        EXPECT_EQ(hs.lblHSVal[i]->geometry().right(), 234); // the right edge at 235 (exclusive)
    }
    expectFitted(hs.lblHSName[0], {}, QString::fromStdString(longName).left(30), {}, hs.lblHSName[0]->width(), true);
    expectFitted(hs.lblHSDate[0], {}, QString::fromStdString(longDate).left(12), {}, hs.lblHSDate[0]->width(), true);
    EXPECT_EQ(hs.lblHSName[1]->text(), QStringLiteral("Bo"));
    EXPECT_EQ(hs.lblHSDate[1]->text(), QStringLiteral("05 Mar 2024"));
}

// Watches one file for being opened or read.
class FileWatch {
public:
    explicit FileWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(fd_, path.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS), 0);
    }
    ~FileWatch() { ::close(fd_); }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Whether the file was opened or read since the last call.
    bool touched() {
        alignas(inotify_event) char events[4096];
        bool any = false;
        while (::read(fd_, events, sizeof events) > 0) any = true;
        return any;
    }

private:
    int fd_;
};

TEST_F(PlayerText, AMarkupNameNeverMakesTheProgramReadAFile) {
    QTemporaryDir folder(QStringLiteral("/tmp/q-XXXXXX")); // short: the name holds its path
    ASSERT_TRUE(folder.isValid());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString probe = folder.filePath(QStringLiteral("p.png"));
    const QString target = folder.filePath(QStringLiteral("f.png"));
    ASSERT_TRUE(picture.save(probe) && picture.save(target));
    const QString name = QStringLiteral("<img src=%1>").arg(target);
    ASSERT_LE(name.size(), 30);

    // The watch sees a label that reads such a name as markup load its picture.
    {
        FileWatch watch(probe);
        QLabel guessing(QStringLiteral("<img src=%1>").arg(probe));
        guessing.grab();
        ASSERT_TRUE(watch.touched());
    }

    FileWatch watch(target);
    TestMain w;
    ModalScript script;
    script.then(startAs(name));
    start(w);
    w.grab();
    // A place of the table holds it too, long enough to be shortened and so
    // to have a tooltip.
    storePlace(1, text(name) + " and a good many words after it", 900, "05 Mar 2024");
    EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - ") + name);

    int toolTips = 0;
    const auto showToolTips = [&](QWidget* window) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->toolTip().isEmpty()) continue;
            ++toolTips;
            QToolTip::showText(label->mapToGlobal(QPoint(2, 2)), label->toolTip(), label);
            QApplication::processEvents();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("QTipLabel")) top->grab();
            QToolTip::hideText();
        }
    };
    showToolTips(&w);
    endGame(w, script, 150, [&](quorbel::TfrmHighScores& hs) {
        EXPECT_EQ(hs.NewTopScorePlace, 2);
        EXPECT_EQ(hs.lblHSName[1]->accessibleName(), name);
        EXPECT_EQ(hs.pnlPlayerScore->text(), name + QStringLiteral("'s Score 150"));
        hs.grab();
        showToolTips(&hs);
    });
    EXPECT_GE(toolTips, 1);
    EXPECT_FALSE(watch.touched()) << "the file named by the player's name was read";
}

} // namespace
