// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "PictureParts.h"

#include "Painting.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <random>

namespace art {

namespace {

// Returns the path unchanged so the call can initialise a const; a writer that later cannot create
// its file throws.
QString ensureDir(const QString& path) {
    QDir().mkpath(path);
    return path;
}

// Truncate replaces any earlier file. Entries are file names relative to the folder holding
// design.qrc, served under the /design prefix.
void writeQrc(const QString& dir, const QStringList& files) {
    QFile file(dir + QStringLiteral("/design.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write design.qrc");
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/design\">\n";
    // Bitmaps are stored as they are: compressing them would load a
    // decompressor into the game's start-up for a few hundred bytes.
    for (const QString& f : files)
        out << (f.endsWith(QLatin1String(".bmp")) ? "    <file compression-algorithm=\"none\">" : "    <file>") << f
            << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
}

}  // namespace

using namespace pictures;


QStringList makePictures(const QString& root) {
    QStringList written;
    const QString images = ensureDir(root + QStringLiteral("/Images"));
    const QString design = ensureDir(root + QStringLiteral("/design"));
    // A path is noted only after its save has returned; a writer that throws stops the run before
    // its path is added.
    auto note = [&](const QString& path) { written << path; };

    for (int face = 1; face <= 6; ++face) {
        const QString path = images + QStringLiteral("/Dice%1.jpg").arg(face);
        saveJpeg(diceFace(face), path);
        note(path);
    }
    saveJpeg(rollIdle(), images + QStringLiteral("/DiceRoll.jpg"));
    note(images + QStringLiteral("/DiceRoll.jpg"));
    saveJpeg(rollMoving(), images + QStringLiteral("/DiceRoll2.jpg"));
    note(images + QStringLiteral("/DiceRoll2.jpg"));
    // The sound glyph is rendered once and written twice, as Sound.bmp and as design/Speaker.bmp.
    const QImage sound = soundGlyph();
    saveBmp24(sound, images + QStringLiteral("/Sound.bmp"));
    saveBmp24(muteGlyph(), images + QStringLiteral("/Mute.bmp"));
    note(images + QStringLiteral("/Sound.bmp"));
    note(images + QStringLiteral("/Mute.bmp"));

    saveJpeg(banner(), design + QStringLiteral("/Banner.jpg"));
    saveJpeg(celebration(), design + QStringLiteral("/Celebration.jpg"));
    saveBmp24(trophyGlyph(), design + QStringLiteral("/Trophy.bmp"));
    saveBmp24(sound, design + QStringLiteral("/Speaker.bmp"));
    saveBmp24(infoGlyph(), design + QStringLiteral("/Info.bmp"));
    savePng(icon(128), design + QStringLiteral("/Icon-128.png"));
    savePng(icon(256), design + QStringLiteral("/Icon-256.png"));
    // This one list drives both the written paths and the qrc entries. A new design picture needs
    // a name here as well as its save call, or it stays out of the resource file.
    const QStringList designFiles{QStringLiteral("Banner.jpg"),   QStringLiteral("Celebration.jpg"), QStringLiteral("Trophy.bmp"),
                                  QStringLiteral("Speaker.bmp"),  QStringLiteral("Info.bmp"),        QStringLiteral("Icon-128.png"),
                                  QStringLiteral("Icon-256.png")};
    for (const QString& f : designFiles) note(design + QLatin1Char('/') + f);
    writeQrc(design, designFiles);
    // The qrc file itself is not one of its own entries.
    note(design + QStringLiteral("/design.qrc"));
    return written;
}

}  // namespace art
