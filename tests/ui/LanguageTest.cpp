// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: the windows in German and French, English
// for a language the game does not speak, and the stored high scores the same
// in every language.

#include <QRadioButton>

#include <map>
#include <string>

#include "KeyStore.h"
#include "Language.h"
#include "main/MainImage.h"
#include "MainTestSupport.h"
#include "Registry.h"

using namespace maintest;

namespace {

// Each test leaves the game in English.
class Language : public MainFixture {
protected:
    // Removing the translations here also covers a test whose ASSERT returns from the middle of
    // its loop, before the loop's own removeTranslations runs.
    void TearDown() override { quorbel::removeTranslations(); }
};

// One row per locale, with the expected texts as UTF-8 and compared through fromUtf8; `language`
// also keys the picture maps below.
struct Expected {
    const char* locale;
    const char* language; // what installTranslations chose
    const char* newGameTitle;
    const char* startButton;
    const char* playSolo;
    const char* playerLabel;
    const char* rollLabel;
    const char* hold;
    const char* threeOfAKind;
    const char* newGameButton;
    const char* rollTooltip;
    const char* spokenOnes;
    const char* quitQuestion;
    const char* yesButton; // Qt's own translation
};

// There are four rows but only three languages: ja_JP and en_GB both fall back to "en".
const Expected languages[] = {
    {"de_DE", "de", "Quorbel - Neues Spiel", "Starten", "Allein", "Spieler 1 - Ann", "Würfeln", "Halten",
     "Dreierpasch", "Neues Spiel", "Würfeln (R)", "Einser: offen",
     "Möchten Sie das laufende Spiel wirklich beenden?", "&Ja"},
    {"fr_FR", "fr", "Quorbel - Nouvelle partie", "Jouer", "Jouer seul", "Joueur 1 - Ann", "Lancer", "Garder",
     "Brelan", "Nouvelle partie", "Lancer les dés (R)", "As\u00a0: libre",
     "Voulez-vous vraiment abandonner la partie en cours\u00a0?", "&Oui"},
    // A language without a translation, and English itself: the design's texts.
    {"ja_JP", "en", "Quorbel - New Game", "Start", "Play Solo", "Player 1 - Ann", "Roll Dice", "Hold",
     "Three of a Kind", "New Game", "Roll the dice (R)", "Ones: open",
     "Do you really want to quit the current game?", "&Yes"},
    {"en_GB", "en", "Quorbel - New Game", "Start", "Play Solo", "Player 1 - Ann", "Roll Dice", "Hold",
     "Three of a Kind", "New Game", "Roll the dice (R)", "Ones: open",
     "Do you really want to quit the current game?", "&Yes"},
};

// findChildren searches every descendant. So a caption is found on any label, with no member
// naming it, but only on an exact text match.
bool hasLabel(const QWidget& w, const QString& caption) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->text() == caption) return true;
    return false;
}

