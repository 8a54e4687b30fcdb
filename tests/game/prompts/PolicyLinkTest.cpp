/*
 * Tests how clicks on named buttons open the policy page, the ads page or the store page. A
 * loopback server serves only the policy page and answers 503 to everything else, which makes the
 * ads page the failing one. Pages load on another thread, so tests step frames with stepUntil()
 * until the web view shows text or closes. The web view, settings and consent hook are static, and
 * the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackHttpServer.h"
#include "PromptTest.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/prompts/PolicyLink.h"
#include "game/shell/PromptHooks.h"
#include "game/ui/GenericButton.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/Input.h"
#include "runtime/platform/WebView.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using rt::test::LoopbackHttpServer;

// The match must be at position 0, so only a request line beginning with this path gets the page.
std::string answer(const std::string& head) {
    if (head.find("GET /links/policy.html") == 0) {
        return LoopbackHttpServer::reply(200, "OK", "<html><body><p>We keep nothing.</p></body></html>");
    }
    return LoopbackHttpServer::reply(503, "Unavailable", "down");
}

class PolicyLinkTest : public test::PromptTest {
protected:
    // Members are initialised before this body runs, so the server already exists when its address
    // is read.
    PolicyLinkTest() {
        rt::AppSettings::set("serverUrl", server.url("/"));
        rt::Engine::ConstructionBatch batch;
        link = &scene().createObject("PolicyLink").addComponent<PolicyLink>();
    }
    ~PolicyLinkTest() override {
        rt::WebView::close();
        rt::AppSettings::reset();
        PromptHooks::isConsentDialogVisible = nullptr;
    }
    // The object's name is what matters, since PolicyLink decides by it what a click opens.
    GenericButton& button(const std::string& name) { return scene().createObject(name).addComponent<GenericButton>(); }
    // The answer comes from the server's thread: the bound is on the wall clock and only keeps a
    // broken run from hanging.
    bool stepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            backend.step();
            // Gives the server's thread a chance to run between two frames.
            std::this_thread::yield();
        }
        // Asks once more, so a condition met by the very last step still counts.
        return done();
    }
    // Reads the cache number at the moment of the call, so a number that changed between building
    // the link and comparing it would make the strings differ.
    std::string expectedPage(const char* path) {
        return server.url(path) + "?app=com.zugames.chess&r=" + std::to_string(PolicyLink::cacheRandomizer);
    }

    LoopbackHttpServer server{answer};
    PolicyLink* link = nullptr;
};

TEST_F(PolicyLinkTest, PrivacyButtonsOpenThePolicyPageWithTheSameCacheNumberAllRun) {
    frames(1);
    const int r = PolicyLink::cacheRandomizer;
    EXPECT_GE(r, 100);
    EXPECT_LT(r, 20000);
    link->HandleButtonClick(button("PrivacyButton"));
    EXPECT_TRUE(rt::WebView::isOpen());
    EXPECT_EQ(PolicyLink::urlToLoad, expectedPage("/links/policy.html"));
    // The view is open at once but its text stays empty until the page has arrived. The text is
    // then the page's content without its tags.
    ASSERT_TRUE(stepUntil([] { return !rt::WebView::shownText().empty(); }));
    EXPECT_EQ(rt::WebView::shownText(), "We keep nothing.");
    rt::WebView::close();
    // The name only has to contain "Privacy". After closing and reopening, the link must carry the
    // same number as before.
    link->HandleButtonClick(button("FooterPrivacy"));
    EXPECT_EQ(PolicyLink::urlToLoad, expectedPage("/links/policy.html"));
    EXPECT_EQ(PolicyLink::cacheRandomizer, r);
}

TEST_F(PolicyLinkTest, TheWebViewHasTheBarColoursAndTheWayBack) {
    const rt::WebViewSettings look = PolicyLink::WebViewLook();
    EXPECT_EQ(look.title, "");
    EXPECT_EQ(look.barColor, *rt::WebViewSettings::parseColor("#78D1E0"));
    EXPECT_EQ(look.textColor, (rt::Color{0, 0, 0, 1}));
    EXPECT_EQ(look.backgroundColor, (rt::Color{1, 1, 1, 1}));
    EXPECT_EQ(look.backButtonText, "< Back to App");
}

TEST_F(PolicyLinkTest, ANameWithPrivacyAndRateOpensThePolicyThenTheStorePage) {
    frames(1);
    // The name matches both rules and both are carried out. The store page doesn't pass through
    // urlToLoad, which therefore still holds the policy link.
    link->HandleButtonClick(button("PrivacyRateButton"));
    EXPECT_EQ(PolicyLink::urlToLoad, expectedPage("/links/policy.html"));
    ASSERT_FALSE(backend.openedUrls().empty());
    EXPECT_EQ(backend.openedUrls().back(), "https://play.google.com/store/apps/details?id=com.zugames.chess")
        << "the store page goes to the system's handler, not the web view";
    EXPECT_EQ(rt::PreferenceStore::instance().getString(PolicyLink::kRatedKey), "yes");
}

TEST_F(PolicyLinkTest, ClicksWhileTheConsentDialogIsVisibleDoNothing) {
    frames(1);
    PromptHooks::isConsentDialogVisible = [] { return true; };
    const size_t opened = backend.openedUrls().size();
    // Without the hook this name would open the web view and the store page, so both are checked.
    // The opened links are compared with the count taken just before the click.
    link->HandleButtonClick(button("PrivacyRateButton"));
    EXPECT_FALSE(rt::WebView::isOpen());
    EXPECT_EQ(backend.openedUrls().size(), opened);
}

TEST_F(PolicyLinkTest, APageThatFailsToLoadClosesTheViewAndShowsTheNoticeOnce) {
    frames(1);
    link->OpenGDPRLink();
    EXPECT_EQ(PolicyLink::urlToLoad, expectedPage("/links/ads.html"));
    ASSERT_TRUE(stepUntil([] { return !rt::WebView::isOpen(); }));
    EXPECT_TRUE(NoInternetErrorCanvasController::instance);
    // The first notice is still on screen when the second load fails, and it must be reused, not
    // doubled.
    link->OpenGDPRLink();
    ASSERT_TRUE(stepUntil([] { return !rt::WebView::isOpen(); }));
    frames(1);
    EXPECT_EQ(scene().findObjectsOfType<NoInternetErrorCanvasController>().size(), 1u);
}

TEST_F(PolicyLinkTest, TheBackKeyClosesTheWebView) {
    frames(1);
    link->OpenLink();
    backend.typeKey(rt::Key::Back);
    frames(2);
    EXPECT_FALSE(rt::WebView::isOpen());
}

}  // namespace
}  // namespace game
