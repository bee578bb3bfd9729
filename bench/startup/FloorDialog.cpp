// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the New Game dialog's contents (the
// banner, the player group with its radio buttons, caption and fields, the
// Start button and the version) in plain Qt, with the same style, faces and
// sizes, and nothing else: no store, no translations, no game. What the game
// spends before its first paint beyond this program's is its own overhead.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

namespace {

QFont face(const char* family, int pixels, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Quorbel - New Game"));
    dialog.setFont(face("Tahoma", 11));
    dialog.setFixedSize(749, 528);

    auto* banner = new QLabel(&dialog);
    banner->setGeometry(0, 0, 750, 285);
    const qreal dpr = dialog.devicePixelRatioF();
    QPixmap picture = QPixmap(QStringLiteral(":/design/Banner.jpg"))
                          .scaled(banner->size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(dpr);
    banner->setPixmap(picture);

    auto* group = new QGroupBox(QStringLiteral(" Player "), &dialog);
    group->setGeometry(80, 312, 441, 177);
    group->setFont(face("Arial", 13, true));
    auto* solo = new QRadioButton(QStringLiteral("Play Solo"), group);
    solo->setGeometry(45, 40, 97, 17);
    solo->setChecked(true);
    auto* caption = new QLabel(QStringLiteral("Player 1"), group);
    caption->setFont(face("Arial", 13));
    caption->move(181, 40);
    auto* name = new QLineEdit(QStringLiteral("Bench"), group);
    name->setGeometry(173, 62, 241, 27);
    name->setFont(face("Arial", 16, true));
    auto* friendOption = new QRadioButton(QStringLiteral("With Friend (coming soon)"), group);
    friendOption->setGeometry(45, 119, 196, 17);
    friendOption->setEnabled(false);
    auto* second = new QLineEdit(group);
    second->setGeometry(173, 127, 241, 27);
    second->hide();

    auto* start = new QPushButton(QStringLiteral("Start"), &dialog);
    start->setGeometry(569, 335, 137, 33);
    start->setFont(face("Arial", 13, true));
    start->setDefault(true);
    auto* version = new QLabel(QStringLiteral("Version: 0.2"), &dialog);
    version->setFont(face("Tahoma", 11));
    version->move(684, 510);

    name->setFocus();
    return dialog.exec();
}
