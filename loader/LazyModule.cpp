// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyModule.h"

#include <dlfcn.h>

#include <utility>

namespace quorbel {

LazyModule::LazyModule(std::string path) : path_(std::move(path)) {}

LazyModule::~LazyModule() {
    // The background load's thread uses this object, so the destructor waits for it to end. A
    // module whose loading never started has no joinable thread, so nothing waits.
    if (loader_.joinable()) loader_.join();
}

void LazyModule::startLoading() {
    // call_once makes a second call, or one racing with the first, start no second thread.
    std::call_once(started_, [this] {
        loader_ = std::thread([this] {
            // The load holds the mutex throughout, so symbol() or available() called meanwhile
            // waits for it rather than loading a second time.
            const std::lock_guard lock(mutex_);
            load();
        });
    });
}

void LazyModule::load() {
    // A failed load is final: later calls return here, keeping the first error and never calling
    // dlopen again.
    if (tried_) return;
    tried_ = true;
    // Its own symbols stay its own: two modules may use the same names.
    handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : path_ + ": cannot be loaded";
    }
}

void* LazyModule::symbol(const char* name) {
    const std::lock_guard lock(mutex_);
    load();
    if (!handle_) return nullptr;
    ::dlerror();
    // dlerror was cleared just before, so a message read after a null dlsym belongs to this lookup
    // and not to an earlier failure.
    void* address = ::dlsym(handle_, name);
    if (!address) {
        const char* why = ::dlerror();
        // A missing symbol overwrites error_, so error() then tells of the latest lookup that
        // failed.
        error_ = why ? why : path_ + ": no symbol " + name;
    }
    return address;
}

bool LazyModule::available() {
    const std::lock_guard lock(mutex_);
    load();
    return handle_ != nullptr;
}

std::string LazyModule::error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

} // namespace quorbel
