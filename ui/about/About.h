// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the game's name, the maker's web address and the version.
// A click on the text opens the address in the web browser and leaves the
// window open; a click anywhere else in the window closes it.

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

namespace quorbel {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // `openUrl` hands an address to the desktop's browser; its outcome is not
    // looked at. Tests pass a recorder.
    explicit TfrmAbout(QWidget* parent, std::function<void(const QUrl&)> openUrl = openInBrowser);

    QLabel* aboutText;

    // The maker's web address, a build setting.
    static QString webAddress();
    static void openInBrowser(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormClick();
    void Label1Click();

    std::function<void(const QUrl&)> openUrl_;
    bool pressed_ = false;
};

} // namespace quorbel
