// SPDX-License-Identifier: GPL-3.0-or-later
// make_assets ROOT: rewrites the game's pictures and sounds under ROOT
// (normally the repository's assets/ folder). Every file is generated here;
// the output depends only on this code and the fonts installed.
#include "Pictures.h"
#include "Sounds.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_assets ASSETS_FOLDER\n");
        return 2;
    }
    try {
        QStringList written = art::makePictures(args[1]);
        written += sfx::makeSounds(args[1]);
        for (const QString& path : written) std::printf("wrote %s\n", qPrintable(path));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
