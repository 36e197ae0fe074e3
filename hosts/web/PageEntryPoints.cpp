// What the page calls in the program: choosing the resource set, starting, the report,
// the game's stored integers (for the page's own settings and its test), and the natives the Java side would call (start-up data, the help page ready, an
// advertisement failed or closed). Strings handed back are malloc'd; the page frees them.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Storage/CDataStorage.h"
#include "app/GameApplication.h"
#include "hosts/web/WebHost.h"

namespace {

char* copied(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* zukdax_resource_set(int width, int height) {
    return copied(web::WebHost::resourceSetFor({static_cast<float>(width), static_cast<float>(height)}));
}

// Empty when the game started, else why it did not.
EMSCRIPTEN_KEEPALIVE char* zukdax_start(int width, int height, int language, int autoplay) {
    std::string error;
    web::WebHost::start({static_cast<float>(width), static_cast<float>(height)}, language, autoplay != 0, error);
    return copied(error);
}

EMSCRIPTEN_KEEPALIVE char* zukdax_report() {
    web::WebHost* host = web::WebHost::running();
    return copied(host ? host->reportJson() : "null");
}

EMSCRIPTEN_KEEPALIVE void zukdax_store_integer(const char* key, int value) { CDataStorage::setInteger(key, value); }

EMSCRIPTEN_KEEPALIVE int zukdax_stored_integer(const char* key, int defaultValue) {
    return CDataStorage::getInteger(key, defaultValue);
}

EMSCRIPTEN_KEEPALIVE void zukdax_readVersionNumber(const char* version) {
    if (GameApplication* app = GameApplication::shared()) app->getVersionNumber(version);
}

EMSCRIPTEN_KEEPALIVE void zukdax_isScreenOnAndUnlocked(int on) { GameApplication::reportScreenOnAndUnlocked(on != 0); }

EMSCRIPTEN_KEEPALIVE void zukdax_OnHelpInitialized() { GameApplication::OnHelpInitialized(); }

EMSCRIPTEN_KEEPALIVE void zukdax_OnAdFailed() { GameApplication::ReportAdFailure(); }
}
