/*
 * Pushes hand-made SDL events through SDL's queue and compares, as text, what the key and touch
 * delegates and the application hear of them. The fixture registers one log with the shared key
 * and touch dispatchers and builds the input object on the shared view. A test sends a batch,
 * which is queued whole and then polled once, and takes the log; taking empties it, so a check
 * covers only what was sent since the last one. Tests that check positions set the view first,
 * because the expected coordinates depend on its frame and design size.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/backends/sdl/SdlInput.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/KeyDelegate.h"
#include "platform/scene/KeyDispatcher.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDelegate.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

// Writes down every key and touch the platform hands out, in a compact text form.
struct InputLog : KeyDelegate, TouchDelegate {
    // An entry reads code/state, where state 0 is the press and 1 the release: "19/0 19/1" is one
    // full stroke.
    void keyClicked(int keyCode, int state) override { add(std::to_string(keyCode) + "/" + std::to_string(state)); }
    void keyBackClicked() override { add("back"); }
    void keyMenuClicked() override { add("menu"); }

    // The comma operator logs the touch first and then yields true as the answer.
    bool touchBegan(Touch* touch) override { return addTouch("began", touch), true; }
    void touchMoved(Touch* touch) override { addTouch("moved", touch); }
    void touchEnded(Touch* touch) override { addTouch("ended", touch); }
    void touchCancelled(Touch* touch) override { addTouch("cancelled", touch); }
    bool wheelScrolled(Vec2 at, float notches) override {
        // The casts cut towards zero, so a fraction of a point or of a notch does not show in the
        // log.
        add("wheel(" + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + "," + std::to_string(int(notches)) +
            ")");
        return true;
    }

    // The space goes in only between entries, so expected strings have none at either end.
    void add(const std::string& entry) { text += (text.empty() ? "" : " ") + entry; }
    void addTouch(const char* phase, Touch* touch) {
        const Vec2 at = touch->getLocation();
        add(std::string(phase) + "#" + std::to_string(touch->getId()) + "(" + std::to_string(int(at.x)) + "," +
            std::to_string(int(at.y)) + ")");
    }
    std::string take() { return std::exchange(text, {}); }

    std::string text;
};

// Counts the application's callbacks. The tests only construct one as a local variable and never
// hand it to the input object, so the counts they expect rest on the platform finding it by
// itself.
struct CountingApplication : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    void WindowsFocusChanged() override { ++focusChanges; }
    int background = 0;
    int foreground = 0;
    int focusChanges = 0;
};

// A non-zero `repeat` marks a press that the system makes by itself while the key is held down.
// The state is set to agree with the type, as in SDL's own events.
SDL_Event keyEvent(Uint32 type, SDL_Keycode symbol, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = symbol;
    return event;
}

// The default pad number is the one that the removal event in the repeat test names; the two must
// stay the same for that test to mean anything.
SDL_Event buttonEvent(Uint32 type, SDL_GameControllerButton button, SDL_JoystickID pad = 3) {
    SDL_Event event{};
    event.cbutton.type = type;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// `mouse` is the number of the device that sent the event; SDL_TOUCH_MOUSEID there marks a mouse
// event that SDL made from a finger.
SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
        // In order: type, time, window, mouse, held buttons, position, relative movement. The held
        // buttons stay 0 even in a drag, so whether a touch is in progress must be known from the
        // button events before it.
        event.motion = {type, 0, 0, mouse, 0, x, y, 0, 0};
    } else {
        event.button.type = type;
        event.button.which = mouse;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event wheelEvent(float notches, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    // SDL gives whole notches in y and the exact number in preciseY; the cast cuts, so 0.5 would
    // give 0 and 0.5.
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = direction;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

// x and y are fractions of the window's size measured from its top left, as SDL reports fingers,
// not pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// For a size change data1 and data2 are the new width and height; for the other events sent here
// they stay 0.
SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class SdlInputTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Set before SDL is started, so that its video, should it start, needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Director::shared().getKeyDispatcher().addDelegate(&log);
        Director::shared().getTouchDispatcher().addTargetedDelegate(&log, 0, false);
        // Built last, when SDL's events are running and the log is already registered.
        input = std::make_unique<SdlInput>(GLView::shared());
    }
    void TearDown() override {
        // The reverse of SetUp: the input object goes while SDL's events are still running.
        input.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        HeadlessTest::TearDown();
    }

    // Through SDL's own queue, as the desktop host's loop takes them.
    void send(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent returns 1 only for an event really queued, 0 if a filter dropped it and a
        // negative number on an error. A failed ASSERT leaves this function only, so the poll is
        // skipped but the calling test goes on.
        for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        input->pollEvents();
    }

    // What a press and release of each is heard as: codes, "back", "menu", and "pause" for
    // the application's focus change.
    template <class Source, class Send>
    void expectHeard(std::initializer_list<std::pair<Source, const char*>> cases, Send pressAndRelease) {
        // One application lives through the whole table, so each row counts from the number of
        // focus changes before it.
        CountingApplication app;
        for (const auto& [source, heard] : cases) {
            SCOPED_TRACE(heard);
            const int focusChanges = app.focusChanges;
            pressAndRelease(source);
            std::string got = log.take();
            // Pauses are appended after whatever keys were logged, so their order among key codes
            // is not shown; no row here has both. A pause on the press and another on the release
            // would read "pause pause" and fail the row.
            for (int i = focusChanges; i < app.focusChanges; ++i) got += got.empty() ? "pause" : " pause";
            EXPECT_EQ(got, heard);
        }
    }

    InputLog log;
    std::unique_ptr<SdlInput> input;
};

// Each row sends the press and the release in one batch. An empty expectation, as for SDLK_a,
// means that an unassigned key must be heard by nobody.
TEST_F(SdlInputTest, KeysArriveAsAndroidCodesPressedThenReleasedBackAndMenuOnPressOnly) {
    // The pause keys send no code: 104 and 105 would end the program on the main menu and
    // leave a pop-up, so they pause the way a focus change does (a run only); the handset
    // codes are on F2 and F3.
    expectHeard<SDL_Keycode>({{SDLK_UP, "19/0 19/1"},        {SDLK_DOWN, "20/0 20/1"},   {SDLK_LEFT, "21/0 21/1"},
                              {SDLK_RIGHT, "22/0 22/1"},     {SDLK_RETURN, "51/0 51/1"}, {SDLK_KP_ENTER, "51/0 51/1"},
                              {SDLK_SPACE, "99/0 99/1"},     {SDLK_p, "pause"},          {SDLK_PAUSE, "pause"},
                              {SDLK_F2, "104/0 104/1"},      {SDLK_F3, "105/0 105/1"},   {SDLK_ESCAPE, "back"},
                              {SDLK_BACKSPACE, "back"},      {SDLK_m, "menu"},           {SDLK_F1, "menu"},
                              {SDLK_a, ""},                  {SDLK_F11, ""}},
                             [&](SDL_Keycode key) { send({keyEvent(SDL_KEYDOWN, key), keyEvent(SDL_KEYUP, key)}); });
}

// The button events are pushed by hand, so no pad need be attached or opened here; opening is
// checked in a test of its own further down.
TEST_F(SdlInputTest, GamepadButtonsArriveAsAndroidCodes) {
    expectHeard<SDL_GameControllerButton>(
        {{SDL_CONTROLLER_BUTTON_DPAD_UP, "19/0 19/1"},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "20/0 20/1"},
         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "21/0 21/1"},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "22/0 22/1"},
         {SDL_CONTROLLER_BUTTON_A, "51/0 51/1"},             {SDL_CONTROLLER_BUTTON_X, "99/0 99/1"},
         {SDL_CONTROLLER_BUTTON_START, "pause"},             {SDL_CONTROLLER_BUTTON_B, "back"},
         {SDL_CONTROLLER_BUTTON_BACK, "back"},               {SDL_CONTROLLER_BUTTON_GUIDE, "menu"},
         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "104/0 104/1"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "105/0 105/1"},
         {SDL_CONTROLLER_BUTTON_Y, ""}},
        [&](SDL_GameControllerButton button) {
            send({buttonEvent(SDL_CONTROLLERBUTTONDOWN, button), buttonEvent(SDL_CONTROLLERBUTTONUP, button)});
        });
}

TEST_F(SdlInputTest, RepeatsAndReleasesWithoutAPressAreIgnored) {
    // The last argument marks the second and third presses as repeats, so four events must leave
    // two entries.
    send({keyEvent(SDL_KEYDOWN, SDLK_RETURN), keyEvent(SDL_KEYDOWN, SDLK_RETURN, 1),
          keyEvent(SDL_KEYDOWN, SDLK_RETURN, 1), keyEvent(SDL_KEYUP, SDLK_RETURN)});
    EXPECT_EQ(log.take(), "51/0 51/1");

    // The Enter that started the program comes up in our window: no select.
    send({keyEvent(SDL_KEYUP, SDLK_SPACE), buttonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)});
    EXPECT_EQ(log.take(), "");

    // Two keys with one code each keep their own press.
    send({keyEvent(SDL_KEYDOWN, SDLK_RETURN), keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), keyEvent(SDL_KEYUP, SDLK_RETURN),
          keyEvent(SDL_KEYUP, SDLK_KP_ENTER)});
    // The press is remembered for each key, not for each code. If it were kept by code, the second
    // 51/0 would be taken for a key already down and the second 51/1 for a release without a
    // press.
    EXPECT_EQ(log.take(), "51/0 51/0 51/1 51/1");

    // A pad pulled out while a button is held never releases it.
    SDL_Event removed{};
    // The fields are the type, the time and the pad, here the 3 that buttonEvent uses by default.
    removed.cdevice = {SDL_CONTROLLERDEVICEREMOVED, 0, 3};
    send({buttonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), removed,
          buttonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)});
    // Removing the pad forgets its held buttons without sending a release, and the release that
    // comes late then has no press to match.
    EXPECT_EQ(log.take(), "51/0");
}

TEST_F(SdlInputTest, AGamepadIsOpenedWhenAttachedSoItsButtonsAreHeard) {
    // SDL reports the buttons of opened pads only: a pad nobody opened stays silent.
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // The type and the full numbers of axes and buttons let SDL take the virtual joystick for a
    // game controller.
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    // This poll lets the input object see that the pad was attached and open it before a button
    // goes down.
    input->pollEvents();
    // The test needs a handle of its own to set the virtual button. It opens the device as a
    // joystick only, so the controller's button events still depend on the input object.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();

    for (Uint8 down : {1, 0}) {
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, down);
        // Setting the button only stores its state; the update turns the change into an event.
        // Press and release need a round each, since setting both before one update would leave no
        // change to report.
        SDL_JoystickUpdate();
        input->pollEvents();
    }
    EXPECT_EQ(log.take(), "51/0 51/1");

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    // Polls once more so that the input object hears of the removal while SDL is still running.
    input->pollEvents();
}

TEST_F(SdlInputTest, AMouseClickIsOneTouchInWorldCoordinatesInsideTheLetterbox) {
    // 480x320 shown at twice its size in 960x800: 80 pixels of border above and below.
    useView({960, 800}, Size{480, 320});
    // One touch lasts from the first button pressed to the last one released, so the left button's
    // release does not end it while the right one is held. Moves without a button are not heard.
    // The press at (100,180) gives x = 100 / 2 = 50 and y = (180 - 80) / 2 = 50 from the top,
    // which is 320 - 50 = 270 from the bottom.
    send({mouseEvent(SDL_MOUSEMOTION, 10, 10), mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 180),
          mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 180, SDL_BUTTON_RIGHT), mouseEvent(SDL_MOUSEMOTION, 960, 720),
          mouseEvent(SDL_MOUSEBUTTONUP, 960, 720), mouseEvent(SDL_MOUSEMOTION, 0, 80),
          mouseEvent(SDL_MOUSEBUTTONUP, 0, 80, SDL_BUTTON_RIGHT), mouseEvent(SDL_MOUSEMOTION, 50, 50)});
    EXPECT_EQ(log.take(), "began#0(50,270) moved#0(480,0) moved#0(0,320) ended#0(0,320)");

    // SDL's copy of a finger as a mouse is not a second touch.
    send({mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseEvent(SDL_MOUSEBUTTONUP, 100, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(log.take(), "");
}

TEST_F(SdlInputTest, TheWheelArrivesAsNotchesAtTheMouseInWorldCoordinatesWhicheverWayTheSystemFlipsIt) {
    useView({960, 800}, Size{480, 320});
    // A flipped direction turns the sign, so 1 is heard as -1, and an event of 0 notches is not
    // passed on. Each entry takes its position from the event itself; no mouse motion is sent
    // first.
    send({wheelEvent(1, 100, 180), wheelEvent(-2, 960, 720), wheelEvent(1, 100, 180, SDL_MOUSEWHEEL_FLIPPED),
          wheelEvent(0, 5, 5)});
    EXPECT_EQ(log.take(), "wheel(50,270,1) wheel(480,0,-2) wheel(50,270,-1)");
}

TEST_F(SdlInputTest, FingersGetTheSmallestFreeIdsAndViewPositions) {
    useView({800, 400});
    // Finger 9001 gets id 0 and finger 42 id 1. When 9001 lifts, 0 is free again and goes to
    // finger 77 although 1 is still in use. The position (0.25, 0.5) becomes 0.25 * 800 = 200 and
    // (1 - 0.5) * 400 = 200. The last motion comes after finger 77 was lifted and is dropped.
    send({fingerEvent(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), fingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.25f),
          fingerEvent(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), fingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f),
          fingerEvent(SDL_FINGERDOWN, 77, 1.0f, 1.0f), fingerEvent(SDL_FINGERUP, 42, 0.5f, 0.25f),
          fingerEvent(SDL_FINGERUP, 77, 1.0f, 1.0f), fingerEvent(SDL_FINGERMOTION, 77, 0.0f, 0.0f)});
    EXPECT_EQ(log.take(),
              "began#0(200,200) began#1(400,300) moved#0(400,200) ended#0(400,200) began#0(800,0) "
              "ended#1(400,300) ended#0(800,0)");
}

TEST_F(SdlInputTest, WindowEventsReachTheApplicationAndTheView) {
    CountingApplication app;
    send({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    // Gaining and losing the focus each count as one change.
    EXPECT_EQ(app.focusChanges, 2);

    // A restore that ends no minimised state (leaving maximised) is no return to the foreground.
    send({windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(app.foreground, 0);
    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN)});
    // Minimising and hiding arrive one after the other but are a single step into the background;
    // in the same way, shown and restored below make a single return.
    EXPECT_EQ(app.background, 1);
    EXPECT_TRUE(input->inBackground());
    send({windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(app.foreground, 1);
    EXPECT_FALSE(input->inBackground());

    send({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 600)});
    EXPECT_EQ(GLView::shared().getFrameSize(), (Size{1024, 600}));
    // A minimised window may report no size at all: the view keeps the last real one.
    send({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0), windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 0)});
    EXPECT_EQ(GLView::shared().getFrameSize(), (Size{1024, 600}));

    EXPECT_FALSE(input->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send({quit});
    // The quit event only raises a flag that the caller must ask for; the window events before it
    // must not have raised it.
    EXPECT_TRUE(input->quitRequested());
}

TEST_F(SdlInputTest, TouchesInProgressAreCancelledWhenTheWindowLosesFocusOrIsMinimised) {
    useView({800, 400});
    for (SDL_WindowEventID leaving : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        // The mouse holds id 0 and the finger id 1 when the window event comes. The two releases
        // after it must be silent, as their touches were already cancelled. The second round
        // expects the same text, so cancelling must also have freed both ids.
        send({mouseEvent(SDL_MOUSEBUTTONDOWN, 100, 100), fingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
              windowEvent(leaving), mouseEvent(SDL_MOUSEBUTTONUP, 100, 100), fingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f)});
        EXPECT_EQ(log.take(), "began#0(100,300) began#1(400,200) cancelled#0(100,300) cancelled#1(400,200)");
    }
}

}  // namespace