TEST_F(Language, WindowsAndQuestionsSpeakTheChosenLanguage) {
    // The words on the banner and the roll picture, by language.
    std::map<std::string, QImage> banners, rolls;
    // emplace keeps the first picture stored under a key. So en_GB, the second "en" row, does not
    // replace the ja_JP picture, and each map ends with exactly three entries.
    const auto once = [](std::map<std::string, QImage>& pictures, const char* language, const QImage& picture) {
        pictures.emplace(language, picture);
    };
    for (const Expected& e : languages) {
        SCOPED_TRACE(e.locale);
        // EXPECT, not ASSERT, so that a wrong language choice still lets the window texts be
        // checked and reported.
        EXPECT_EQ(quorbel::installTranslations(QLocale(QString::fromLatin1(e.locale))), QString::fromLatin1(e.language));
        const auto q = [](const char* s) { return QString::fromUtf8(s); };

        TestMain w;
        ModalScript script;
        QString title, startCaption, solo;
        // The script's steps answer modal windows in order. The first reads the New Game dialog,
        // then starts the game as Ann. The second reads the quit question and answers No.
        script.then([&](QWidget* dialog) {
            auto* dlg = qobject_cast<quorbel::TfrmNew*>(dialog);
            title = dlg->windowTitle();
            startCaption = dlg->btnOK->text();
            solo = dlg->rdoPlayer1->text();
            once(banners, e.language, dlg->banner->pixmap().toImage());
            startAs(QStringLiteral("Ann"))(dialog);
        });
        QString yes;
        script.then([&](QWidget* box) {
            yes = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->text();
            no()(box);
        });
        start(w);
        // No keeps the running game, so the labels read below still show Ann's turn.
        click(w.btnNew); // a game is running: the quit question

        EXPECT_EQ(title, q(e.newGameTitle));
        EXPECT_EQ(startCaption, q(e.startButton));
        EXPECT_EQ(solo, q(e.playSolo));
        EXPECT_EQ(w.lblPlayerName->text(), q(e.playerLabel));
        EXPECT_EQ(w.lblRoll->text(), q(e.rollLabel));
        EXPECT_EQ(w.spdDice[0]->text(), q(e.hold));
        EXPECT_TRUE(hasLabel(w, q(e.threeOfAKind)));
        EXPECT_EQ(w.btnNew->text(), q(e.newGameButton));
        EXPECT_EQ(w.imgDiceRoll->toolTip(), q(e.rollTooltip));
        EXPECT_EQ(w.scoreBoxes[0]->accessibleName(), q(e.spokenOnes));
        // The log holds two entries, the new game and then the question. Entry 1 carries the
        // question in the chosen language's words.
        ASSERT_EQ(script.log.size(), 2u);
        EXPECT_EQ(script.log[1], "ask:" + std::string(e.quitQuestion));
        EXPECT_EQ(yes, q(e.yesButton));
        once(rolls, e.language, w.imgDiceRoll->picture());
        // Each row builds its own window under its own language, so the translations go before the
        // next row installs its own.
        quorbel::removeTranslations();
    }
    // Each language draws its own words on them.
    for (const auto* pictures : {&banners, &rolls}) {
        // There is one picture per language key, and they differ pairwise. This shows the drawn
        // words follow the language.
        ASSERT_EQ(pictures->size(), 3u);
        EXPECT_NE(pictures->at("de"), pictures->at("en"));
        EXPECT_NE(pictures->at("fr"), pictures->at("en"));
        EXPECT_NE(pictures->at("de"), pictures->at("fr"));
    }
}

// The store keeps the date text it was given; only the window shows it in
// the player's language, and an English session shows it as stored.
TEST_F(Language, StoredDatesStayAsStoredAndShowInThePlayersLanguage) {
    const struct {
        const char* locale;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"en_US", "04 Mar 2024", "04 Mar 2024"}, {"de_DE", "04 Mar 2024", "04 März 2024"},
        {"de_DE", "16 Dec 2026", "16 Dez. 2026"}, {"fr_FR", "16 Dec 2026", "16 déc. 2026"},
        {"fr_FR", "16 déc. 2026", "16 déc. 2026"}, {"de_DE", "2026-12-16", "2026-12-16"},
        {"de_DE", "", ""},
    };
    // displayDate turns an English month abbreviation into the session's language. A date already
    // in that language, an ISO date or an empty string comes back as given, for example
    // "2026-12-16" under de_DE.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.stored);
        quorbel::installTranslations(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(quorbel::displayDate(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
    }

    {
        // The inner scope ends this store before the high-scores window reads the same path.
        quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
        ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath, true));
        store.WriteString(quorbel::placeValueName(1, "Name"), "Ann");
        store.WriteInteger(quorbel::placeValueName(1, "Value"), 250);
        // The date is stored in its English form, which the German window must translate only on
        // display.
        store.WriteString(quorbel::placeValueName(1, "Date"), "16 Dec 2026");
    }
    quorbel::installTranslations(QLocale(QStringLiteral("de_DE")));
    quorbel::StoreAccess access;
    // The window is built while German is installed. It reads the place written above through
    // `access`.
    quorbel::TfrmHighScores hs([](const QString&) {}, nullptr, access);
    EXPECT_EQ(hs.pnlPlayerScore->text(), QStringLiteral("Die besten 10"));
    EXPECT_EQ(hs.lblHSName[0]->accessibleName(), QStringLiteral("Ann"));
    // The window shows the German month, as displayDate gives it for "16 Dec 2026".
    EXPECT_EQ(hs.lblHSDate[0]->accessibleName(), QStringLiteral("16 Dez. 2026"));
    // Reading the store again shows that opening the window left the stored date text unchanged.
    quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
    ASSERT_TRUE(store.OpenKey(quorbel::highScoresKeyPath));
    EXPECT_EQ(store.ReadString(quorbel::placeValueName(1, "Date")), "16 Dec 2026");
}

} // namespace
