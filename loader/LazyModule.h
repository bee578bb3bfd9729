// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared module (a dlopen'ed library such as quorbel-sound.so) loaded when
// it is first used rather than at program start, so that neither the module
// nor the libraries it pulls in cost anything before the first window is
// painted. Loading may begin early on a thread of its own (startLoading), so
// that the first use does not wait for it; the first use otherwise loads it
// there and then. A module that is missing or cannot be loaded is not an
// error here: its symbols are null and error() tells why, and the caller
// decides what that means (silence for sound, a message for a window).
//
// A loaded module stays loaded for the rest of the run: libraries such as
// SDL leave threads and handlers behind that must not lose their code.
//
// Thread-safe: any thread may call any member.

#include <mutex>
#include <string>
#include <thread>

namespace quorbel {

class LazyModule {
public:
    // `path`: the module's file, usually one beside the program.
    explicit LazyModule(std::string path);
    // Waits for a background load still under way.
    ~LazyModule();
    LazyModule(const LazyModule&) = delete;
    LazyModule& operator=(const LazyModule&) = delete;

    // Begins loading on a thread of its own and returns at once. Does
    // nothing once loading has begun or ended.
    void startLoading();

    // The address of the module's symbol `name`, loading the module first
    // (or waiting for the background load) at the first call; null when the
    // module or the symbol is missing.
    void* symbol(const char* name);

    // The symbol as a pointer to a function of type `Function`.
    template <typename Function> Function* function(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

    // True once the module has been loaded (loading it now if need be).
    bool available();

    // Why the module could not be loaded or a symbol was missing (the
    // dynamic loader's words); empty while nothing failed.
    std::string error() const;

    const std::string& path() const { return path_; }

private:
    void load(); // under mutex_

    const std::string path_;
    mutable std::mutex mutex_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string error_;
    std::once_flag started_;
    std::thread loader_;
};

} // namespace quorbel
