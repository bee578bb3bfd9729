// SPDX-License-Identifier: GPL-3.0-or-later
// The lazy module loader: nothing is loaded until asked, a background load
// serves the first use, and a missing module or symbol is null with a reason.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LazyModule.h"

namespace quorbel {
namespace {

using Answer = int();

bool mapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0)
            return true;
    return false;
}

// Each test loads its own copy, so no other test has mapped it already.
std::string copyOfTestModule(const char* name) {
    const std::string copy = testing::TempDir() + name;
    std::ifstream from(QUORBEL_TEST_MODULE, std::ios::binary);
    std::ofstream(copy, std::ios::binary) << from.rdbuf();
    return copy;
}

TEST(LazyModule, LoadsNothingUntilAskedThenAtTheFirstUse) {
    const std::string path = copyOfTestModule("first-use.so");
    LazyModule module(path);
    EXPECT_FALSE(mapped(path));
    auto* answer = module.function<Answer>("quorbel_test_answer");
    ASSERT_NE(answer, nullptr) << module.error();
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(mapped(path));
    EXPECT_TRUE(module.available());
    EXPECT_EQ(module.error(), "");
}

TEST(LazyModule, BackgroundLoadServesEveryThreadsFirstUse) {
    const std::string path = copyOfTestModule("background.so");
    LazyModule module(path);
    module.startLoading();
    module.startLoading(); // once only
    std::vector<std::thread> users;
    std::vector<int> answers(4, 0);
    for (std::size_t i = 0; i < answers.size(); ++i)
        users.emplace_back([&, i] {
            if (auto* answer = module.function<Answer>("quorbel_test_answer")) answers[i] = answer();
        });
    for (auto& t : users) t.join();
    EXPECT_EQ(answers, std::vector<int>(4, 42));
    EXPECT_TRUE(mapped(path));
}

TEST(LazyModule, MissingModuleOrSymbolIsNullWithItsReason) {
    LazyModule missing(testing::TempDir() + "no-such-module.so");
    missing.startLoading();
    EXPECT_EQ(missing.symbol("quorbel_test_answer"), nullptr);
    EXPECT_FALSE(missing.available());
    EXPECT_NE(missing.error().find("no-such-module.so"), std::string::npos) << missing.error();

    LazyModule module(QUORBEL_TEST_MODULE);
    EXPECT_EQ(module.symbol("quorbel_no_such_symbol"), nullptr);
    EXPECT_TRUE(module.available());
    EXPECT_NE(module.error().find("quorbel_no_such_symbol"), std::string::npos) << module.error();
}

} // namespace
} // namespace quorbel
