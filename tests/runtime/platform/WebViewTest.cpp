/*
 * Opens the in-app web view on pages from a local HTTP server and drives it frame by frame through
 * the headless backend. Answers arrive from another thread, so tests step frames until the text,
 * error or status they wait for shows up. The view is reached through static functions and
 * outlives a scene load, which is why the fixture closes it after each test. The last test uses
 * the same server to check a routine that suspends on an HTTP call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../support/HeadlessFixture.h"
#include "LoopbackHttpServer.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/net/HttpClient.h"
#include "runtime/platform/WaitForHttp.h"
#include "runtime/platform/WebView.h"
#include "runtime/core/ModalInput.h"

namespace {

using rt::test::LoopbackHttpServer;

// Serves "/policy.html" and answers 404 for anything else.
std::string answer(const std::string& head) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the request line.
    if (head.rfind("GET /policy.html", 0) == 0) {
        return LoopbackHttpServer::reply(200, "OK", "<html><body><h1>Privacy Policy</h1><p>We keep nothing.</p></body></html>");
    }
    return LoopbackHttpServer::reply(404, "Not Found", "missing");
}

class WebViewTest : public HeadlessFixture {
protected:
    // This body runs before the server member and the base fixture are destroyed, so the view is
    // closed while both still exist.
    ~WebViewTest() override { rt::WebView::close(); }

    // Frames until the condition holds. The answer comes from the server's thread, so the bound
    // is on the wall clock; it only keeps a broken run from hanging.
    bool stepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            backend.step();
            std::this_thread::yield();
        }
        // Asks once more instead of returning the loop's reason for ending, so a condition met by
        // the last frame before the deadline still counts as success.
        return done();
    }

    LoopbackHttpServer server{answer};
};

TEST_F(WebViewTest, ShowsThePageTextUnderABarWithABackButton) {
    int closed = 0;
    // The three callbacks are, in order, load error, closed and back key; an empty one leaves that
    // event unhandled.
    rt::WebView::open(server.url("/policy.html"), {}, {{}, [&] { ++closed; }, {}});
    EXPECT_TRUE(rt::WebView::isOpen());
    ASSERT_NE(rt::ModalInput::top(), nullptr);
    EXPECT_EQ(rt::ModalInput::top()->name(), "WebView");
    // An empty shown text means the page has not arrived yet, so the exact comparison has to wait
    // for this.
    ASSERT_TRUE(stepUntil([] { return !rt::WebView::shownText().empty(); }));
    EXPECT_EQ(rt::WebView::shownText(), "Privacy Policy\n\nWe keep nothing.");
    std::string path = (scratchFolder() / "webview.png").string();
    EXPECT_TRUE(backend.saveScreenshot(path));
    // Screen coordinates start at the bottom, so on a screen 800 high this taps 20 below the top
    // edge, near the left side, where the bar has its back button.
    backend.tap({40, 800 - 20});
    backend.step(2);
    EXPECT_FALSE(rt::WebView::isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rt::ModalInput::top(), nullptr);
}

TEST_F(WebViewTest, ALoadErrorIsReportedWithTheAddress) {
    std::string failedUrl, error;
    rt::WebView::open(server.url("/gone.html"), {}, {[&](const std::string& u, const std::string& e) {
                                                         failedUrl = u;
                                                         error = e;
                                                     },
                                                     {},
                                                     {}});
    // The callback sets the address before the error text, so once the error is filled both can be
    // checked.
    ASSERT_TRUE(stepUntil([&] { return !error.empty(); }));
    EXPECT_EQ(failedUrl, server.url("/gone.html"));
    EXPECT_EQ(error, "HTTP 404");
}

TEST_F(WebViewTest, PlainHttpAwayFromThisMachineIsReportedAsAnError) {
    std::string error;
    rt::WebView::open("http://example.com/links/policy.html", {},
                      {[&](const std::string&, const std::string& e) { error = e; }, {}, {}});
    ASSERT_TRUE(stepUntil([&] { return !error.empty(); }));
    // A load error does not close the view; that is left to the player or the game.
    EXPECT_TRUE(rt::WebView::isOpen());
}

TEST_F(WebViewTest, TheBackKeyClosesTheViewUnlessTheGameTakesIt) {
    int backs = 0;
    rt::WebView::open(server.url("/policy.html"), {}, {{}, {}, [&] { ++backs; }});
    backend.typeKey(rt::Key::Back);
    backend.step(2);
    // A back callback takes the key over: it is counted once and the view stays open.
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(rt::WebView::isOpen());
    // Opening again while a view is open replaces the callbacks. With no back callback, the same
    // key now closes the view.
    rt::WebView::open(server.url("/policy.html"), {}, {});
    backend.typeKey(rt::Key::Back);
    backend.step(2);
    EXPECT_FALSE(rt::WebView::isOpen());
}

TEST_F(WebViewTest, TheViewSurvivesASceneLoad) {
    engine.scenes().registerScene("Next", [](rt::Scene&) {});
    rt::WebView::open(server.url("/policy.html"), {}, {});
    engine.scenes().load("Next");
    backend.step();
    EXPECT_TRUE(rt::WebView::isOpen());
}

// A routine that waits for an HTTP answer.
class Fetcher : public rt::Component {
public:
    // The address is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference could dangle after the first suspension.
    rt::Routine fetch(std::string url) {
        auto call = rt::HttpClient::instance().get({url, {}, 5});
        // The routine keeps owning the call while it is suspended, so the raw pointer given to the
        // awaiter stays valid until the response has been read.
        co_await rt::WaitForHttp{call.get()};
        status = call->response().status;
        body = call->response().body;
    }
    // Zero means no answer yet, which is what the test polls for.
    long status = 0;
    std::string body;
};

TEST_F(WebViewTest, ARoutineWaitsForAnHttpAnswer) {
    auto& f = scene().createObject("Fetcher").addComponent<Fetcher>();
    f.startRoutine(f.fetch(server.url("/policy.html")));
    EXPECT_EQ(f.status, 0);
    ASSERT_TRUE(stepUntil([&] { return f.status != 0; }));
    EXPECT_EQ(f.status, 200);
    EXPECT_NE(f.body.find("We keep nothing."), std::string::npos);
}

}  // namespace
