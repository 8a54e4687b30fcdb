/*
 * Builds the web view's interface, fetches the page and shows its text or the load error.
 * configure does the setup in one go: it stores the settings, builds the objects, claims modal
 * input and then starts the request. The answer comes back through a callback that fills the text
 * object. Both the back button and the back key can end the view through WebView::close, which
 * leads to closeAndReport.
 */
#include "runtime/platform/WebViewOverlay.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/ModalInput.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"
#include "runtime/net/HttpClient.h"
#include "runtime/platform/HtmlText.h"

namespace rt {

namespace {
constexpr int kSortingOrder = 30000;  // above every game layer
constexpr float kBarHeight = 56;
constexpr double kTimeoutSeconds = 20;
}  // namespace

void WebViewOverlay::configure(std::string url, WebViewSettings settings, WebViewCallbacks callbacks) {
    url_ = std::move(url);
    settings_ = std::move(settings);
    callbacks_ = std::move(callbacks);
    // Must come before the request, because the answer is written into the text object that build
    // creates.
    build();
    ModalInput::open(gameObject());
    // The answer may arrive after the view was closed, so the callback holds a reference it can
    // test instead of a bare this.
    Ref<WebViewOverlay> self(this);
    call_ = HttpClient::instance().get({url_, {}, kTimeoutSeconds}, [self](const HttpResponse& r) {
        WebViewOverlay* o = self.get();
        if (!o) return;
        if (!r.failed()) {
            o->showPage(HtmlText::toPlainText(r.body));
            return;
        }
        // Without a network error the failure lies in the status, giving a text such as "HTTP
        // 404".
        std::string error = r.networkError ? r.error : "HTTP " + std::to_string(r.status);
        // Shown before the report, so that onLoadError already finds the error in shownText.
        o->showPage("The page could not be loaded.\n" + error);
        if (o->callbacks_.onLoadError) o->callbacks_.onLoadError(o->url_, error);
    });
}

void WebViewOverlay::build() {
    GameObject& root = gameObject();
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.referenceWidth = 450;
    canvas.referenceHeight = 800;
    canvas.matchWidthOrHeight = 0.5f;
    Scene& scene = root.scene();

    GameObject& background = scene.createObject("Page", &root.transform());
    background.addComponent<RectTransform>().stretch();
    background.addComponent<Image>().color = settings_.backgroundColor;

    GameObject& text = scene.createObject("Text", &background.transform());
    auto& textRect = text.addComponent<RectTransform>();
    textRect.stretch();
    // Relative to the stretched parent: 32 less in width leaves 16 on each side. The height loses
    // 56 + 32 = 88, and moving the centre down by 28 puts the top 56 + 16 = 72 below the page's
    // edge and the bottom 16 above it.
    textRect.sizeDelta = {-32, -kBarHeight - 32};
    textRect.anchoredPosition = {0, -kBarHeight / 2};
    page_ = &text.addComponent<Text>();
    page_->fontSize = 18;
    page_->color = settings_.textColor;
    page_->alignment = TextAnchor::UpperLeft;

    GameObject& bar = scene.createObject("Bar", &root.transform());
    auto& barRect = bar.addComponent<RectTransform>();
    // Anchored along the top edge with the pivot on it, so the bar spans the full width and
    // reaches down by its height.
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, kBarHeight};
    bar.addComponent<Image>().color = settings_.barColor;

    GameObject& title = scene.createObject("Title", &bar.transform());
    title.addComponent<RectTransform>().stretch();
    auto& titleText = title.addComponent<Text>();
    titleText.text = settings_.title;
    titleText.color = settings_.textColor;
    titleText.fontSize = 20;

    GameObject& back = scene.createObject("BackButton", &bar.transform());
    auto& backRect = back.addComponent<RectTransform>();
    // Anchored to the left edge over the bar's whole height; only the width is fixed.
    backRect.anchorMin = {0, 0};
    backRect.anchorMax = {0, 1};
    backRect.pivot = {0, 0.5f};
    backRect.sizeDelta = {150, 0};
    back.addComponent<Image>().color = settings_.barColor;
    Ref<WebViewOverlay> self(this);
    back.addComponent<Button>().onClick.add([self] {
        if (self) WebView::close();
    });
    GameObject& label = scene.createObject("Label", &back.transform());
    label.addComponent<RectTransform>().stretch();
    auto& labelText = label.addComponent<Text>();
    labelText.text = settings_.backButtonText;
    labelText.color = settings_.textColor;
    labelText.fontSize = 18;
}

void WebViewOverlay::showPage(const std::string& text) {
    if (page_) page_->text = text;
}

std::string WebViewOverlay::shownText() const { return page_ ? page_->text : std::string(); }

// With onBackKey set, the key is left entirely to that callback, which must close the view itself
// if it wants that.
void WebViewOverlay::update() {
    if (!Input::keyDown(Key::Back)) return;
    if (callbacks_.onBackKey) {
        callbacks_.onBackKey();
    } else {
        WebView::close();
    }
}

// The flag keeps a nested call from closing and reporting twice.
void WebViewOverlay::closeAndReport() {
    if (closing_) return;
    closing_ = true;
    // Copied out because destroying the object takes callbacks_ with it; after destroyImmediate
    // only locals may be used. The report comes last, when the view is already gone.
    auto onClosed = callbacks_.onClosed;
    ModalInput::close(gameObject());
    gameObject().destroyImmediate();
    if (onClosed) onClosed();
}

}  // namespace rt
