// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: opened by F1 and by its button beside the coach's, in
// every language, sized to fit the screen, closed by Escape; the game goes
// on under it.

#include <QScreen>
#include <QTextBrowser>

#include "Language.h"
#include "MainTestSupport.h"
#include "help/HelpWindow.h"

namespace {

using namespace maintest;

class Help : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        script.then(startAs(QStringLiteral("Ann")));
        start(w);
    }
    void TearDown() override { quorbel::removeTranslations(); }

    // The help window on screen, if any.
    static quorbel::HelpWindow* open() {
        QApplication::processEvents();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<quorbel::HelpWindow*>(t); h && h->isVisible()) return h;
        return nullptr;
    }

    TestMain w;
    ModalScript script;
};

TEST_F(Help, OpensByF1AndItsButtonInEveryLanguageFitsAndClosesByEscape) {
    const struct {
        const char* locale;
        const char* title;
        const char* heading; // a heading of the text
        const char* key;     // a row of the keys
    } languages[] = {
        {"en", "Quorbel - Help", "The Quorbel box", "this help"},
        {"de", "Quorbel - Hilfe", "Das Quorbel-Feld", "diese Hilfe"},
        {"fr", "Quorbel - Aide", "La case Quorbel", "cette aide"},
    };
    for (const auto& l : languages) {
        quorbel::installTranslations(QLocale(QString::fromLatin1(l.locale)));
        for (bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(l.locale) + (byKey ? " F1" : " button"));
            if (byKey) key(&w, Qt::Key_F1);
            else click(w.btnHelp);
            quorbel::HelpWindow* help = open();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(text(help->windowTitle()), l.title);
            const QString shown = help->text->toPlainText();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(l.heading))) << text(shown.left(200));
            EXPECT_TRUE(shown.contains(QString::fromUtf8(l.key)));
            // Read by a screen reader: a named, read-only text that takes the focus.
            EXPECT_TRUE(help->text->isReadOnly());
            EXPECT_FALSE(help->text->accessibleName().isEmpty());
            EXPECT_EQ(help->focusWidget(), help->text);
            // Whole lines within the screen; longer than the screen, it scrolls.
            const QRect room = help->screen()->availableGeometry();
            EXPECT_TRUE(room.contains(help->frameGeometry())) << help->width() << " x " << help->height();
            // Every line wraps within the text's width (a pixel of rounding aside).
            EXPECT_LE(help->text->document()->idealWidth(), help->text->viewport()->width() + 2);
            // It does not hold the game: the window under it still plays.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            // Escape closes it.
            help->activateWindow();
            QApplication::processEvents();
            key(help, Qt::Key_Escape);
            EXPECT_EQ(open(), nullptr);
        }
    }
}

TEST_F(Help, StaysBesideTheGameOnceOpen) {
    key(&w, Qt::Key_F1);
    quorbel::HelpWindow* help = open();
    ASSERT_NE(help, nullptr);
    w.activateWindow();
    key(&w, Qt::Key_R); // the game goes on under it
    finishRoll(w);
    EXPECT_EQ(text(w.lblRoll->text()), "Roll 1");
    key(&w, Qt::Key_F1); // asked again: the same window, to the front
    EXPECT_EQ(open(), help);
    int shown = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) shown += qobject_cast<quorbel::HelpWindow*>(t) && t->isVisible();
    EXPECT_EQ(shown, 1);
    // Its button: named, with its key, in the tab order after the coach's.
    EXPECT_EQ(text(w.btnHelp->toolTip()), "Help (F1)");
    EXPECT_EQ(text(w.btnHelp->accessibleName()), "Help");
    EXPECT_EQ(w.btnStatistics->nextInFocusChain(), w.btnHelp);
    help->btnClose->click();
    EXPECT_EQ(open(), nullptr);
}

} // namespace
