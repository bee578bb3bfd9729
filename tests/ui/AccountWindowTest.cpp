// SPDX-License-Identifier: GPL-3.0-or-later
// The account window against a fake network and a secret store in memory:
// the status line after each kind of trouble, the address and password
// checked first, a refused certificate asked about and, trusted, kept for
// its server and tried again, and what OK keeps where.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <vector>

#include "AccountRecord.h"
#include "StoreAccess.h"
#include "StoreHome.h"
#include "network/AccountAddress.h"
#include "network/AccountWindow.h"
#include "network/SecretStore.h"

namespace {

using quorbel::AccountWindow;
using quorbel::ConnectionTester;
using quorbel::xmpp::Trouble;
using Purpose = ConnectionTester::Purpose;

// Records each start with its purpose, address, password and trusted fingerprints, and counts
// cancels. It never answers by itself, so each test emits finished or certificateRefused on it to
// play the server's reply.
struct FakeTester final : ConnectionTester {
    struct Start {
        Purpose purpose;
        QString jid, password;
        QStringList trusted;
    };
    std::vector<Start> starts;
    int cancels = 0;
    void start(Purpose purpose, const quorbel::xmpp::Account& a, const QStringList& trusted) override {
        starts.push_back({purpose, a.jid, a.password, trusted});
    }
    void cancel() override { ++cancels; }
};

// Sixteen hex characters repeated four times give 64, the length of a SHA-256 fingerprint in hex.
// The repetition makes the grouped form the question shows easy to write out in full.
const QString fingerprint = QStringLiteral("0123456789abcdef").repeated(4);

// The store, the secret store and the tester live for the whole test. Windows opened one after
// another in a test therefore share what an earlier one kept, which the trust and OK tests rely
// on.
struct AccountWindowTest : ::testing::Test {
    quorbel::test::StoreHome home;
    quorbel::StoreAccess store;
    quorbel::MemorySecretStore secrets;
    FakeTester tester;

