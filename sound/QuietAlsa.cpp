// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietAlsa.h"

#include <mutex>

#include <dlfcn.h>

namespace quorbel {

namespace {

// libasound's error handler: same shape as snd_lib_error_handler_t.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));

} // namespace

// SDL loads libasound at run time by its soname. Loading the same library here
// first yields the one instance SDL will use, so its process-wide error handler
// can be replaced before SDL opens a device, without a build dependency on it.
// The library stays loaded for the rest of the run: the handler must outlive
// every later use by SDL (errors can come during playback too, e.g. underruns).
void quietAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] {
        void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa)
            return;
        if (void* symbol = ::dlsym(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<SetHandler>(symbol)(&ignoreAlsaError);
    });
}

} // namespace quorbel
