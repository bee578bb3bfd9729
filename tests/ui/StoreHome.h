// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh config (and data) folder for one test, holding a store as the first start of
// the game leaves it; removed again when the test ends.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "KeyStore.h"
#include "Registry.h"

namespace quorbel::test {

class StoreHome {
public:
    StoreHome() {
        std::random_device seed;
        home_ = std::filesystem::temp_directory_path() / ("quorbel-ui-" + std::to_string(seed()));
        std::filesystem::create_directories(home_);
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1); // the history's
        KeyStore store(KeyStore::defaultPath());
        if (CreateRegistryKeys(store)) throw std::runtime_error("the test store could not be set up");
    }
    ~StoreHome() {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
    StoreHome(const StoreHome&) = delete;
    StoreHome& operator=(const StoreHome&) = delete;

    const std::filesystem::path& path() const { return home_; }

private:
    std::filesystem::path home_;
};

} // namespace quorbel::test
