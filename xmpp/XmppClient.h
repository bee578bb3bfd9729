// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One XMPP account's connection, for the GUI thread. The XMPP library is
// not thread-safe and its name look-ups and connects block, so one worker
// thread owns the whole connection: calls here only queue work for it, and
// everything it learns comes back as queued signals carrying plain values
// (no type of the library crosses threads). Nothing here blocks.
//
// TLS is required: a server that offers none is refused. The server's
// certificate is checked against the system's trusted certificates; one the
// system does not trust is refused unless its SHA-256 fingerprint is among
// those the player chose to trust (setTrusted), and a refused certificate
// is reported with its fingerprint so the player may choose to.
//
// Group chats (multi-user chat) carry games: a room is created by the host,
// made persistent and members-only (the players' addresses its members,
// real addresses visible to the occupants, so a message's sender is the
// account that sent it), and joined without its history. Game payloads
// travel as an element of Quorbel's own namespace in group-chat messages;
// invitations are direct invitations (a conference element) carrying a
// game payload too.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace quorbel::xmpp {

// The namespace of Quorbel's game element.
inline constexpr char gameNamespace[] = "urn:kelvora:quorbel:game";
// A game payload's limits: more is refused whole (not sent, and dropped
// without a word when it arrives).
inline constexpr int maxPayloadBytes = 16 * 1024;
inline constexpr int maxPayloadLines = 64;

struct Account {
    QString jid;      // name@domain (a resource is chosen by the client)
    QString password;
    // Where to connect; empty/0: the domain's SRV records, then the domain.
    QString host;
    quint16 port = 0;
    // Certificates to trust besides the system's (a file of PEM): tests only.
    QString caFile;
};

// Why a connection ended or was not made; the front end words it.
enum class Trouble {
    None,           // ended as asked
    Network,        // the server could not be reached, or the connection broke
    NoTls,          // the server offers no encryption
    Certificate,    // its certificate is not trusted (certificateRefused tells which)
    Authentication, // the address or the password was refused
    Conflict,       // registration: the name is taken
    NotOffered,     // registration: the server does not let accounts be made here
    Other           // `detail` says what
};

struct Certificate {
    QString domain;            // the server it was offered by
    QString fingerprintSha256; // lower-case hex, no separators
    QString subject;
    QString issuer;
    QString notBefore;
    QString notAfter;
    QString problem;           // why the system does not trust it, as the TLS library says
};

class XmppClient : public QObject {
    Q_OBJECT
public:
    explicit XmppClient(QObject* parent = nullptr);
    ~XmppClient() override; // disconnects and joins the worker

    // Fingerprints (lower-case hex SHA-256) the player trusts beyond the system's.
    void setTrusted(const QStringList& fingerprints);

    void connectTo(const Account& account);
    void disconnectFromServer();
    bool isConnected() const;
    QString boundJid() const; // the full address once connected

    // Creates the room (when it does not exist) as a members-only,
    // persistent, non-public room with `members` as its members, or joins
    // an existing one; no history is replayed.
    void joinRoom(const QString& room, const QString& nick, const QStringList& members = {});
    void leaveRoom(const QString& room);
    // A direct invitation to `room` with a game payload.
    void invite(const QString& to, const QString& room, const QByteArray& payload);
    // A group-chat message carrying a game payload (and no body: other
    // clients in the room show nothing of it). Sent once the connection is up; a payload beyond the
    // limits above is not sent.
    void sendToRoom(const QString& room, const QByteArray& payload);

signals:
    void connected(const QString& boundJid);
    // The connection ended or could not be made; `detail` in English as
    // the library or the server gave it (for a log, or an Other).
    void disconnected(quorbel::xmpp::Trouble trouble, const QString& detail);
    void certificateRefused(const quorbel::xmpp::Certificate& certificate);
    void invited(const QString& fromBareJid, const QString& room, const QByteArray& payload);
    void roomJoined(const QString& room);
    void roomFailed(const QString& room, const QString& why);
    // An occupant came or went; `realJid` is the bare account address
    // (never this account's own: roomJoined tells that). An account in the
    // room from several places counts as present until the last one leaves.
    void occupantChanged(const QString& room, const QString& realJid, bool present);
    // A game payload from the room, with the bare account address that sent
    // it (this account's own included, as the room echoes them). A payload
    // from an occupant whose address is not known, or one that is malformed
    // or too large, is dropped.
    void roomPayload(const QString& room, const QString& fromRealJid, const QByteArray& payload);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

// In-band registration of a new account on a server that offers it, over
// TLS as strict as a connection's. Reports once through `done`.
class AccountRegistration : public QObject {
    Q_OBJECT
public:
    explicit AccountRegistration(QObject* parent = nullptr);
    ~AccountRegistration() override;
    void setTrusted(const QStringList& fingerprints);
    void start(const Account& account);
signals:
    // Trouble::None: the account exists now; else why not, with the
    // server's own text in `detail` when it gives one.
    void done(quorbel::xmpp::Trouble trouble, const QString& detail);
    void certificateRefused(const quorbel::xmpp::Certificate& certificate);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace quorbel::xmpp
