#pragma once

#include <memory>
#include <string>

namespace platform {

// A GL ES 2 context of its own with no window, current on the calling thread while it lives:
// on Mesa's surfaceless platform when it has one, else on a one-pixel pbuffer. Drawing goes
// to a framebuffer object (GlesOffscreenTarget).
class EglContext {
public:
    // nullptr, with the reason in `error` (one line), when no display or context can be made.
    static std::unique_ptr<EglContext> create(std::string& error);
    // Whether any GL ES context is current on this thread (a phone's GL surface, say).
    static bool anyCurrent();
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

private:
    struct Handles;
    explicit EglContext(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> mHandles;
};

}  // namespace platform
