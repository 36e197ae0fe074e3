#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Application;
}

namespace web {

// The page's program: the game on the page's canvas, drawn by the GL ES renderer on WebGL
// (through the browser's EGL), stepped on the browser's animation frames by the real time
// between them, with the page's input, Web Audio sound and the page as the Java side
// (web/bridges.js). The canvas's drawing buffer is the GL view's frame; when the page
// changes its size (a rotation, a resize) the view and the renderer follow at the next
// frame, the game shown whole in it. When the browser takes the WebGL context away the game
// stands still, and when it gives it back everything is drawn anew and the game goes on.
// When the game ends the application its sound stops and the page is told (it offers a new
// start). What it watches of the game goes into a report like the headless host's.
class WebHost {
public:
    static constexpr const char* kCanvas = "#canvas";
    static constexpr const char* kAssets = "/assets";

    // The resource set the launch will choose for a canvas of this size, read from the
    // asset tree the page has put under kAssets (every set's "res.cfg" is enough). Leaves
    // no selection behind.
    static std::string resourceSetFor(platform::Size canvas);

    // Starts the game in the language of `language` (0 English to 6 Russian) on the
    // canvas, played by the headless host's bot when `autoplay` (as --autoplay does); false,
    // with the reason in `error`, when there is no WebGL or it did not launch.
    static bool start(platform::Size canvas, int language, bool autoplay, std::string& error);
    // The running host, or nullptr before the start.
    static WebHost* running();

    // The report so far, as the headless host writes it (JSON).
    std::string reportJson() const;
    void frame();
    void contextLost();
    void contextRestored();

    ~WebHost();

private:
    struct Parts;
    WebHost();

    std::unique_ptr<Parts> mParts;
};

}  // namespace web
