/*
 * Keeps track of the one web view overlay that may be open and passes the static calls on to it.
 * Opening builds a persistent object in the active scene and hands it the settings and callbacks;
 * the overlay does the loading and drawing itself. Colour texts for the settings are parsed here
 * too.
 */
#include "runtime/platform/WebView.h"

#include <cctype>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/platform/WebViewOverlay.h"

namespace rt {

namespace {
Ref<WebViewOverlay> gOpen;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Color> WebViewSettings::parseColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 4 && hex.size() != 7)) return std::nullopt;
    int v[6];
    size_t n = hex.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        v[i] = hexDigit(hex[i + 1]);
        if (v[i] < 0) return std::nullopt;
    }
    auto channel = [&](int i) {
        // A short digit is doubled: "a" is 10, times 17 is 170, the same as "aa". In the long form
        // "80" gives 8 * 16 + 0 = 128, about 0.5.
        return n == 3 ? (v[i] * 17) / 255.0f : (v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
    };
    return Color{channel(0), channel(1), channel(2), 1};
}

void WebView::open(const std::string& url, const WebViewSettings& settings, WebViewCallbacks callbacks) {
    // The old view is destroyed directly, not through closeAndReport, so its onClosed is not
    // called.
    if (WebViewOverlay* old = gOpen.get()) old->gameObject().destroyImmediate();
    Scene& scene = SceneManager::current().activeScene();
    Engine::ConstructionBatch batch;
    GameObject& o = scene.createObject("WebView");
    auto& overlay = o.addComponent<WebViewOverlay>();
    overlay.configure(url, settings, std::move(callbacks));
    o.dontDestroyOnLoad();
    gOpen = Ref<WebViewOverlay>(&overlay);
}

void WebView::close() {
    if (WebViewOverlay* o = gOpen.get()) o->closeAndReport();
    gOpen.reset();
}

bool WebView::isOpen() { return static_cast<bool>(gOpen); }

std::string WebView::shownText() { return gOpen ? gOpen->shownText() : std::string(); }

}  // namespace rt
