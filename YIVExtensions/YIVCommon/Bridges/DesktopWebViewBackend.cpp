/*
 * Shows help pages inside the game window and decides where their links lead. Opening a page
 * closes the previous one, converts the pixel rectangle to world units, loads the page into a new
 * view on the top scene and schedules the page-ready handler for the next frame. Links come back
 * from the view to openLink, which loads a page of the same folder in place and sends anything
 * else to the browser or, when browsing is off, to the log. mView holds the open page and is null
 * when there is none, which scrolling, closing and links check first.
 */
#include "YIVExtensions/YIVCommon/Bridges/DesktopWebViewBackend.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <thread>

#include "YIVExtensions/YIVCommon/Bridges/NextFrame.h"
#include "platform/base/Log.h"
#include "platform/html/HtmlView.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"

extern char** environ;

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopWebView";
constexpr std::string_view kAndroidAssets = "file:///android_asset/";
// The text's size in the smallest set (320 units high); larger sets scale it with their
// height, so a page reads the same in every set.
constexpr float kBaseFontSize = 16;
constexpr float kBaseHeight = 320;

// Shared by all instances; links are only logged until setOpensBrowser switches this on.
bool gOpensBrowser = false;

// Hands the address to the desktop's opener without waiting for the browser; the opener's
// exit is collected on a thread of its own so it leaves no zombie.
void openInBrowser(const std::string& address) {
    char opener[] = "xdg-open";
    // argv needs writable characters, hence the copy. The address travels as a single argument
    // with no shell in between.
    std::string argument = address;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so zero means the opener was started.
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) {
        Log::debug(kTag, "Cannot start xdg-open to show %s", address.c_str());
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string assetName(const std::string& address) {
    return address.compare(0, kAndroidAssets.size(), kAndroidAssets) == 0 ? address.substr(kAndroidAssets.size())
                                                                             : address;
}

// "help/a.html" gives "help/". Without a slash rfind returns npos, and adding 1 wraps to 0, which
// gives an empty folder.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

bool hasScheme(const std::string& address) {
    const std::size_t colon = address.find(':');
    const std::size_t slash = address.find('/');
    return colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash);
}

}  // namespace

DesktopWebViewBackend::DesktopWebViewBackend() = default;

// Defined here because the header only declares HtmlView, while releasing mView can need the
// complete type.
DesktopWebViewBackend::~DesktopWebViewBackend() = default;

void DesktopWebViewBackend::setOpensBrowser(bool opens) { gOpensBrowser = opens; }

std::string DesktopWebViewBackend::browserAddress(const std::string& address) {
    if (address.compare(0, kAndroidAssets.size(), kAndroidAssets) != 0) return address;
    std::filesystem::path root = platform::FileUtils::shared().getSearchRoot();
    // Made absolute because a file address cannot be relative to the working directory; ".." parts
    // are then folded by text alone, without touching the disk.
    std::filesystem::path file = std::filesystem::absolute(root / address.substr(kAndroidAssets.size()));
    return "file://" + file.lexically_normal().string();
}

void DesktopWebViewBackend::initWebView(int x, int y, int width, int height, const char* address) {
    std::string page = address ? address : "";
    Log::debug(kTag, "Help page %s at %d,%d size %dx%d", page.c_str(), x, y, width, height);
    removeWebView();

    const platform::GLView& glView = platform::GLView::shared();
    const platform::Vec2 topLeft = glView.convertToWorld({static_cast<float>(x), static_cast<float>(y)});
    // Negative sizes count as 0. Position 10,20 with size 100x50 converts the corners 10,20 and
    // 110,70.
    const platform::Vec2 bottomRight =
        glView.convertToWorld({static_cast<float>(x + std::max(0, width)), static_cast<float>(y + std::max(0, height))});
    // Pixels count downwards and world units upwards, so the rectangle starts at the lower edge
    // and its height is top minus bottom.
    const platform::Rect rect(topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y);
    // A set 640 high doubles the size to 32; one of 320 or less keeps 16.
    const float fontSize = kBaseFontSize * std::max(1.0f, platform::Director::shared().getWinSize().height / kBaseHeight);

    mView = platform::HtmlView::create(rect, fontSize);
    // The handler holds a bare pointer to this backend, which must therefore live as long as the
    // view can report links.
    mView->setLinkHandler([this](const std::string& link) { openLink(link); });
    mView->loadPage(assetName(page));
    const std::vector<platform::Scene*> scenes = platform::Director::shared().getRunningScenes();
    if (!scenes.empty()) scenes.back()->addChild(mView.get(), kViewZOrder);
    // The handler is fetched now, so one set after this call does not serve this page. It is
    // scheduled even when no scene was there to take the view.
    runAtNextFrame(pageReadyHandler());
}

void DesktopWebViewBackend::removeWebView() {
    if (!mView) return;
    mView->removeFromParent();
    mView = nullptr;
    Log::debug(kTag, "Help page closed");
}

void DesktopWebViewBackend::scrollWebView(int direction) {
    Log::debug(kTag, "Help page scrolled %s", direction == 1 ? "up" : "down");
    // 1 moves up and 2 down; any other value moves nothing. A view 200 high moves by 50.
    if (!mView || (direction != 1 && direction != 2)) return;
    const float step = mView->getContentSize().height * kScrollShare;
    mView->scrollBy(direction == 1 ? -step : step);
}

void DesktopWebViewBackend::openLink(const std::string& address) {
    if (!mView) return;
    // From "help/a.html", a link to "help/b.html" opens in the view, while "help/more/c.html" lies
    // in another folder and goes on below.
    if (!hasScheme(address) && folderOf(address) == folderOf(mView->getPagePath())) {
        Log::debug(kTag, "Help page %s opened from a link", address.c_str());
        mView->loadPage(address);
        return;
    }
    // A link without a scheme is an asset path; the prefix lets browserAddress turn it into a file
    // address.
    const std::string target = hasScheme(address) ? address : browserAddress(std::string(kAndroidAssets) + address);
    if (gOpensBrowser)
        openInBrowser(target);
    else
        Log::debug(kTag, "No browser here to show %s", target.c_str());
}
