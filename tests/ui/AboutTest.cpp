// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the label opens the web address, a click beside it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include <vector>

#include "about/About.h"

namespace {

// Sends a press and then a release of the left button at `at`, given in w's own coordinates, with
// the global point mapped from it. The press reports the left button as held and the release
// reports no button held, as a real click does, so a widget that acts on release sees the button
// let go.
void click(QWidget* w, QPoint at) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Each test gets a fresh window whose open-address hook stores each URL in `opened` instead of
// opening it, so a test can count exactly which clicks reached it.
struct AboutWindow : ::testing::Test {
    std::vector<QUrl> opened;
    quorbel::TfrmAbout w{nullptr, [this](const QUrl& u) { opened.push_back(u); }};
};

TEST_F(AboutWindow, ShowsNameAddressAndVersionInView) {
    EXPECT_EQ(w.windowTitle(), "Quorbel - About");
    EXPECT_EQ(w.aboutText->text(), QStringLiteral("Quorbel\n\n" QUORBEL_WEB_ADDRESS "\n\nVersion: 0.2"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_GE(w.width(), 319);
    EXPECT_GE(w.height(), 101);
    EXPECT_TRUE(w.rect().contains(w.aboutText->geometry())); // a long address widens the window
    EXPECT_GE(w.aboutText->width(), w.aboutText->sizeHint().width());
}

TEST_F(AboutWindow, LabelClickOpensTheAddressAndStaysOpen) {
    w.show();
    click(w.aboutText, w.aboutText->rect().center());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral(QUORBEL_WEB_ADDRESS)));
    EXPECT_TRUE(w.isVisible());
}

// The point two pixels in from the bottom-left corner lies outside the label, so this click must
// close the window and leave `opened` empty.
TEST_F(AboutWindow, ClickBesideTheLabelCloses) {
    w.show();
    click(&w, {2, w.height() - 2});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(w.isVisible());
}

} // namespace
