// SPDX-License-Identifier: GPL-3.0-or-later
// The windows a player meets before a network game, in every language: each
// button, box and field caption carries a mnemonic of its own within its
// window (Alt+letter reaches it), and each field is named for a screen
// reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <map>

#include "Language.h"
#include "Message.h"
#include "StoreAccess.h"
#include "StoreHome.h"
#include "network/AccountWindow.h"
#include "network/InvitationDialog.h"
#include "network/SecretStore.h"
#include "newgame/New.h"

namespace {

struct SilentTester final : quorbel::ConnectionTester {
    void start(Purpose, const quorbel::xmpp::Account&, const QStringList&) override {}
    void cancel() override {}
};

QChar mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every visible button and every caption of a field in `window`, except
// those listed in `without` (reached by Enter, Escape or Tab), has a
// mnemonic, none shared; with `every` false, those that have one share none.
void expectOwnMnemonics(QWidget* window, const QList<QWidget*>& without, const char* locale, bool every = true) {
    std::map<QChar, QString> taken;
    const auto check = [&](QWidget* control, const QString& text) {
        if (!control->isVisible() || without.contains(control)) return;
        const QChar key = mnemonic(text);
        if (!every && key.isNull()) return;
        EXPECT_FALSE(key.isNull()) << locale << ": no mnemonic in \"" << text.toStdString() << "\"";
        if (key.isNull()) return;
        const auto [at, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << locale << ": \"" << text.toStdString() << "\" shares its key with \""
                           << at->second.toStdString() << "\"";
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) check(b, b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) check(l, l->text());
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible()) {
            EXPECT_FALSE(field->accessibleName().isEmpty()) << locale << " " << field->objectName().toStdString();
        }
}

TEST(NetworkKeys, EveryControlHasAMnemonicOfItsOwnInEveryLanguage) {
    quorbel::test::StoreHome home;
    quorbel::StoreAccess store;
    quorbel::MemorySecretStore secrets;
    SilentTester tester;
    for (const char* locale : {"en", "de", "fr"}) {
        ASSERT_EQ(quorbel::installTranslations(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(locale));

        quorbel::AccountWindow account(nullptr, store, secrets, tester);
        account.show();
        expectOwnMnemonics(&account, {account.btnOK, account.btnCancel}, locale);
        // The trust question.
        account.edtAddress->setText(QStringLiteral("ann@example.org"));
        account.edtPassword->setText(QStringLiteral("pw"));
        account.btnTest->click();
        quorbel::xmpp::Certificate certificate;
        certificate.fingerprintSha256 = QString(64, QLatin1Char('a'));
        emit tester.certificateRefused(certificate);
        emit tester.finished(quorbel::xmpp::Trouble::Certificate, {});
        ASSERT_TRUE(account.trustQuestion);
        expectOwnMnemonics(account.trustQuestion, {}, locale);
        account.trustQuestion->reject();

        quorbel::InvitationDialog invitation(nullptr, QStringLiteral("Ann"), {}, quorbel::net::protocolVersion);
        invitation.show();
        expectOwnMnemonics(&invitation, {}, locale);

        quorbel::NewGameOpener opener{true, [] {}, [](const QString&) {}, [] {}};
        opener.openAccount = [](QWidget*) { return true; };
        quorbel::TfrmNew dialog(opener, nullptr, store);
        dialog.show();
        dialog.rdoPlayer2->setChecked(true);
        dialog.seatKind[1]->setCurrentIndex(quorbel::friendSeatKind);
        // Of the dialog's own captions only With Friends has one.
        EXPECT_FALSE(mnemonic(dialog.btnAccount->text()).isNull());
        expectOwnMnemonics(&dialog, {}, locale, false);
    }
    quorbel::removeTranslations();
}

} // namespace
