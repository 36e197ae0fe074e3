/*
 * Runs the game inside the browser: start() builds the renderer, sound, input and application,
 * launches, and then registers callbacks for frames and for the loss and return of the WebGL
 * context. Those callbacks are plain functions and reach the host through the one global pointer.
 * Each frame() follows the canvas size, feeds the bot's touches if there is a bot, steps the
 * director by the real time passed and adds the timings to the report. resourceSetFor() works
 * apart from this, in a short-lived scope of its own.
 */
#include "hosts/web/WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>

#include "YIVExtensions/YIVCommon/Bridges/AdsBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/UtilBackend.h"
#include "YIVExtensions/YIVCommon/Bridges/WebViewBackend.h"
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"
#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "app/GameApplication.h"
#include "hosts/headless/Bot.h"
#include "hosts/headless/GameWatch.h"
#include "hosts/headless/RunReport.h"
#include "hosts/headless/TimedRenderer.h"
#include "hosts/web/WebAdsBackend.h"
#include "hosts/web/WebStartupBackend.h"
#include "hosts/web/WebUtilBackend.h"
#include "hosts/web/WebWebViewBackend.h"
#include "platform/app/RunScope.h"
#include "platform/backends/gles/GlesRenderer.h"
#include "platform/backends/web/WebAudioEngine.h"
#include "platform/backends/web/WebGlContext.h"
#include "platform/backends/web/WebInput.h"
#include "platform/backends/web/WebPlatform.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

extern "C" void zukdax_page_ended();

