#pragma once
// Stand-in for the in-application web view: it fetches the page with the HTTP client and shows
// its text in an overlay above everything, with a top bar holding a back button. A page that
// cannot be loaded is reported (the overlay stays until closed). The overlay survives scene loads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Color.h"

namespace rt {

struct WebViewSettings {
    std::string title;
    Color barColor{0.47f, 0.82f, 0.88f, 1};
    Color textColor{0, 0, 0, 1};
    std::string backButtonText = "< Back to App";
    Color backgroundColor{1, 1, 1, 1};

    // "#RGB" or "#RRGGBB"; none for anything else.
    static std::optional<Color> parseColor(std::string_view hex);
};

struct WebViewCallbacks {
    std::function<void(const std::string& url, const std::string& error)> onLoadError;
    std::function<void()> onClosed;
    // The back key while the view is open; without it the key closes the view.
    std::function<void()> onBackKey;
};

class WebView {
public:
    // Replaces a view that is already open.
    static void open(const std::string& url, const WebViewSettings& settings, WebViewCallbacks callbacks);
    // Closes the view and reports onClosed; nothing when none is open.
    static void close();
    static bool isOpen();
    // What the open view shows: the page's text, or the load error; empty while loading.
    static std::string shownText();
};

}  // namespace rt
