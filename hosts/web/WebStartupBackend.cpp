/*
 * Hands start-up requests and stored integers to the page's functions, keeping no copy here. A
 * null key is passed on as an empty string.
 */
#include "hosts/web/WebStartupBackend.h"

extern "C" {
void zukdax_page_configuration();
void zukdax_page_set_int(const char* key, int value);
int zukdax_page_get_int(const char* key, int defaultValue);
}

void WebStartupBackend::GetConfigurationData() { zukdax_page_configuration(); }

void WebStartupBackend::setInt(const char* key, int value) { zukdax_page_set_int(key ? key : "", value); }

int WebStartupBackend::getInt(const char* key, int defaultValue) {
    return zukdax_page_get_int(key ? key : "", defaultValue);
}
