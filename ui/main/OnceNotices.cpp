// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/OnceNotices.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

#include "Picture.h"

namespace quorbel {

// The insert fails for a path already told, so each picture file gives one message in the run,
// whatever error it meets later. The message waits in untold_ until tell shows it.
void OnceNotices::pictureFailed(const std::string& path, const PictureError& error) {
    if (!failedPictures_.insert(path).second) return;
    const QString file = QDir::toNativeSeparators(QString::fromStdString(path));
    QString what;
    switch (error.kind) {
    case PictureError::Kind::Unreadable:
        // Whether the file exists tells apart a picture that is there but cannot be read from one
        // that is gone.
        what = QFileInfo::exists(file) ? tr("The picture “%1” cannot be read.").arg(file)
                                       : tr("The picture “%1” is missing.").arg(file);
        break;
    case PictureError::Kind::Damaged: what = tr("The picture “%1” is damaged.").arg(file); break;
    case PictureError::Kind::TooLarge: what = tr("The picture “%1” is too large.").arg(file); break;
    }
    untold_ << what + QStringLiteral("\n\n") + tr("The game goes on without it.");
}

void OnceNotices::tell(QWidget* parent) {
    // Taken first: events handled while a box is open may add their own.
    const QStringList untold = std::exchange(untold_, {});
    // Each message gets a box of its own, and exec blocks until that box is closed before the next
    // is shown.
    for (const QString& text : untold) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorbel"), text, QMessageBox::Ok, parent);
        // Plain text, so a path holding markup characters shows as written.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace quorbel
