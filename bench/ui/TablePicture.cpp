// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the screen with the main window in play, for looking at the
// table at the design's size and grown: after a roll with a die held, the
// keyboard's outline on the card and a hint shown. In the language of
// LANGUAGE and at QT_SCALE_FACTOR.
//
//   ui_table_picture OUT.png [players] [max | WIDTHxHEIGHT]
//
// players: 1 (solo, the default) to 6, the second a computer; "max"
// maximizes the window (or, without a window manager, gives it the screen);
// a size resizes it.

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Language.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "newgame/New.h"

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
        std::fprintf(stderr, "usage: ui_table_picture OUT.png [players] [max]\n");
        return 2;
    }
    const int players = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 6) : 1;
    const bool max = argc > 3 && std::strcmp(argv[3], "max") == 0;
    QSize size;
    if (argc > 3 && !max) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "dummy");

    quorbel::TfrmMain w(3);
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
    settle(300);
    if (players > 1) {
        static const char* const names[] = {"Ada", "Robo", "Lena", "Maximilian Sebastian", "Ola", "Zoe"};
        std::vector<quorbel::Seat> seats;
        for (int i = 0; i < players; ++i)
            seats.push_back({names[i], i == 1 ? quorbel::PlayerKind::Casual
                                    : i == 3 ? quorbel::PlayerKind::Strong : quorbel::PlayerKind::Person});
        w.game().players = seats;
        QTimer close;
        QObject::connect(&close, &QTimer::timeout, [] {
            if (auto* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        close.start(5);
        w.game().NewGame();
        close.stop();
        settle(200);
    }
    if (max) {
        w.showMaximized();
        settle(600);
        if (w.size() == w.minimumSize()) { // no window manager: the whole screen
            w.setGeometry(w.screen()->availableGeometry());
            settle(300);
        }
    }
    if (size.isValid()) {
        w.resize(size);
        settle(300);
    }
    w.imgDiceRoll->onClick();
    settle(1500);
    w.spdDice[1]->click();
    w.btnHint->click();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w.Button1, &down);
    settle(600);
    w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]));
    std::printf("%dx%d\n", w.width(), w.height());
    std::_Exit(0);
}
