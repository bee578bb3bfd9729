// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the help window and of the main window that opens it, in the
// language of LANGUAGE and at QT_SCALE_FACTOR, for looking at them:
//
//   ui_help_picture HELP.png [MAIN.png]

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "Language.h"
#include "main/Main.h"
#include "newgame/New.h"
#include "help/HelpWindow.h"

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_help_picture HELP.png [MAIN.png]\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit());

    quorbel::TfrmMain w(1);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget())) {
            answer.stop();
            dialog->edtPlayer1->setText(QStringLiteral("Ada"));
            dialog->btnOK->click();
        }
    });
    answer.start(5);
    w.FormCreate();
    w.showCentred();
    settle(500);
    if (argc > 2) {
        w.btnHelp->setFocus(Qt::TabFocusReason); // the new control, as the keyboard reaches it
        settle(200);
        w.grab().save(QString::fromLocal8Bit(argv[2]));
    }
    quorbel::HelpWindow* help = quorbel::showHelp(&w);
    settle(500);
    help->grab().save(QString::fromLocal8Bit(argv[1]));
    return 0;
}
