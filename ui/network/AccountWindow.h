// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The account window: the player's XMPP address and password for network
// games. It opens with the address the store keeps and, where the player
// chose to remember it, the password the desktop's secret store keeps.
// Test Connection logs in and out again; Create Account makes the account on
// its server, where the server allows it. Each attempt ends in a status line
// in plain words. A server whose certificate the system does not trust is
// asked about: its name and the certificate's SHA-256 fingerprint, to trust
// that one certificate (kept in the store for that server) and try again.
//
// OK checks the address's shape and that there is a password, keeps the
// address (and the choice to remember the password) in the store and the
// password in the secret store, then closes accepted; account() is then the
// account to play with. Where the secret store cannot keep it, the window
// says so and stays open, the box unticked: OK again plays without
// remembering. Cancel or Escape close it rejected, keeping nothing but the
// certificates the player chose to trust.

#include <QDialog>

#include <optional>

#include "XmppClient.h"
#include "network/ConnectionTester.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;

namespace quorbel {

class SecretStore;
class StoreAccess;
struct SecretResult;

// The account the window closed with.
struct AccountChoice {
    QString address;  // bare, lower case: name@server
    QString password;
    bool remembered = false; // kept in the secret store
};

class AccountWindow : public QDialog {
    Q_OBJECT
public:
    // `store`, `secrets` and `tester` outlive the window.
    AccountWindow(QWidget* parent, StoreAccess& store, SecretStore& secrets, ConnectionTester& tester);
    ~AccountWindow() override;

    const std::optional<AccountChoice>& account() const { return account_; }

    // The status line after an attempt on `server` for `address`, in plain words.
    static QString troubleText(xmpp::Trouble trouble, ConnectionTester::Purpose purpose, const QString& address,
                               const QString& detail);
    // 64 hex digits as 16 groups of four, eight to a line, in capitals.
    static QString groupedFingerprint(const QString& hex);
    // Why the password cannot be remembered; empty when it can.
    static QString secretProblemText(const SecretResult& result);

    QLabel* heading;
    QLineEdit* edtAddress;
    QLineEdit* edtPassword;
    QCheckBox* chkRemember;
    QLabel* status;
    QPushButton* btnTest;
    QPushButton* btnCreate;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // The trust question while it is asked (window-modal), else null.
    QMessageBox* trustQuestion = nullptr;

    void done(int result) override;

private:
    void say(const QString& text);
    void attempt(ConnectionTester::Purpose purpose);
    void attemptFinished(xmpp::Trouble trouble, const QString& detail);
    void askTrust(const QString& server, const QString& fingerprint);
    void remembered(const QString& address, const SecretResult& result);
    void secretsFailed(const SecretResult& result);
    void okClicked();
    void setBusy(bool busy);
    // The typed address, when of the right shape; else says why, puts the
    // focus in the field and returns empty. The same for the password.
    QString checkedAddress();
    bool checkedPassword();

    StoreAccess& store_;
    SecretStore& secrets_;
    ConnectionTester& tester_;
    std::optional<AccountChoice> account_;
    QString loadedAddress_;      // the stored address the window opened with
    bool secretsUsable_ = true;  // false once the secret store failed
    ConnectionTester::Purpose purpose_ = ConnectionTester::Purpose::Test;
    QString attemptAddress_;     // the address of the running or last attempt
    std::optional<xmpp::Certificate> refused_;
    // Trusted in this window: counts even where the store cannot keep it.
    QStringList trustedHere_;
};

} // namespace quorbel