namespace web {

using namespace platform;

namespace {

// Set only once a launch has succeeded, so callbacks and running() find either nothing or a
// complete host. It stays set after the game ends: the report can still be read, and start() goes
// on refusing.
std::unique_ptr<WebHost> gHost;

// The page's side of the Java bridges, installed for the whole page.
void installBridges() {
    // Function statics, so the installed pointers stay valid after the return, and a second call
    // installs the same objects again.
    static WebStartupBackend startup;
    static WebUtilBackend util;
    static WebAdsBackend ads;
    static WebWebViewBackend webView;
    StartupBackend::install(&startup);
    UtilBackend::install(&util);
    AdsBackend::install(&ads);
    WebViewBackend::install(&webView);
}

Size canvasSize() {
    // The zeros remain if the query fails, and frame() ignores an empty size.
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(WebHost::kCanvas, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The bot's touches, as the headless host hands them to the view.
void deliver(const headless::InputEvent& input) {
    // Each touch is handed over as one-element id and point lists that point into `input`; an
    // event of another kind is dropped.
    GLView& view = GLView::shared();
    if (input.kind == headless::InputEvent::Kind::TouchDown)
        view.handleTouchesBegin({&input.id, 1}, {&input.point, 1});
    else if (input.kind == headless::InputEvent::Kind::TouchUp)
        view.handleTouchesEnd({&input.id, 1}, {&input.point, 1});
}

void stepHost(void*) {
    if (gHost) gHost->frame();
}

EM_BOOL onContextLost(int, const void*, void*) {
    if (gHost) gHost->contextLost();
    // Taken, so that the browser gives the context back when it can.
    return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void*) {
    if (gHost) gHost->contextRestored();
    return EM_TRUE;
}

}  // namespace

// Members are destroyed in reverse order, so keep the renderer and audio above the scope that is
// given pointers to them, and the report above the watch built on it.
struct WebHost::Parts {
    WebPlatform browser;
    WebAudioEngine audio;
    std::unique_ptr<GlesRenderer> renderer;
    // The renderer as the game sees it: the drawing's share of a frame is timed.
    std::optional<headless::TimedRenderer> timed;
    std::unique_ptr<RunScope> scope;
    std::unique_ptr<WebInput> input;
    GameApplication application;
    headless::RunReport report;
    headless::GameWatch watch{report};
    std::optional<headless::Bot> bot;
    Size frameSize;
    // In milliseconds, from emscripten_get_now().
    double lastFrame = 0;
    bool contextLost = false;
};

WebHost::WebHost() : mParts(std::make_unique<Parts>()) {}

WebHost::~WebHost() = default;

WebHost* WebHost::running() { return gHost.get(); }

std::string WebHost::resourceSetFor(Size canvas) {
    installBridges();
    std::string folder;
    {
        // The scope ends with this block; the folder name is copied out first because it is needed
        // after that.
        RunScope scope({.frameSize = canvas, .assets = kAssets});
        folder = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData()->getFolderName();
    }
    // Drops the selection made for this query, so that it does not carry over into a later
    // start().
    TargetResourceUtil::reset();
    YIVTargetResolve::reset();
    return folder;
}

bool WebHost::start(Size canvas, int language, bool autoplay, std::string& error) {
    if (gHost) {
        error = "the game is running already";
        return false;
    }
    installBridges();
    // Comes before the renderer is created, since GL calls need a current context.
    if (!WebGlContext::makeCurrent(error)) return false;
    // Held locally until the launch succeeds: each early return below destroys the half-built host
    // and leaves gHost empty, so a start can be tried again. The constructor is private, which
    // rules out make_unique.
    auto host = std::unique_ptr<WebHost>(new WebHost);
    Parts& parts = *host->mParts;
    parts.renderer = GlesRenderer::create(GLView::shared(), static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    if (!parts.renderer) {
        error = "the WebGL context cannot draw the game";
        return false;
    }
    parts.frameSize = canvas;
    parts.timed.emplace(*parts.renderer);
    // The scope gets the timing wrapper, not the bare renderer, so that drawing is measured on its
    // way through.
    parts.scope = std::make_unique<RunScope>(
        RunScope::Parts{.frameSize = canvas, .renderer = &*parts.timed, .assets = kAssets, .audio = &parts.audio});
    parts.input = std::make_unique<WebInput>(GLView::shared(), kCanvas);
    parts.application.setCurrentLanguage(language);
    parts.report.player = autoplay ? "bot" : "input";
    if (autoplay) parts.bot.emplace(true);
    parts.report.renderer = "gles";
    if (!parts.scope->launch(parts.application, error)) return false;
    // Read after the launch, which is what chooses the set.
    if (ResourceData* set = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData())
        parts.report.resourceSet = set->getFolderName();
    // Taken after the launch, so loading time does not count in the first step.
    parts.lastFrame = emscripten_get_now();
    gHost = std::move(host);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, onContextRestored);
    // A rate of 0 means the browser's animation frames; false makes the call return at once, so
    // that start() can report success.
    emscripten_set_main_loop_arg(stepHost, nullptr, 0, false);
    return true;
}

void WebHost::contextLost() {
    mParts->contextLost = true;
    mParts->renderer->contextLost();
}

void WebHost::contextRestored() {
    Parts& parts = *mParts;
    // If the renderer cannot be restored the flag stays set, and frame() goes on doing nothing.
    if (!parts.renderer->contextRestored()) return;
    parts.contextLost = false;
    // The game stood still while nothing could be drawn; it goes on from where it stood.
    parts.lastFrame = emscripten_get_now();
}

void WebHost::frame() {
    Parts& parts = *mParts;
    if (parts.contextLost) return;
    Director& director = Director::shared();
    if (director.isEnded()) {
        emscripten_cancel_main_loop();
        // Nothing goes on sounding after the game, nor takes the page's keys and touches (the
        // page's own button, that starts the game again, takes them); the page says it has ended.
        parts.audio.stopAllEffects();
        parts.audio.stopBackgroundMusic();
        parts.input.reset();
        zukdax_page_ended();
        return;
    }
    const Size size = canvasSize();
    // An empty canvas keeps the last good size, and an unchanged one skips the resize work.
    if (size.width > 0 && size.height > 0 && (size.width != parts.frameSize.width || size.height != parts.frameSize.height)) {
        parts.frameSize = size;
        GLView::shared().setFrameSize(size);
        parts.renderer->setOutputSize(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    const double now = emscripten_get_now();
    // Milliseconds to seconds: from 1000 to 1016 the step is 0.016.
    const double step = (now - parts.lastFrame) / 1000.0;
    parts.lastFrame = now;
    // The count holds finished frames, so the one about to run is count + 1, the first being 1.
    // Touches go in before the step so that this frame can act on them.
    if (parts.bot)
        for (const headless::InputEvent& input : parts.bot->inputsFor(parts.report.frames + 1)) deliver(input);
    director.stepFrame(static_cast<float>(step));
    const double took = emscripten_get_now() - now;
    const double drawing = parts.timed->takeDrawingMs();
    parts.report.frames += 1;
    parts.report.simulatedSeconds += step;
    parts.report.frame.add(took);
    parts.report.drawing.add(drawing);
    // Logic is what drawing leaves over: 10 ms with 4 drawing gives 6. The floor keeps a small
    // timer mismatch from giving a negative time.
    parts.report.logic.add(std::max(0.0, took - drawing));
    parts.watch.afterFrame(parts.report.frames);
}

std::string WebHost::reportJson() const { return mParts->report.json(); }

}  // namespace web
