// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProsodyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace quorbel::test {

namespace {

// A port the system just gave out on the loopback address. Another process
// may take it before prosody binds it: the start is then tried again.
quint16 freePort() {
    // Binding to port 0 (left zero by `a{}`) lets the kernel choose the port, which getsockname
    // then reads back. Any failure returns 0.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    quint16 port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Stderr is merged into stdout, so `output` holds both. It returns false, with `output` untouched,
// if the program does not start within 10 s or run to its end within 30 s. It returns true only on
// a normal exit with code 0, but `output` is filled either way.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted(10000) || !p.waitForFinished(30000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The text goes in as is, inside double quotes, so it must hold no double quote or backslash to
// stay one Lua string literal.
QString lua(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

ProsodyServer::ProsodyServer(Options options) : options_(options) {
    // Each failure leaves its reason in `error_` and returns, leaving no server running.
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("certs"));
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    QString out;
    // The key is written without a passphrase (-nodes), so prosody can read it. The subjectAltName
    // names both the user host and the group-chat host, so certificate name checks can pass for
    // either.
    if (!run(QStringLiteral("openssl"),
             {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
              QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
              QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
              QStringLiteral("subjectAltName=DNS:localhost,DNS:conference.localhost"), QStringLiteral("-keyout"),
              path(QStringLiteral("key.pem")), QStringLiteral("-out"), certificateFile()},
             &out)) {
        error_ = QStringLiteral("openssl could not make a certificate: ") + out;
        return;
    }
    // Only `start` returning false, meaning prosody ran but was not seen listening, leads to
    // another try with a new port. After five such failures `error_` holds the last reason.
    for (int attempt = 0; attempt < 5 && !start(); ++attempt) {
    }
}

// The configuration is rewritten on every attempt because the port changes. Returning true means
// "stop trying": it is returned on success and also when the configuration cannot be written or
// prosody cannot be launched, each time with `error_` set.
bool ProsodyServer::start() {
    port_ = freePort();
    const QString d = dir_.path();
    QString cfg;
    cfg += QStringLiteral("-- made for one test run\n");
    cfg += QStringLiteral("pidfile = %1\n").arg(lua(path(QStringLiteral("prosody.pid"))));
    cfg += QStringLiteral("data_path = %1\n").arg(lua(path(QStringLiteral("data"))));
    cfg += QStringLiteral("certificates = %1\n").arg(lua(path(QStringLiteral("certs"))));
    cfg += QStringLiteral("log = { { levels = { min = \"info\" }, to = \"file\", filename = %1 } }\n")
               .arg(lua(path(QStringLiteral("prosody.log"))));
    // Only client connections listen, on the chosen loopback port. The other listeners are given
    // no ports, so none binds a fixed port that another test process might hold.
    cfg += QStringLiteral("interfaces = { \"127.0.0.1\" }\nc2s_ports = { %1 }\n").arg(port_);
    cfg += QStringLiteral("c2s_direct_tls_ports = {}\ns2s_ports = {}\ncomponent_ports = {}\n"
                          "http_ports = {}\nhttps_ports = {}\n");
    // The test may run as root; prosody refuses that unless told.
    cfg += QStringLiteral("run_as_root = true\ndaemonize = false\nadmins = {}\n");
    // With TLS the server demands encryption. Without it, plain SASL over an unencrypted stream
    // must be allowed explicitly, or no client could log in.
    cfg += options_.tls
               ? QStringLiteral("modules_enabled = { \"roster\", \"saslauth\", \"tls\", \"disco\", \"ping\", "
                                "\"register\", \"posix\" }\nc2s_require_encryption = true\n")
               : QStringLiteral("modules_enabled = { \"roster\", \"saslauth\", \"disco\", \"ping\", \"register\", "
                                "\"posix\" }\nc2s_require_encryption = false\nallow_unencrypted_plain_auth = true\n");
    cfg += QStringLiteral("modules_disabled = { \"s2s\" }\n");
    // With no minimum interval, a test can register several accounts in quick succession.
    cfg += QStringLiteral("allow_registration = %1\nmin_seconds_between_registrations = 0\n")
               .arg(options_.registration ? QStringLiteral("true") : QStringLiteral("false"));
    cfg += QStringLiteral("authentication = \"internal_hashed\"\nstorage = \"internal\"\n");
    cfg += QStringLiteral("ssl = { key = %1, certificate = %2 }\n")
               .arg(lua(path(QStringLiteral("key.pem"))), lua(certificateFile()));
    // Large enough that an oversized game message reaches the client,
    // which is what the tests check (the default would cut the sender off).
    cfg += QStringLiteral("c2s_stanza_size_limit = 2*1024*1024\n");
    // The component's host is the one `room()` appends and one the certificate names.
    cfg += QStringLiteral("VirtualHost \"localhost\"\nComponent \"conference.localhost\" \"muc\"\n"
                          "  restrict_room_creation = false\n");
    QFile file(path(QStringLiteral("prosody.cfg.lua")));
    // Removing the old log keeps a "Failed to open server port" line from an earlier attempt from
    // ending this attempt's wait at once.
    QFile::remove(path(QStringLiteral("prosody.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(cfg.toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write the configuration in ") + d;
        return true;
    }
    file.close();

    process_ = std::make_unique<QProcess>();
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    // It dies with the test, however the test ends.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start(QStringLiteral("prosody"),
                    {QStringLiteral("--config"), path(QStringLiteral("prosody.cfg.lua")), QStringLiteral("-F")});
    if (!process_->waitForStarted(10000)) {
        error_ = QStringLiteral("prosody cannot be started (is it installed?): ") + process_->errorString();
        process_.reset();
        return true; // no point in trying again
    }
    // This matches prosody's own log wording, and the wait below depends on it.
    const QString listening = QStringLiteral("Activated service 'c2s' on [127.0.0.1]:%1").arg(port_);
    QDeadlineTimer deadline(15000);
    // The whole log is reread on each pass. `waitForFinished(20)` serves both as a 20 ms pause and
    // as a check for an exit, so the loop gives up early when the port could not be opened or
    // prosody stopped.
    while (!deadline.hasExpired()) {
        const QString text = log();
        if (text.contains(listening)) {
            error_.clear();
            return true;
        }
        if (text.contains(QStringLiteral("Failed to open server port")) || process_->state() != QProcess::Running
            || process_->waitForFinished(20))
            break;
    }
    // The full log goes into the error to show why the server never listened.
    error_ = QStringLiteral("prosody did not listen on port %1:\n%2").arg(port_).arg(log());
    process_->kill();
    process_->waitForFinished(5000);
    process_.reset();
    return false;
}

ProsodyServer::~ProsodyServer() {
    if (!process_)
        return;
    // A moment to close the clients' streams; its orderly stop is not waited for.
    process_->terminate();
    // The server gets 100 ms after SIGTERM before SIGKILL; only the kill is waited for, at most 5
    // s.
    if (!process_->waitForFinished(100)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

bool ProsodyServer::addAccount(const QString& name, const QString& password) {
    QString out;
    // Passing the same configuration makes prosodyctl write into this server's data folder under
    // host localhost.
    const bool ok = run(QStringLiteral("prosodyctl"),
                        {QStringLiteral("--config"), path(QStringLiteral("prosody.cfg.lua")), QStringLiteral("register"),
                         name, QStringLiteral("localhost"), password},
                        &out);
    if (!ok)
        error_ = QStringLiteral("prosodyctl register %1 failed: %2").arg(name, out);
    return ok;
}

xmpp::Account ProsodyServer::account(const QString& name, const QString& password, bool trustCertificate) const {
    xmpp::Account a;
    a.jid = name + QStringLiteral("@localhost");
    a.password = password;
    a.host = QStringLiteral("127.0.0.1");
    a.port = port_;
    if (trustCertificate)
        a.caFile = certificateFile();
    return a;
}

QString ProsodyServer::certificateFile() const {
    return path(QStringLiteral("cert.pem"));
}

// The first PEM block is taken from the BEGIN line to the END line, and its base64 is joined and
// decoded to DER. The SHA-256 of that DER is returned as lower-case hex, or an empty string if the
// file cannot be read.
QString ProsodyServer::fingerprint() const {
    QFile f(certificateFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray base64;
    bool inside = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("-----BEGIN CERTIFICATE"))
            inside = true;
        else if (line.startsWith("-----END CERTIFICATE"))
            break;
        else if (inside)
            base64 += line.trimmed();
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromBase64(base64), QCryptographicHash::Sha256).toHex());
}

QString ProsodyServer::log() const {
    QFile f(path(QStringLiteral("prosody.log")));
    // A missing or unreadable log gives an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Stays 0 until prosody is started and again after a failed attempt has reset the process.
qint64 ProsodyServer::processId() const { return process_ ? process_->processId() : 0; }

} // namespace quorbel::test