    // Returns an owning pointer, so a test can end a window's life by leaving a block and then
    // inspect what stays in the stores.
    std::unique_ptr<AccountWindow> open() {
        auto w = std::make_unique<AccountWindow>(nullptr, store, secrets, tester);
        w->show();
        QApplication::processEvents(); // the secret store answers
        return w;
    }
    static void fill(AccountWindow& w, const QString& address, const QString& password = QStringLiteral("pw")) {
        w.edtAddress->setText(address);
        w.edtPassword->setText(password);
    }
    // The lookup is per server, which lets the certificate test check that a fingerprint kept for
    // example.org is not found for other.org.
    std::vector<std::string> trustedFor(const char* server) {
        std::vector<std::string> found;
        store.use(nullptr, [&](quorbel::KeyStore& s) { found = quorbel::LoadTrustedCertificates(s, server); });
        return found;
    }
};

// The first case must come back trimmed and lower-cased, and non-ASCII letters are kept. The
// refused cases lack a part, hold spaces, start a server label with a hyphen, have an empty label,
// two @ signs, a resource, angle brackets or a trailing dot.
TEST(AccountAddress, OnlyNameAtServerIsAnAddress) {
    const struct {
        const char* typed;
        const char* address; // empty: refused
    } cases[] = {
        {" Ann@Example.ORG ", "ann@example.org"}, {"ann@localhost", "ann@localhost"},
        {"jörg@bücher.de", "jörg@bücher.de"},     {"a.b-c_d@x-1.example.org", "a.b-c_d@x-1.example.org"},
        {"", ""},                                 {"ann", ""},
        {"ann@", ""},                             {"@example.org", ""},
        {"a b@example.org", ""},                  {"ann@exa mple.org", ""},
        {"ann@-x.org", ""},                       {"ann@x..org", ""},
        {"a@b@c.org", ""},                        {"ann@example.org/home", ""},
        {"a<b>@example.org", ""},                 {"ann@example.org.", ""},
    };
    // On a failure, the typed text is printed so the failing case can be found.
    for (const auto& c : cases)
        EXPECT_EQ(quorbel::accountAddress(QString::fromUtf8(c.typed)), QString::fromUtf8(c.address)) << c.typed;
    // A name of 300 letters is refused even though every character is allowed.
    EXPECT_TRUE(quorbel::accountAddress(QString(300, QLatin1Char('a')) + QStringLiteral("@example.org")).isEmpty());
    EXPECT_EQ(quorbel::serverOf(QStringLiteral("ann@example.org")), QStringLiteral("example.org"));
}

// Each attempt ends in a status line in plain words, spoken, with the
// buttons back; the attempt carried the address as a bare, lower-case one.
TEST_F(AccountWindowTest, EveryTroubleEndsInAStatusInPlainWords) {
    // Each row holds the button clicked, the trouble the fake reports, its detail and the exact
    // status expected. For Network, the detail "connection refused" does not appear in the status.
    // For Other, a detail with a line break and indent is shown on one line, and an empty detail
    // gives a bare sentence.
    const struct {
        Purpose purpose;
        Trouble trouble;
        const char* detail;
        const char* status;
    } cases[] = {
        {Purpose::Test, Trouble::None, "", "The account works: Quorbel logged in as ann@example.org."},
        {Purpose::Create, Trouble::None, "", "The account ann@example.org was created. It is ready to play."},
        {Purpose::Test, Trouble::Network, "connection refused",
         "example.org could not be reached. Check the server's name and your connection to the Internet."},
        {Purpose::Test, Trouble::NoTls, "", "example.org offers no encryption, so Quorbel does not connect to it."},
        {Purpose::Test, Trouble::Certificate, "", // no certificate to ask about was reported
         "The certificate of example.org is not trusted, so Quorbel did not connect."},
        {Purpose::Test, Trouble::Authentication, "not-authorized", "example.org refused the address or the password."},
        {Purpose::Create, Trouble::Conflict, "", "The name ann is taken on example.org: choose another."},
        {Purpose::Create, Trouble::NotOffered, "",
         "example.org does not let accounts be created from here. Create one on the server's web page, or choose "
         "another server."},
        {Purpose::Test, Trouble::Other, "stream error:\n  host-unknown", "The connection failed: stream error: host-unknown"},
        {Purpose::Test, Trouble::Other, "", "The connection failed."},
    };
    auto w = open();
    for (const auto& c : cases) {
        // The address is typed with a leading space and capitals, so every start must carry the
        // bare, lower-case form.
        fill(*w, QStringLiteral(" Ann@Example.org"), QStringLiteral("secret"));
        (c.purpose == Purpose::Test ? w->btnTest : w->btnCreate)->click();
        ASSERT_FALSE(tester.starts.empty());
        EXPECT_EQ(tester.starts.back().purpose, c.purpose);
        EXPECT_EQ(tester.starts.back().jid, QStringLiteral("ann@example.org"));
        EXPECT_EQ(tester.starts.back().password, QStringLiteral("secret"));
        // While an attempt runs, both buttons stay disabled and the status names the server
        // followed by an ellipsis.
        EXPECT_FALSE(w->btnTest->isEnabled() || w->btnCreate->isEnabled()) << "one attempt at a time";
        EXPECT_TRUE(w->status->text().contains(QStringLiteral("example.org…")));
        // Emitting finished stands in for the network's answer. The status must then match exactly
        // and also be its accessible name, so that a screen reader speaks it.
        emit tester.finished(c.trouble, QString::fromUtf8(c.detail));
        EXPECT_EQ(w->status->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(w->status->accessibleName(), w->status->text());
        EXPECT_TRUE(w->btnTest->isEnabled() && w->btnCreate->isEnabled());
    }
    // One start per case, so no click started a second attempt or was skipped.
    EXPECT_EQ(tester.starts.size(), std::size(cases));

    // Nothing is tried without an address of the right shape and a password.
    const std::size_t tried = tester.starts.size();
    // "ann" has no server part, so it is refused before the tester is called and focus returns to
    // the address field.
    fill(*w, QStringLiteral("ann"));
    w->btnTest->click();
    EXPECT_EQ(w->status->text(), "Type your address as name@server, for example ann@example.org.");
    EXPECT_EQ(w->focusWidget(), w->edtAddress);
    // The address is now valid, so the empty password is what is reported, and focus moves to the
    // password field.
    fill(*w, QStringLiteral("ann@example.org"), {});
    w->btnCreate->click();
    EXPECT_EQ(w->status->text(), "Type the password.");
    EXPECT_EQ(w->focusWidget(), w->edtPassword);
    // OK with an empty password neither closes the window nor starts an attempt.
    w->btnOK->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tester.starts.size(), tried);
}

// A refused certificate is asked about with its server and its fingerprint
// grouped for reading. Not trusted: nothing is kept. Trusted: the store
// keeps it for that server and the same attempt runs again trusting it.
TEST_F(AccountWindowTest, ARefusedCertificateIsAskedAboutAndTrustedOnlyWhenTheAnswerIsYes) {
    auto w = open();
    quorbel::xmpp::Certificate certificate;
    certificate.domain = QStringLiteral("example.org");
    certificate.fingerprintSha256 = fingerprint;
    // The first round answers no and the second yes. In each round the question appears only after
    // finished reports the certificate trouble that certificateRefused described.
    for (bool trust : {false, true}) {
        fill(*w, QStringLiteral("ann@example.org"));
        w->btnCreate->click();
        emit tester.certificateRefused(certificate);
        emit tester.finished(Trouble::Certificate, {});
        QMessageBox* question = w->trustQuestion;
        ASSERT_TRUE(question);
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(question->text(), "This computer does not trust the certificate of example.org.");
        // The fingerprint is shown upper-case in groups of four characters, eight groups per line,
        // on two lines.
        EXPECT_TRUE(question->informativeText().contains(
            "<tt>0123 4567 89AB CDEF 0123 4567 89AB CDEF<br>0123 4567 89AB CDEF 0123 4567 89AB CDEF</tt>"));
        EXPECT_TRUE(question->informativeText().contains("certificate for example.org only if the server's owner"));
        // Because the default button and the escape button are the same, pressing Enter takes the
        // safe answer.
        EXPECT_EQ(question->defaultButton(), question->escapeButton()) << "Enter does not trust";
        const auto buttons = question->buttons();
        // When trust is true only the Trust button is clicked; when false, every other button is
        // clicked.
        for (QAbstractButton* b : buttons)
            if ((b->text() == "&Trust This Certificate") == trust) b->click();
        QApplication::processEvents();
        // Once the question is answered, the window's pointer to it is cleared.
        EXPECT_FALSE(w->trustQuestion);
        // After a no, nothing is kept and no retry starts, so the single start is the one from
        // this round.
        if (!trust) {
            EXPECT_EQ(w->status->text(), "The certificate of example.org is not trusted, so Quorbel did not connect.");
            EXPECT_TRUE(trustedFor("example.org").empty());
            EXPECT_EQ(tester.starts.size(), 1u);
        }
    }
    EXPECT_EQ(trustedFor("example.org"), std::vector<std::string>{fingerprint.toStdString()});
    EXPECT_TRUE(trustedFor("other.org").empty());
    // There are three starts: the refused round, the trusted round, and the retry that runs right
    // after the yes, carrying the kept fingerprint.
    ASSERT_EQ(tester.starts.size(), 3u);
    EXPECT_EQ(tester.starts[2].purpose, Purpose::Create);
    EXPECT_EQ(tester.starts[2].trusted, QStringList{fingerprint});
    emit tester.finished(Trouble::None, {});
    EXPECT_EQ(w->status->text(), "The account ann@example.org was created. It is ready to play.");
    // A later attempt on that server trusts it from the store.
    auto again = open();
    fill(*again, QStringLiteral("bo@example.org"));
    again->btnTest->click();
    EXPECT_EQ(tester.starts.back().trusted, QStringList{fingerprint});
}

// OK keeps the address in the store and the password in the secret store
// only; the next window opens with both. Unticked, the password is removed.
// With no secret store the window says so and OK plays without it.
TEST_F(AccountWindowTest, OkKeepsTheAddressInTheStoreAndThePasswordInTheSecretStoreOnly) {
    {
        // With nothing stored, the remember box starts ticked and focus starts on the address
        // field.
        auto w = open();
        EXPECT_TRUE(w->chkRemember->isChecked());
        EXPECT_EQ(w->focusWidget(), w->edtAddress);
        fill(*w, QStringLiteral("Ann@example.org"), QStringLiteral("s3cret"));
        w->btnOK->click();
        QApplication::processEvents();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        ASSERT_TRUE(w->account());
        EXPECT_EQ(w->account()->address, "ann@example.org");
        EXPECT_EQ(w->account()->password, "s3cret");
        EXPECT_TRUE(w->account()->remembered);
    }
    // Once the window is gone, the password lives only in the secret store under the lower-cased
    // address, while the store holds the address.
    EXPECT_EQ(secrets.secrets.at(QStringLiteral("ann@example.org")), QStringLiteral("s3cret"));
    std::string stored;
    store.use(nullptr, [&](quorbel::KeyStore& s) { stored = quorbel::LoadAccount(s).address; });
    EXPECT_EQ(stored, "ann@example.org");
    {
        // Both fields are filled from the stores, so focus goes straight to the password field.
        auto w = open();
        EXPECT_EQ(w->edtAddress->text(), "ann@example.org");
        EXPECT_EQ(w->edtPassword->text(), "s3cret");
        EXPECT_EQ(w->focusWidget(), w->edtPassword);
        w->chkRemember->setChecked(false);
        w->btnOK->click();
        QApplication::processEvents();
        ASSERT_TRUE(w->account());
        EXPECT_FALSE(w->account()->remembered);
    }
    // Unticking the box and pressing OK removed the kept password.
    EXPECT_TRUE(secrets.secrets.empty());

    // This secret store now fails every request, so the window unticks and disables the box,
    // explains why, and OK still accepts the typed password without remembering it.
    secrets.failWith = quorbel::SecretResult::Status::Unavailable;
    store.use(nullptr, [&](quorbel::KeyStore& s) { quorbel::SaveAccount(s, {"ann@example.org", true}); });
    auto w = open();
    EXPECT_FALSE(w->chkRemember->isChecked() || w->chkRemember->isEnabled());
    EXPECT_EQ(w->status->text(), "No password store can be reached on this desktop, so the password cannot be "
                                 "remembered. You can still play: type it each time.");
    w->edtPassword->setText(QStringLiteral("typed"));
    w->btnOK->click();
    ASSERT_TRUE(w->account());
    EXPECT_EQ(w->account()->password, "typed");
    EXPECT_FALSE(w->account()->remembered);

    // A store that fails only when OK writes: said, the window stays, and OK
    // again plays without remembering.
    secrets.failWith.reset();
    // Here the secret store works when the window opens and fails only at OK's write. The first OK
    // therefore leaves the window open with no account, and the second OK accepts it unremembered.
    auto late = open();
    late->edtPassword->setText(QStringLiteral("typed"));
    late->chkRemember->setChecked(true);
    secrets.failWith = quorbel::SecretResult::Status::Refused;
    late->btnOK->click();
    QApplication::processEvents();
    EXPECT_TRUE(late->isVisible());
    EXPECT_FALSE(late->account());
    EXPECT_TRUE(late->status->text().startsWith("The desktop's password store refused"));
    late->btnOK->click();
    ASSERT_TRUE(late->account());
    EXPECT_FALSE(late->account()->remembered);
}

} // namespace
