// SPDX-License-Identifier: GPL-3.0-or-later
// A store the account cannot write never stops play: the game starts and
// plays, nothing is remembered, and the player is told once, in words that
// name the file or folder; again only when a score could not be saved. A
// damaged store is set aside the same way and keeps its bytes.

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <sqlite3.h>

#include "KeyStore.h"
#include "MainTestSupport.h"
#include "Registry.h"

using namespace maintest;
using quorbel::KeyStore;

namespace {

using Log = std::vector<std::string>;

class StoreFailure : public MainFixture {
protected:
    QString storeFile() const { return config_.path() + QStringLiteral("/Kelvora/Quorbel/store.db"); }

    // A set-up store remembering "Mira", with "p1" 300 at place 1.
    void fillStore() {
        KeyStore store(KeyStore::defaultPath());
        ASSERT_EQ(quorbel::CreateRegistryKeys(store), std::nullopt);
        ASSERT_TRUE(store.OpenKey(quorbel::curPlayerKeyPath));
        store.WriteString("Name", "Mira");
        ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath));
        store.WriteString("HS1Name", "p1");
        store.WriteInteger("HS1Value", 300);
        store.WriteString("HS1Date", "d1");
    }

    // A score that would enter is told again, with no result screen; the
    // next game ("Bo") is not told again.
    static void expectScoreToldThenNextGameSilent(TestMain& w, ModalScript& script, const std::string& reason) {
        script.log.clear();
        w.game().ClearScoreCard();
        w.game().storeScore(quorbel::ScoreCategory::Quorbel, 0, 400);
        w.game().pFinishedGame = 1;
        script.then(ok());
        w.EndGame(w.game().gameEnd());
        EXPECT_EQ(script.log, Log{"message:Your score could not be saved.\n\n" + reason});
        script.log.clear();
        script.then(startAs(QStringLiteral("Bo")));
        w.game().NewGame();
        EXPECT_EQ(script.log, Log{"newGame"});
    }

    // The remembered name and place 1 as the store holds them now.
    std::string stored() const {
        KeyStore store(storeFile().toStdString());
        store.OpenKey(quorbel::curPlayerKeyPath);
        std::string out = store.ReadString("Name");
        store.OpenKey(quorbel::highScoresKeyPath);
        return out + "|" + store.ReadString("HS1Name") + "|" + store.ReadString("HS2Name");
    }
};

TEST_F(StoreFailure, StoreThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    enum class When { StartUp, AtStart };
    const QString cannotWrite = QStringLiteral("The file “%1” cannot be written.");
    struct Case {
        const char* what;
        When when;
        std::function<void(TestMain&)> makeUnwritable;
        QString reason;     // %1: the config folder
        bool readable;      // the remembered name and the top ten still show
    };
    const Case cases[] = {
        {"a read-only store", When::StartUp,
         [this](TestMain& w) {
             fillStore();
             w.storeAccess().access = KeyStore::Access::ReadOnly;
         },
         cannotWrite.arg(QStringLiteral("%1/Kelvora/Quorbel/store.db")), true},
        {"a config folder that is a plain file", When::StartUp,
         [this](TestMain&) {
             const QString plain = config_.path() + QStringLiteral("/plain");
             QFile file(plain);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             qputenv("XDG_CONFIG_HOME", plain.toLocal8Bit());
         },
         QStringLiteral("The folder “%1/plain” cannot be created: Not a directory."), false},
        {"a store that becomes read-only while the dialog is open", When::AtStart,
         [](TestMain& w) { w.storeAccess().access = KeyStore::Access::ReadOnly; },
         cannotWrite.arg(QStringLiteral("%1/Kelvora/Quorbel/store.db")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        const std::string reason = text(c.reason.arg(config_.path()));
        const std::string told = "message:Your name and scores will not be saved.\n\n" + reason;

        TestMain w;
        if (c.when == When::AtStart) {
            fillStore();
        } else {
            c.makeUnwritable(w);
        }
        const std::string before = c.readable ? stored() : "";
        ModalScript script;
        QString offered;
        if (c.when == When::StartUp) script.then(ok());
        script.then([&](QWidget* dialog) {
            offered = qobject_cast<quorbel::TfrmNew*>(dialog)->edtPlayer1->text();
            if (c.when == When::AtStart) c.makeUnwritable(w);
            // Pressed from the dialog's own loop: the box it opens is answered
            // by the script, which waits for this answer to return.
            QTimer::singleShot(0, dialog, [dialog] { startAs(QStringLiteral("Ann"))(dialog); });
        });
        if (c.when == When::AtStart) script.then(ok());
        start(w);

        const Log expected = c.when == When::StartUp ? Log{told, "newGame"} : Log{"newGame", told};
        EXPECT_EQ(script.log, expected);
        EXPECT_EQ(offered, c.readable ? QStringLiteral("Mira") : QString());
        EXPECT_EQ(w.game().TurnNumber, 1);
        EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));

        // The top ten still shows when the store can be read.
        bool placeShown = false;
        script.then([&](QWidget* window) {
            auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
            placeShown = !hs->lblHSName[0]->isHidden() && hs->lblHSName[0]->text() == QStringLiteral("p1");
            hs->done(0);
        });
        click(w.btnHighScores);
        EXPECT_EQ(placeShown, c.readable);

        expectScoreToldThenNextGameSilent(w, script, reason);
        // The store kept what it held.
        EXPECT_EQ(w.game().players.at(0).name, "Bo");
        EXPECT_EQ(w.game().playerOnTurn, 0);
        if (c.readable) {
            EXPECT_EQ(stored(), before);
        }
    }
}

