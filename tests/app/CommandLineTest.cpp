// SPDX-License-Identifier: GPL-3.0-or-later
// The built program run as a player runs it from a terminal: --help and
// --version answer without a window, with or without a display, and a
// game without a display says so in one line and ends with status 1
// (never Qt's abort).

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one run of the program gave. When the run times out, `run` returns this untouched, so
// status stays -1 and crashed stays false; -1 matches neither expected status (0 or 1), so a hang
// fails both tests.
struct Outcome {
    int status = -1;
    bool crashed = false;
    QString out, err;
};

// The program with `arguments`, in an environment without any display but
// what `extra` sets.
Outcome run(const QStringList& arguments, const QStringList& extra) {
    // Static, so every run in this test program shares one directory, created on first use.
    // Pointing XDG_RUNTIME_DIR at it keeps a client from finding the session's own runtime
    // directory.
    static QTemporaryDir runtime; // no Wayland socket in it
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The display variables go so the program sees no display unless a case adds one. The language
    // variables go so untranslated English is the default and only `extra` picks a translation.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Each `extra` entry splits at its first '=': "DISPLAY=:987" sets DISPLAY to ":987", and
    // section(…, 1) keeps any later '=' in the value. Applied after the removals, so an entry can
    // bring back a removed variable.
    for (const QString& pair : extra) env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUORBEL_PROGRAM), arguments);
    Outcome r;
    // A program that waits too long, for example on a display, is killed after 20 s.
    if (!p.waitForFinished(20000)) {
        p.kill();
        // Waits again after kill so the QProcess is not destroyed while its child still runs.
        p.waitForFinished();
        return r;
    }
    // An abort ends as CrashExit. The exit code is not meaningful then, so tests check `crashed`
    // first.
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every case must exit 0 without crashing, print nothing on stderr, and start stdout with the
// given line. The DISPLAY=:987 case names a display nobody serves, so trying to reach it would
// fail the run. The French line has a no-break space before its colon.
TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow) {
    const struct {
        const char* what;
        QStringList arguments, env;
        const char* begins;
    } cases[] = {
        {"--help without a display", {QStringLiteral("--help")}, {}, "Usage: quorbel [OPTION]\n"},
        {"-h", {QStringLiteral("-h")}, {}, "Usage: quorbel [OPTION]\n"},
        {"--help with a display it never opens", {QStringLiteral("--help")}, {QStringLiteral("DISPLAY=:987")},
         "Usage: quorbel [OPTION]\n"},
        {"--help in German", {QStringLiteral("--help")}, {QStringLiteral("LANGUAGE=de")}, "Aufruf: quorbel [OPTION]\n"},
        {"--help in French", {QStringLiteral("--help")}, {QStringLiteral("LANGUAGE=fr")},
         "Utilisation\u00a0: quorbel [OPTION]\n"},
        {"--version", {QStringLiteral("--version")}, {}, "Quorbel " QUORBEL_VERSION "\n"},
        {"--version after another argument", {QStringLiteral("-style"), QStringLiteral("Fusion"),
                                               QStringLiteral("--version")}, {}, "Quorbel " QUORBEL_VERSION "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(c.arguments, c.env);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(c.begins))) << r.out.toStdString();
        EXPECT_EQ(r.err.toStdString(), "");
    }
    // The help text must also list --version.
    EXPECT_TRUE(run({QStringLiteral("--help")}, {}).out.contains(QStringLiteral("--version")));
}

// With no arguments the program must exit 1 with nothing on stdout. stderr must start with
// "quorbel: " and have exactly one '\n', which is its last character, so the message is one line.
// It must also contain the case's fragment, quoted in the locale's own marks.
TEST(CommandLine, WithoutADisplayTheGameSaysSoInOneLine) {
    const struct {
        const char* what;
        QStringList env;
        const char* says;
    } cases[] = {
        {"nothing set", {}, "none is set"},
        {"X asked for, no DISPLAY", {QStringLiteral("QT_QPA_PLATFORM=xcb")}, "none is set"},
        {"Wayland asked for, no socket", {QStringLiteral("QT_QPA_PLATFORM=wayland")}, "none is set"},
        {"a DISPLAY nobody serves", {QStringLiteral("DISPLAY=:987")}, "“:987” cannot be reached"},
        {"a DISPLAY nobody serves, in German", {QStringLiteral("DISPLAY=:987"), QStringLiteral("LANGUAGE=de")},
         "„:987“"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run({}, c.env);
        EXPECT_FALSE(r.crashed) << "Qt's abort, not a plain line";
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out.toStdString(), "");
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("quorbel: "))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
}

} // namespace

// The application object exists for the whole test run and is created before gtest reads its own
// flags.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
