#pragma once

#include <string>

namespace platform {

// The page canvas's WebGL context, made current through the browser's EGL, which the GL ES
// renderer asks for. The renderer draws from buffer objects alone, as WebGL requires, so no
// emulation of GL ES 2's arrays in memory is linked, and a restored context needs nothing
// made again here.
class WebGlContext {
public:
    // False, with the reason in `error` (one line), when the browser has no WebGL for it.
    static bool makeCurrent(std::string& error);
};

}  // namespace platform