// A damaged store, one written by a newer version of the game, or a folder
// in its place: the game starts, Start starts a game, one plain message
// names the file and says which, nothing is remembered, and the file's bytes
// never change.
TEST_F(StoreFailure, DamagedStoreIsSetAsideAndPlayGoesOn) {
    const QString damaged = QStringLiteral(
        "The file “%1” is damaged. The game leaves it as it is; to start afresh, quit the game and move the "
        "file away.");
    struct Case {
        const char* what;
        std::function<void()> damage; // on a filled store
        QString reason;               // %1: the store file
    };
    const auto writeFile = [this](const QByteArray& bytes) {
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const Case cases[] = {
        {"random bytes",
         [&] {
             QByteArray noise(8192, '\0');
             QRandomGenerator generator(22);
             for (char& c : noise) c = static_cast<char>(generator.bounded(256));
             writeFile(noise);
         },
         damaged},
        {"the values table dropped",
         [this] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(storeFile().toUtf8().constData(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "DROP TABLE reg_values", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         damaged},
        {"written by a newer version",
         [this] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(storeFile().toUtf8().constData(), &db), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         QStringLiteral("The file “%1” was written by a newer version of Quorbel. The game leaves it as it is.")},
        {"a folder in the file's place",
         [this] {
             QFile::remove(storeFile());
             QDir().mkpath(storeFile() + QStringLiteral("/inside"));
         },
         QStringLiteral("“%1” is a folder, not a file.")},
    };
    const auto fingerprint = [this] {
        QFile file(storeFile());
        if (!file.open(QIODevice::ReadOnly)) return QByteArray("no file");
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        fillStore();
        c.damage();
        const QByteArray bytes = fingerprint();
        const std::string reason = text(c.reason.arg(storeFile()));

        TestMain w;
        ModalScript script;
        QString offered;
        script.then(ok());
        script.then([&](QWidget* dialog) {
            offered = qobject_cast<quorbel::TfrmNew*>(dialog)->edtPlayer1->text();
            QTimer::singleShot(0, dialog, [dialog] { startAs(QStringLiteral("Ann"))(dialog); });
        });
        start(w);
        EXPECT_EQ(script.log, (Log{"message:Your name and scores will not be saved.\n\n" + reason, "newGame"}));
        EXPECT_EQ(offered, QString());
        EXPECT_EQ(w.game().TurnNumber, 1);
        EXPECT_EQ(w.lblPlayerName->text(), QStringLiteral("Player 1 - Ann"));

        // High Scores opens empty, without a word.
        bool empty = false;
        script.then([&](QWidget* window) {
            auto* hs = qobject_cast<quorbel::TfrmHighScores*>(window);
            empty = hs->lblHSName[0]->isHidden();
            hs->done(0);
        });
        click(w.btnHighScores);
        EXPECT_TRUE(empty);

        expectScoreToldThenNextGameSilent(w, script, reason);
        EXPECT_EQ(w.game().TurnNumber, 1);
        EXPECT_EQ(fingerprint(), bytes);
    }
}

} // namespace
