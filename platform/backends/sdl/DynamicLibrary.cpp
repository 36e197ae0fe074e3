/*
 * Opens a library and looks its functions up, keeping the first failure as the text that complete
 * goes by.
 */
#include "platform/backends/sdl/DynamicLibrary.h"

#include <dlfcn.h>

namespace platform {

// RTLD_NOW makes an unresolvable symbol fail here rather than at a later call.
DynamicLibrary::DynamicLibrary(const char* soname) : mHandle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!mHandle) {
        const char* error = dlerror();
        mProblem = error ? error : std::string("cannot open ") + soname;
    }
}

void* DynamicLibrary::symbol(const char* name) {
    if (!mHandle) return nullptr;
    void* found = dlsym(mHandle, name);
    if (!found && mProblem.empty()) mProblem = std::string("no function ") + name;
    return found;
}

}  // namespace platform
