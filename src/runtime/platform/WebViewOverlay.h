#pragma once
// The overlay object of the web view stand-in: bar, back button and page text, and the page's
// fetch. Made and ended by WebView.
#include <memory>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/platform/WebView.h"

namespace rt {

class HttpCall;
class Text;

class WebViewOverlay : public Component {
public:
    void configure(std::string url, WebViewSettings settings, WebViewCallbacks callbacks);
    void closeAndReport();
    std::string shownText() const;

    void update() override;

private:
    void build();
    void showPage(const std::string& text);

    std::string url_;
    WebViewSettings settings_;
    WebViewCallbacks callbacks_;
    std::shared_ptr<HttpCall> call_;
    Text* page_ = nullptr;
    bool closing_ = false;
};

}  // namespace rt
