#include "engine/audio/device_probe.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace velmora {
namespace {

/// The signature of the sound system's error handler, which prints to stderr unless it is replaced.
using SoundSystemErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                         const char* format, ...);
using SetErrorHandler = int (*)(SoundSystemErrorHandler);

void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library loads the sound system itself, later, and gets this same copy of it, which is kept loaded.
void QuietSoundSystem() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(IgnoreSoundSystemError);
    }
}

}  // namespace

void QuietDeviceProbing() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Read when the library first opens a device; zero logs nothing.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        QuietSoundSystem();
    });
}

}  // namespace velmora
