// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's one-time messages: a picture file that cannot be shown,
// a sound module that cannot be used, a strategy table that cannot be had.
// Each is told once in the run, after the event that met it, in a warning
// box of its own.

#include <QCoreApplication>
#include <QStringList>

#include <set>
#include <string>

class QWidget;

namespace quorbel {

class PictureError;

class OnceNotices {
    Q_DECLARE_TR_FUNCTIONS(TfrmMain) // the window's texts, translated where they always were
public:
    // A picture file that could not be shown: told once in the run.
    void pictureFailed(const std::string& path, const PictureError& error);
    // Any other message to tell.
    void add(const QString& text) { untold_ << text; }
    // Shows the messages still to show, one box each, over `parent`.
    void tell(QWidget* parent);

private:
    std::set<std::string> failedPictures_; // every picture file told this run
    QStringList untold_;                   // the messages still to show
};

} // namespace quorbel
