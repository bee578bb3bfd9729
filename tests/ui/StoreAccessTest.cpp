// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's access to the store: one store for the run, opened afresh
// only when the file under it changed, and the words for a missing key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KeyStore.h"
#include "Registry.h"
#include "StoreAccess.h"
#include "StoreHome.h"

namespace {

using quorbel::KeyFault;
using quorbel::KeyStore;
using quorbel::StoreAccess;

// Answers every box that opens while it lives and keeps their texts.
class Boxes {
public:
    Boxes() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(5);
    }
    std::vector<std::string> texts;

private:
    QTimer timer_;
};

TEST(StoreAccessWords, MissingKeysInTheGamesOwnWords) {
    const std::pair<KeyFault, const char*> cases[] = {
        {KeyFault::RootNotCreated, "Error Creating Registry Value:\rQuorbel"},
        {KeyFault::CurrentPlayerNotCreated, "Error Creating Registry Value:\rQuorbel - Current User"},
        {KeyFault::HighScoresNotCreated, "Error Creating Registry Value:\rQuorbel - High Scores"},
        {KeyFault::CurrentPlayerNotOpened, "Error Opening Registry Value:\rQuorbel - Current User"},
        {KeyFault::HighScoresNotOpened, "Error Opening Registry Value:\rQuorbel - HighScores"},
    };
    for (const auto& [fault, text] : cases) EXPECT_EQ(StoreAccess::faultText(fault).toStdString(), text);
}

// A key left open by one use is still open at the next: the same connection.
// A store file removed or replaced meanwhile is opened afresh, as it is now.
TEST(StoreAccessOnce, OneStoreForTheRunUntilItsFileChanges) {
    quorbel::test::StoreHome home;
    StoreAccess access;
    auto openRoot = [&] {
        return access.use(nullptr, [](KeyStore& s) { ASSERT_TRUE(s.OpenKey(quorbel::rootKeyPath, true)); });
    };
    auto sameStore = [&] {
        bool same = false;
        EXPECT_TRUE(access.use(nullptr, [&](KeyStore& s) { same = s.hasCurrentKey(); }));
        return same;
    };
    ASSERT_TRUE(openRoot());
    EXPECT_TRUE(sameStore());
    EXPECT_TRUE(sameStore());

    const auto file = KeyStore::defaultPath();
    std::filesystem::remove(file);
    EXPECT_FALSE(sameStore()) << "a removed file";
    EXPECT_TRUE(std::filesystem::exists(file)) << "the store is made again where it was";

    ASSERT_TRUE(openRoot());
    const auto moved = file.parent_path() / "moved.db";
    std::filesystem::copy_file(file, moved);
    std::filesystem::rename(moved, file);
    EXPECT_FALSE(sameStore()) << "a replaced file";
}

// A store that cannot be reached at the first use is told, and reached at a
// later use once it can be; the player is not told again.
TEST(StoreAccessOnce, StoreNotReachedAtFirstIsTriedAgain) {
    quorbel::test::StoreHome home;
    const auto config = home.path() / "config";
    std::ofstream(config) << "a plain file where the config folder goes";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    StoreAccess access;
    Boxes boxes;
    bool ran = false;
    EXPECT_FALSE(access.use(nullptr, [&](KeyStore&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(boxes.texts.size(), 1u);

    std::filesystem::remove(config);
    EXPECT_TRUE(access.use(nullptr, [&](KeyStore& s) { ran = s.file() == KeyStore::defaultPath(); }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(boxes.texts.size(), 1u);
}

} // namespace
