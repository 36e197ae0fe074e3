#pragma once

#include <string>

namespace platform {

// The page canvas's WebGL context, made current through the browser's EGL, which the GL ES
// renderer asks for; the client-side arrays of GL ES 2 are emulated on it.
class WebGlContext {
public:
    // False, with the reason in `error` (one line), when the browser has no WebGL for it.
    static bool makeCurrent(std::string& error);
    // The browser gave a lost context back: the emulation's own buffers and extensions are
    // made again in it, before the renderer builds its own.
    static void restored();
};

}  // namespace platform
