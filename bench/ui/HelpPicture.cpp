// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the help window and of the main window that opens it, in the
// language of LANGUAGE and at QT_SCALE_FACTOR, for looking at them:
//
//   ui_help_picture HELP.png [MAIN.png]

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

#include "GameBench.h"
#include "help/HelpWindow.h"
#include "newgame/New.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_help_picture HELP.png [MAIN.png]\n");
        return 2;
    }
    bench::setUpApplication();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit());

    quorbel::TfrmMain w(1);
    bench::whenNewGameOpens(false, [](quorbel::TfrmNew* dialog) {
        dialog->edtPlayer1->setText(QStringLiteral("Ada"));
        dialog->btnOK->click();
    });
    w.FormCreate();
    w.showCentred();
    bench::settle(500);
    if (argc > 2) {
        w.btnHelp->setFocus(Qt::TabFocusReason); // the new control, as the keyboard reaches it
        bench::settle(200);
        w.grab().save(QString::fromLocal8Bit(argv[2]));
    }
    quorbel::HelpWindow* help = quorbel::showHelp(&w);
    bench::settle(500);
    help->grab().save(QString::fromLocal8Bit(argv[1]));
    return 0;
}
