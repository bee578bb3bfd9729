// SPDX-License-Identifier: GPL-3.0-or-later
// Sound modules the game must refuse: built with QUORBEL_OTHER_VERSION, one
// of another interface version; without it, an older back end that has the
// back end's entry but no version entry. Making a back end of either ends
// the test program, so a module that is called, not refused, is seen.

#include <cstdlib>

#ifdef QUORBEL_OTHER_VERSION
extern "C" __attribute__((visibility("default"))) int quorbel_sound_interface_version() {
    return QUORBEL_OTHER_VERSION;
}
#endif

extern "C" __attribute__((visibility("default"))) void* quorbel_sound_back_end() { std::abort(); }
