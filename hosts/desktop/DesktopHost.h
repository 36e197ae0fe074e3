#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace platform {
class Application;
}

namespace desktop {

class WindowDrawing;

// The desktop program: the game in a resizable SDL window whose size is the GL view's
// frame size, drawn with the SDL renderer (or, with "--renderer gles", the GL ES one in the
// window's GL ES 2 context), stepped at the director's frame interval in
// real time (FramePacer), with keyboard, mouse, touch and gamepad input and SDL_mixer
// sound, running the application it is given. Closing the window ends the program.
class DesktopHost {
public:
    static constexpr const char* kProgram = "zukdax";
    static constexpr const char* kHeadlessProgram = "zukdax-headless";
    static constexpr const char* kTitle = "Zuk & Dax";
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    // The whole program, given the arguments after its name: returns the exit status (0
    // after the window was closed, 1 when the asset tree is no folder, there is no display
    // or the game cannot start, 2 for arguments other than "--renderer software|gles") and
    // writes any error as one line to `err`, as it does the reason why GL ES cannot draw
    // before SDL's renderer does.
    static int main(std::span<const std::string> args, const std::string& assets, platform::Application& application,
                    std::ostream& err);

private:
    static bool run(WindowDrawing& drawing, const std::string& assets, platform::Application& application,
                    std::ostream& err);
};

}  // namespace desktop
