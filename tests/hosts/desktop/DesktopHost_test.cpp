#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/demo/DemoApplication.h"
#include "hosts/desktop/DesktopHost.h"

namespace {

using desktop::DesktopHost;

// Sets an environment variable for one test, or unsets it, and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* mName;
    std::optional<std::string> mOld;
};

int runHost(const std::vector<std::string>& args, std::string& err) {
    std::ostringstream out;
    demo::DemoApplication application;
    const int status = DesktopHost::main(args, ZUKDAX_ASSETS, application, out);
    err = out.str();
    return status;
}

TEST(DesktopHostTest, WithoutADisplayItSaysSoInOneLineAndPointsAtTheHeadlessHost) {
    struct Case {
        const char* name;
        const char* driverVariable;  // SDL_VIDEODRIVER
        const char* driverHint;      // the same asked for in code, not by the user
    };
    // SDL's dummy driver opens a window nobody sees: only a user who names it gets it.
    for (const Case& c :
         {Case{"no driver works", "no-such-driver", nullptr}, Case{"only the dummy driver", nullptr, "dummy"}}) {
        SCOPED_TRACE(c.name);
        ScopedEnv variable("SDL_VIDEODRIVER", c.driverVariable);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driverHint);
        std::string err;
        EXPECT_EQ(runHost({}, err), 1);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EXPECT_EQ(err.rfind("zukdax: no display to open a window on (", 0), 0u) << err;
        EXPECT_NE(err.find("; zukdax-headless runs the game without one\n"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL is left as it was found";
    }
}

TEST(DesktopHostTest, ArgumentsAreRefused) {
    std::string err;
    EXPECT_EQ(runHost({"--fullscreen"}, err), 2);
    EXPECT_EQ(err, "zukdax: takes only --renderer software|gles, got --fullscreen\n");
    err.clear();
    EXPECT_EQ(runHost({"--renderer", "vulkan"}, err), 2);
    EXPECT_EQ(err, "zukdax: takes only --renderer software|gles, got --renderer vulkan\n");
}

TEST(DesktopHostTest, AnAssetTreeThatIsNotThereEndsItAtStart) {
    // Before any window is asked for (with no video driver, a window would be refused with
    // another line).
    ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    std::ostringstream err;
    demo::DemoApplication application;
    EXPECT_EQ(DesktopHost::main({}, "/no/such/tree", application, err), 1);
    EXPECT_EQ(err.str(), "zukdax: no asset folder at /no/such/tree\n");
}

// The quit SDL sends when the window is closed, pushed as soon as the window's event queue
// takes it and the demo has had time to run.
Uint32 pushQuit(Uint32 interval, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_PushEvent(&quit) == 1 ? 0 : interval;
}

TEST(DesktopHostTest, RunsTheDemoInAWindowUntilTheWindowIsClosed) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    const SDL_TimerID timer = SDL_AddTimer(300, pushQuit, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    std::string err;
    EXPECT_EQ(runHost({}, err), 0);
    EXPECT_EQ(err, "");
    SDL_RemoveTimer(timer);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "every subsystem the host started is stopped";
}

// SDL's dummy video driver makes no GL context: the window is drawn by SDL's renderer, and
// one line says why.
TEST(DesktopHostTest, AGlesWindowThatCannotBeMadeIsOneLineAndSdlsRenderer) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    const SDL_TimerID timer = SDL_AddTimer(300, pushQuit, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    std::string err;
    EXPECT_EQ(runHost({"--renderer", "gles"}, err), 0);
    EXPECT_EQ(err.rfind("zukdax: cannot draw with GL ES (", 0), 0u) << err;
    EXPECT_NE(err.find("): drawing with SDL's renderer\n"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";
    SDL_RemoveTimer(timer);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "every subsystem the host started is stopped";
}

}  // namespace
