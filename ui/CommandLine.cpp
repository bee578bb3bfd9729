// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Language.h"

namespace quorbel {

namespace {

// This must match the context of the QT_TRANSLATE_NOOP marks below, or a translation is not found.
constexpr const char* context = "quorbel::CommandLine";

QString translated(const char* text) { return translateAlone(context, text); }

// Flushed at once because the fatal-message path ends with std::_Exit, which need not flush open
// streams.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The platform Qt will try: -platform NAME (or --platform, -platform=NAME)
// on the command line, else QT_QPA_PLATFORM; empty for Qt's default.
QString platformRequested(int argc, char** argv) {
    // The first platform option wins; a bare "-platform" as the last argument has no value and is
    // passed over, which leaves the environment to decide.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-platform" || arg == "--platform") && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
        for (const char* prefix : {"-platform=", "--platform="})
            if (arg.rfind(prefix, 0) == 0) return QString::fromLocal8Bit(arg.substr(std::strlen(prefix)));
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// This checks only whether DISPLAY is set, not whether its server answers; an unreachable one is
// left to DisplayGuard.
bool hasX() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

bool hasWayland() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    // Without WAYLAND_DISPLAY the Wayland library tries "wayland-0".
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR=/run/user/1000 this looks for /run/user/1000/wayland-0.
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

// Qt's messages while the application object is made, and the handler
// they go to afterwards.
struct Held {
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> messages;
};
// Set only between a DisplayGuard's construction and destruction; messages that arrive while it is
// null are dropped.
Held* held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& where, const QString& message) {
    // A fatal message during construction is taken as the display failing; the text names DISPLAY,
    // or WAYLAND_DISPLAY when DISPLAY is empty.
    if (type == QtFatalMsg) {
        // Qt could not open the display it was given: one plain line, no core.
        const QString display = qEnvironmentVariable("DISPLAY");
        print(stderr, QStringLiteral("quorbel: ") +
                          translated(QT_TRANSLATE_NOOP("quorbel::CommandLine",
                                                       "Quorbel cannot open its window: the display “%1” cannot be "
                                                       "reached."))
                              .arg(display.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : display) +
                          QLatin1Char('\n'));
        // Ends with status 1 at once, before Qt's own fatal handling can abort.
        std::_Exit(1);
    }
    (void)where;
    if (held) held->messages.emplace_back(type, message);
}

} // namespace

// The first help or version option anywhere decides, so "--version -h" gives Version; anything
// else, Qt's options included, gives Play.
CommandLineRequest readCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return CommandLineRequest::Help;
        if (arg == "--version") return CommandLineRequest::Version;
    }
    return CommandLineRequest::Play;
}

int answerCommandLine(CommandLineRequest request) {
    // Any request but Version, Play included, prints the usage.
    if (request == CommandLineRequest::Version) {
        print(stdout, QStringLiteral("Quorbel %1\n").arg(QStringLiteral(QUORBEL_VERSION)));
        return 0;
    }
    print(stdout, translated(QT_TRANSLATE_NOOP("quorbel::CommandLine",
                                               "Usage: quorbel [OPTION]\n"
                                               "A dice game for one to four players, people or the computer.\n"
                                               "\n"
                                               "  -h, --help     show this help and end\n"
                                               "      --version  show the version and end\n"
                                               "\n"
                                               "Without an option the game opens its window. F1 in the game shows\n"
                                               "the rules and the keys; the manual page quorbel(6) has them too.\n")));
    return 0;
}

bool toldNoDisplay(int argc, char** argv) {
    const QString platforms = platformRequested(argc, argv);
    // Qt tries each platform of a list (such as "wayland;xcb") in turn.
    bool reachable = false;
    // The part before ':' names the platform, so "xcb:foo" counts as xcb; with "wayland;xcb" and
    // only DISPLAY set, xcb makes it reachable.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) reachable = reachable || hasX();
        else if (name.startsWith(QLatin1String("wayland"))) reachable = reachable || hasWayland();
        else reachable = true; // offscreen, minimal, vnc, a framebuffer: no display to name
    }
    // When no platform is named, either an X display or a Wayland socket is enough.
    if (platforms.trimmed().isEmpty()) reachable = hasX() || hasWayland();
    if (reachable) return false;
    print(stderr, QStringLiteral("quorbel: ") +
                      translated(QT_TRANSLATE_NOOP("quorbel::CommandLine",
                                                   "Quorbel needs a display to open its window, and none is set "
                                                   "(neither DISPLAY nor WAYLAND_DISPLAY).")) +
                      QLatin1Char('\n'));
    return true;
}

// held is one global, so one guard is expected at a time; the previous handler is kept to be
// restored.
DisplayGuard::DisplayGuard() {
    held = new Held;
    held->previous = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard() {
    // The handler is restored and held cleared before the replay, so replayed messages reach the
    // previous handler instead of being queued again.
    qInstallMessageHandler(held->previous);
    Held* done = std::exchange(held, nullptr);
    for (const auto& [type, message] : done->messages) {
        // Passed on as Qt would have given them (its default format).
        switch (type) {
        // The text is passed as a "%s" argument so that a '%' in it is not read as a format
        // directive.
        case QtDebugMsg: qDebug("%s", qUtf8Printable(message)); break;
        case QtInfoMsg: qInfo("%s", qUtf8Printable(message)); break;
        case QtWarningMsg: qWarning("%s", qUtf8Printable(message)); break;
        case QtCriticalMsg: qCritical("%s", qUtf8Printable(message)); break;
        // Never queued, because holdMessage ends the program on a fatal message.
        case QtFatalMsg: break;
        }
    }
    delete done;
}

} // namespace quorbel
