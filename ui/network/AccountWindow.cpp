// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/AccountWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "AccountRecord.h"
#include "ErrorBox.h"
#include "Fonts.h"
#include "StoreAccess.h"
#include "WindowCommon.h"
#include "network/AccountAddress.h"
#include "network/SecretStore.h"

namespace quorbel {

namespace {

// The heading's text colour.
const QColor navy(0, 0, 128);
constexpr int contentWidth = 460; // at least; wider where the buttons need it
constexpr int statusLines = 3;     // the room the status line keeps
constexpr QSize buttonMinSize{92, 33};

// Not auto-default, so Enter presses OK, the one default button, whichever button has focus.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(designFont("Tahoma", 13, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    // At least 92x33, wider or taller where the caption needs it.
    b->setMinimumSize(b->sizeHint().expandedTo(buttonMinSize));
    return b;
}

// The buddy lets the caption's & shortcut move focus to its field.
QLabel* caption(const QString& text, QLineEdit* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(designFont("Tahoma", 13, true));
    l->setBuddy(buddy);
    return l;
}

} // namespace

AccountWindow::AccountWindow(QWidget* parent, StoreAccess& store, SecretStore& secrets, ConnectionTester& tester)
    : QDialog(parent), store_(store), secrets_(secrets), tester_(tester) {
    setObjectName(QStringLiteral("frmAccount"));
    // With CustomizeWindowHint, only the listed hints apply: a title, system menu and close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Account"));
    setFont(designFont("Tahoma", 11));
    fillBackground(this, windowColour);

    heading = new QLabel(tr("Your account for games over the Internet"), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(designFont("Tahoma", 16, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setContentsMargins(16, 8, 16, 8);
    QPalette face = heading->palette();
    // The heading's background takes the default palette's button colour.
    face.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    face.setColor(QPalette::WindowText, navy);
    heading->setPalette(face);
    heading->setAutoFillBackground(true);

    auto* intro = new QLabel(tr("Quorbel plays over XMPP, the open messaging network: use an address you have, "
                                "or create one on a server that lets you."),
                             this);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setFont(designFont("Tahoma", 13));
    intro->setWordWrap(true);

    const QFont fieldFont = designFont("Arial", 16, true);
    edtAddress = new QLineEdit(this);
    edtAddress->setObjectName(QStringLiteral("edtAddress"));
    edtAddress->setFont(fieldFont);
    edtAddress->setMaxLength(static_cast<int>(maxAddressLength));
    edtAddress->setPlaceholderText(tr("name@server"));
    edtAddress->setAccessibleName(tr("Address"));
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setFont(fieldFont);
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setAccessibleName(tr("Password"));
    chkRemember = new QCheckBox(tr("&Remember the password"), this);
    chkRemember->setObjectName(QStringLiteral("chkRemember"));
    chkRemember->setFont(designFont("Tahoma", 13));
    chkRemember->setCursor(Qt::PointingHandCursor);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setFont(designFont("Tahoma", 13));
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setTextFormat(Qt::PlainText); // it may quote a server's words
    // Three lines of room stay reserved, so the window does not change height as messages come and
    // go.
    status->setMinimumHeight(statusLines * status->fontMetrics().lineSpacing());

    btnTest = button(tr("&Test Connection"), "btnTest", this);
    btnCreate = button(tr("&Create Account"), "btnCreate", this);
    btnOK = button(tr("OK"), "btnOK", this);
    btnCancel = button(tr("Cancel"), "btnCancel", this);
    btnOK->setDefault(true);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    fields->addWidget(caption(tr("&Address:"), edtAddress, this), 0, 0);
    fields->addWidget(edtAddress, 0, 1);
    fields->addWidget(caption(tr("&Password:"), edtPassword, this), 1, 0);
    fields->addWidget(edtPassword, 1, 1);
    fields->addWidget(chkRemember, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(btnTest);
    buttons->addWidget(btnCreate);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    // The wrapping labels get one fixed width, at least 460 or the button row's width, so that
    // their height follows from it.
    const int width = std::max(contentWidth, buttons->sizeHint().width());
    for (QLabel* l : {heading, intro, status}) l->setFixedWidth(width);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addLayout(fields);
    layout->addWidget(status);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edtAddress, edtPassword);
    setTabOrder(edtPassword, chkRemember);
    setTabOrder(chkRemember, btnTest);
    setTabOrder(btnTest, btnCreate);
    setTabOrder(btnCreate, btnOK);
    setTabOrder(btnOK, btnCancel);

    connect(btnTest, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { attempt(ConnectionTester::Purpose::Test); }); });
    connect(btnCreate, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { attempt(ConnectionTester::Purpose::Create); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { guarded(this, [this] { okClicked(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&tester_, &ConnectionTester::certificateRefused, this,
            [this](const xmpp::Certificate& c) { refused_ = c; });
    connect(&tester_, &ConnectionTester::finished, this, [this](xmpp::Trouble trouble, const QString& detail) {
        guarded(this, [&] { attemptFinished(trouble, detail); });
    });

    RememberedAccount kept;
    // The window is not yet shown, so the store's messages go to the parent.
    store_.use(parent, [&](KeyStore& s) { kept = LoadAccount(s); });
    // Passed through accountAddress, so a kept address of the wrong shape gives an empty field.
    loadedAddress_ = accountAddress(QString::fromStdString(kept.address));
    edtAddress->setText(loadedAddress_);
    chkRemember->setChecked(kept.rememberPassword);
    if (!loadedAddress_.isEmpty() && kept.rememberPassword)
        secrets_.read(loadedAddress_, this, [this, address = loadedAddress_](const SecretResult& r) {
            guarded(this, [&] { remembered(address, r); });
        });
    (loadedAddress_.isEmpty() ? edtAddress : edtPassword)->setFocus();
    // Laid out now, so the window has its size before it is centred.
    layout->activate();
    centreOverOwner(this);
}

AccountWindow::~AccountWindow() = default;

// Every way of closing, OK, Cancel, Esc or the close button, comes through here and stops an
// attempt still running.
void AccountWindow::done(int result) {
    tester_.cancel();
    QDialog::done(result);
}

void AccountWindow::say(const QString& text) {
    status->setText(text);
    status->setAccessibleName(text);
    // Empty text clears the status and its accessible name without an alert.
    if (text.isEmpty()) return;
    // Screen readers speak an alert as it comes, wherever the focus is.
    QAccessibleEvent alert(status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void AccountWindow::remembered(const QString& address, const SecretResult& result) {
    if (result.ok()) {
        // Unless the player has typed another meanwhile.
        if (edtPassword->text().isEmpty() && edtAddress->text().trimmed().toLower() == address)
            edtPassword->setText(result.secret);
        return;
    }
    // No password kept is no fault; any other failure turns remembering off.
    if (result.status != SecretResult::Status::NotFound) secretsFailed(result);
}

void AccountWindow::secretsFailed(const SecretResult& result) {
    // Once false it stays false while this window lives, and okClicked no longer reads or removes
    // passwords.
    secretsUsable_ = false;
    chkRemember->setChecked(false);
    chkRemember->setEnabled(false);
    chkRemember->setToolTip(result.detail);
    say(secretProblemText(result));
}

// Returns the normalised address, or empty after saying why and moving focus to the field.
QString AccountWindow::checkedAddress() {
    const QString address = accountAddress(edtAddress->text());
    if (address.isEmpty()) {
        say(tr("Type your address as name@server, for example ann@example.org."));
        edtAddress->setFocus();
    }
    return address;
}

bool AccountWindow::checkedPassword() {
    if (!edtPassword->text().isEmpty()) return true;
    say(tr("Type the password."));
    edtPassword->setFocus();
    return false;
}

// OK stays enabled during an attempt; okClicked cancels the one running.
void AccountWindow::setBusy(bool busy) {
    btnTest->setEnabled(!busy);
    btnCreate->setEnabled(!busy);
}

void AccountWindow::attempt(ConnectionTester::Purpose purpose) {
    const QString address = checkedAddress();
    if (address.isEmpty() || !checkedPassword()) return;
    purpose_ = purpose;
    attemptAddress_ = address;
    // A refusal from an earlier attempt must not be offered as this one's.
    refused_.reset();
    const QString server = serverOf(address);
    QStringList trusted;
    store_.use(this, [&](KeyStore& s) {
        for (const std::string& f : LoadTrustedCertificates(s, server.toStdString()))
            trusted << QString::fromStdString(f);
    });
    // The kept fingerprints for this server, then those trusted in this window, without
    // duplicates.
    for (const QString& f : trustedHere_)
        if (!trusted.contains(f)) trusted << f;
    setBusy(true);
    say(purpose == ConnectionTester::Purpose::Test ? tr("Connecting to %1…").arg(server)
                                                   : tr("Creating the account on %1…").arg(server));
    xmpp::Account account;
    account.jid = address;
    account.password = edtPassword->text();
    // The outcome comes back through finished, which calls attemptFinished.
    tester_.start(purpose, account, trusted);
}

void AccountWindow::attemptFinished(xmpp::Trouble trouble, const QString& detail) {
    setBusy(false);
    const QString server = serverOf(attemptAddress_);
    // The question is asked only for a certificate failure whose refused certificate has a
    // fingerprint of the right shape; otherwise the plain certificate text is shown.
    if (trouble == xmpp::Trouble::Certificate && refused_ &&
        isFingerprint(refused_->fingerprintSha256.toStdString())) {
        // The status is cleared while the question is open.
        say({});
        askTrust(server, refused_->fingerprintSha256);
        return;
    }
    say(troubleText(trouble, purpose_, attemptAddress_, detail));
}

void AccountWindow::okClicked() {
    const QString address = checkedAddress();
    if (address.isEmpty() || !checkedPassword()) return;
    tester_.cancel();
    setBusy(false);
    const bool remember = chkRemember->isChecked() && secretsUsable_;
    // The checkbox's state itself is saved, so the next window opens with the same choice.
    store_.use(this, [&](KeyStore& s) { SaveAccount(s, {address.toStdString(), chkRemember->isChecked()}); });
    // The password of an address no longer the account's is not kept.
    QObject* app = QCoreApplication::instance();
    // The removals' results are not used; the application as context lets them finish after this
    // window is gone.
    if (!loadedAddress_.isEmpty() && loadedAddress_ != address) secrets_.remove(loadedAddress_, app, [](auto&&) {});
    // remembered stays false unless the password is written.
    AccountChoice choice{address, edtPassword->text(), false};
    if (!remember) {
        // Unchecked: a password kept for this address is removed.
        if (secretsUsable_) secrets_.remove(address, app, [](auto&&) {});
        account_ = choice;
        accept();
        return;
    }
    // Disabled while writing, so a second click cannot start a second write.
    btnOK->setEnabled(false);
    say(tr("Keeping the password…"));
    // choice is captured by value, as the answer comes after this method returns.
    secrets_.write(address, choice.password, this, [this, choice](const SecretResult& r) {
        guarded(this, [&] {
            btnOK->setEnabled(true);
            if (!isVisible()) return; // closed meanwhile: it stays as it was closed
            if (!r.ok()) {
                // The window stays open with remembering turned off; pressing OK again accepts
                // without keeping the password.
                secretsFailed(r);
                btnOK->setFocus();
                return;
            }
            account_ = choice;
            account_->remembered = true;
            accept();
        });
    });
}

} // namespace quorbel
