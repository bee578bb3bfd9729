// SPDX-License-Identifier: GPL-3.0-or-later
// The account window's words: the status after each attempt, why a password
// cannot be remembered, and the question whether to trust a certificate.

#include <QMessageBox>
#include <QPushButton>

#include "AccountRecord.h"
#include "ErrorBox.h"
#include "StoreAccess.h"
#include "network/AccountAddress.h"
#include "network/AccountWindow.h"
#include "network/SecretStore.h"

namespace quorbel {

// Picks a status text for each outcome, for Test and Create alike. A value outside the listed
// cases falls through to the detail text after the switch.
QString AccountWindow::troubleText(xmpp::Trouble trouble, ConnectionTester::Purpose purpose, const QString& address,
                                   const QString& detail) {
    const QString server = serverOf(address);
    switch (trouble) {
    case xmpp::Trouble::None:
        return purpose == ConnectionTester::Purpose::Test
                   ? tr("The account works: Quorbel logged in as %1.").arg(address)
                   : tr("The account %1 was created. It is ready to play.").arg(address);
    case xmpp::Trouble::Network:
        return tr("%1 could not be reached. Check the server's name and your connection to the Internet.")
            .arg(server);
    case xmpp::Trouble::NoTls: return tr("%1 offers no encryption, so Quorbel does not connect to it.").arg(server);
    case xmpp::Trouble::Certificate:
        return tr("The certificate of %1 is not trusted, so Quorbel did not connect.").arg(server);
    case xmpp::Trouble::Authentication: return tr("%1 refused the address or the password.").arg(server);
    case xmpp::Trouble::Conflict:
        return tr("The name %1 is taken on %2: choose another.").arg(address.section(QLatin1Char('@'), 0, 0), server);
    case xmpp::Trouble::NotOffered:
        return tr("%1 does not let accounts be created from here. Create one on the server's web page, or choose "
                  "another server.")
            .arg(server);
    case xmpp::Trouble::Other: break;
    }
    // The library's or the server's own words, cut to a line.
    const QString said = detail.simplified().left(120);
    return said.isEmpty() ? tr("The connection failed.") : tr("The connection failed: %1").arg(said);
}

// Groups of four upper-cased characters, a space between groups and a line break every 32
// characters: 64 hex digits give two lines of eight groups. When the length is not a multiple of
// four, the last group is shorter.
QString AccountWindow::groupedFingerprint(const QString& hex) {
    QString grouped;
    for (qsizetype i = 0; i < hex.size(); i += 4) {
        if (i > 0) grouped += i % 32 == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
        grouped += hex.mid(i, 4).toUpper();
    }
    return grouped;
}

QString AccountWindow::secretProblemText(const SecretResult& result) {
    switch (result.status) {
    case SecretResult::Status::Ok:
    // Nothing is reported when the password was kept or there was none to find.
    case SecretResult::Status::NotFound: return {};
    case SecretResult::Status::Unavailable:
        return tr("No password store can be reached on this desktop, so the password cannot be remembered. You "
                  "can still play: type it each time.");
    case SecretResult::Status::Refused:
        return tr("The desktop's password store refused to keep the password (it may be locked), so it is not "
                  "remembered. You can still play: type it each time.");
    }
    // Reached only for a status outside the listed cases.
    return {};
}

// Asked window-modal, so that the window's test sees it and the game's other
// windows are not held up.
void AccountWindow::askTrust(const QString& server, const QString& fingerprint) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Quorbel - Certificate"),
                                tr("This computer does not trust the certificate of %1.").arg(server),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("trustQuestion"));
    // Parented to the window and deleted when it closes, since open() returns before the answer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // The fingerprint in a typewriter face, its columns in line; the words
    // around it escaped, as everything put into it.
    QString words = tr("Its SHA-256 fingerprint is:\n\n%1\n\nTrust this one certificate for %2 only if the "
                       "server's owner gave you the same fingerprint.")
                        .toHtmlEscaped();
    words.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // The fingerprint's own line breaks become <br> as well, after the words' breaks are done.
    const QString grouped = groupedFingerprint(fingerprint).replace(QLatin1Char('\n'), QLatin1String("<br>"));
    box->setInformativeText(QStringLiteral("<p>%1</p>")
                                .arg(words.arg(QStringLiteral("<tt>%1</tt>").arg(grouped), server.toHtmlEscaped())));
    QPushButton* trust = box->addButton(tr("&Trust This Certificate"), QMessageBox::AcceptRole);
    QPushButton* refuse = box->addButton(tr("&Do Not Trust"), QMessageBox::RejectRole);
    // Refusing is both the default and the escape button, so neither Enter nor Esc trusts the
    // certificate.
    box->setDefaultButton(refuse);
    box->setEscapeButton(refuse);
    // Holds the open question; the finished handler clears it before anything else.
    trustQuestion = box;
    // server and fingerprint are captured by value, because this method returns long before the
    // answer comes.
    connect(box, &QMessageBox::finished, this, [this, box, trust, server, fingerprint] {
        trustQuestion = nullptr;
        guarded(this, [&] {
            // Any way of closing other than the trust button, such as Esc or the title bar's close
            // button, counts as a refusal.
            if (box->clickedButton() != trust) {
                say(troubleText(xmpp::Trouble::Certificate, purpose_, attemptAddress_, {}));
                return;
            }
            // Kept for this window as well, so attempt adds it to the trusted list even if the
            // store could not keep it.
            trustedHere_ << fingerprint;
            store_.use(this, [&](KeyStore& s) { TrustCertificate(s, server.toStdString(), fingerprint.toStdString()); });
            // Retries with the same purpose, reading the address and password as they stand now.
            attempt(purpose_);
        });
    });
    box->open();
}

} // namespace quorbel
