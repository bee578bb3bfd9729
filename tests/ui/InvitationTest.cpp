// SPDX-License-Identifier: GPL-3.0-or-later
// The invitation to a network game: its words in each language, the other
// players named as the game names them and joined as the language joins a
// list; Accept and Decline by keys; another version told, with Close only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "Language.h"
#include "Message.h"
#include "SendKey.h"
#include "network/InvitationDialog.h"

namespace {

// Runs the event loop until `done` holds, for at most a second: a button's
// mnemonic clicks it after a short animation.
template <typename F> bool waitFor(F done) {
    for (int i = 0; i < 100 && !done(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return done();
}

using quorbel::InvitationDialog;
using quorbel::InvitedSeat;
using quorbel::PlayerKind;

TEST(Invitation, NamesTheInviterAndTheOthersAsTheLanguageJoinsThem) {
    const InvitedSeat bo{QStringLiteral("Bo"), PlayerKind::Person}, cy{QStringLiteral("Cy"), PlayerKind::Person},
        robo{QStringLiteral("Robo"), PlayerKind::Casual};
    const struct {
        const char* locale;
        std::vector<InvitedSeat> others;
        const char* text;
    } cases[] = {
        {"en", {bo, {QStringLiteral("Computer (Strong)"), PlayerKind::Strong}},
         "Ann invites you to a game of Quorbel with Bo and Computer (Strong)"},
        {"en", {bo, cy, {QStringLiteral("Computer (Strong)"), PlayerKind::Strong}},
         "Ann invites you to a game of Quorbel with Bo, Cy and Computer (Strong)"},
        {"en", {}, "Ann invites you to a game of Quorbel"},
        {"en", {robo}, "Ann invites you to a game of Quorbel with Robo (Casual)"},
        {"de", {bo, cy, {QStringLiteral("Computer (stark)"), PlayerKind::Strong}},
         "Ann lädt Sie zu einer Partie Quorbel mit Bo, Cy und Computer (stark) ein"},
        {"de", {robo}, "Ann lädt Sie zu einer Partie Quorbel mit Robo (Locker) ein"},
        {"fr", {bo, cy, robo, {QStringLiteral("Dee"), PlayerKind::Person}},
         "Ann vous invite à une partie de Quorbel avec Bo, Cy, Robo (Facile) et Dee"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(quorbel::installTranslations(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.locale));
        EXPECT_EQ(InvitationDialog::invitationText(QStringLiteral("Ann"), c.others), QString::fromUtf8(c.text));
    }
    quorbel::removeTranslations();
}

// Accept is the default and Alt+A accepts; Escape and Alt+D decline. The
// window reads as its text, shown as typed, a name never broken over lines.
TEST(Invitation, AcceptAndDeclineByKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int result;
    } cases[] = {{Qt::Key_Return, Qt::NoModifier, "", QDialog::Accepted},
                 {Qt::Key_A, Qt::AltModifier, "a", QDialog::Accepted},
                 {Qt::Key_Escape, Qt::NoModifier, "", QDialog::Rejected},
                 {Qt::Key_D, Qt::AltModifier, "d", QDialog::Rejected}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        InvitationDialog d(nullptr, QStringLiteral("<b>Ann</b>"), {{QStringLiteral("Bo Bo"), PlayerKind::Person}},
                           quorbel::net::protocolVersion);
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), "Quorbel - Invitation");
        EXPECT_EQ(d.message->textFormat(), Qt::PlainText);
        EXPECT_EQ(d.accessibleDescription(), "<b>Ann</b> invites you to a game of Quorbel with Bo Bo");
        EXPECT_EQ(d.message->text(), QStringLiteral("<b>Ann</b> invites you to a game of Quorbel with Bo\u00a0Bo"));
        EXPECT_EQ(d.focusWidget(), d.btnAccept);
        quorbel::test::sendKey(d.focusWidget(), c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
        EXPECT_EQ(d.result(), c.result);
    }
}

TEST(Invitation, AnotherVersionIsToldWithCloseOnly) {
    InvitationDialog d(nullptr, QStringLiteral("Ann"), {}, quorbel::net::protocolVersion + 1);
    d.show();
    EXPECT_EQ(d.message->text(), "This invitation is for another version of Quorbel.");
    EXPECT_FALSE(d.btnAccept);
    ASSERT_TRUE(d.btnDecline);
    EXPECT_EQ(d.btnDecline->text(), "&Close");
    EXPECT_TRUE(d.btnDecline->isDefault());
    quorbel::test::sendKey(d.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

} // namespace
