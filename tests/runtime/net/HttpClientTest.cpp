/*
 * Runs the HTTP client against a loopback server in the same process and checks what a finished
 * call reports. A call started with get() stays unfinished until deliverCompleted() hands over its
 * response and runs the callback, so the tests pump that function and then read the call. Three
 * kinds of outcome are told apart: a good answer, an HTTP error status that still has a body, and
 * a network error that covers timeouts, refused requests and oversized bodies. Servers are
 * declared before clients, so that the client is destroyed first.
 */
#include "runtime/net/HttpClient.h"

#include "LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace rt {
namespace {

using test::LoopbackHttpServer;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Runs the main loop's delivery until the call is done. The bound only keeps a
// broken client from hanging the test; curl's own timeouts end every call sooner.
bool deliverUntilDone(HttpClient& client, const HttpCall& call) {
    for (long i = 0; i < 200'000'000 && !call.done(); ++i) {
        client.deliverCompleted();
        // Gives up the processor so that the client's and server's work can proceed while this
        // thread polls.
        if (!call.done()) std::this_thread::yield();
    }
    return call.done();
}

HttpRequest requestFor(std::string url, double timeoutSeconds = 5.0) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

TEST(HttpClientTest, AGetDeliversStatusAndBodyOnTheMainLoopWithTheRequestHeaders) {
    LoopbackHttpServer server([](const std::string&) { return LoopbackHttpServer::reply(200, "OK", "a:1#b:2"); });
    HttpClient client;
    HttpRequest request = requestFor(server.url("/chess/config/2023-05.txt?417"));
    request.headers = {{"Accept", "*/*"}, {"User-Agent", "ChessTest/0.1"}};

    int callbacks = 0;
    std::thread::id callbackThread;
    HttpResponse seen;
    auto call = client.get(request, [&](const HttpResponse& response) {
        ++callbacks;
        // The thread is recorded to show that the callback ran inside deliverCompleted() on this
        // thread, not on one doing the transfer.
        callbackThread = std::this_thread::get_id();
        seen = response;
    });
    // This holds however quickly the server answers, because completion becomes visible only
    // through deliverCompleted().
    EXPECT_FALSE(call->done());
    ASSERT_TRUE(deliverUntilDone(client, *call));

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_FALSE(seen.failed());
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "a:1#b:2");
    EXPECT_THAT(seen.error, IsEmpty());
    EXPECT_EQ(call->response().body, "a:1#b:2");

    ASSERT_THAT(server.requests(), SizeIs(1));
    // The server stores the raw request text, so the path with its query and the exact header
    // lines can be checked as they were sent.
    const std::string head = server.requests()[0];
    EXPECT_THAT(head, StartsWith("GET /chess/config/2023-05.txt?417 HTTP/1.1\r\n"));
    EXPECT_THAT(head, HasSubstr("\r\nAccept: */*\r\n"));
    EXPECT_THAT(head, HasSubstr("\r\nUser-Agent: ChessTest/0.1\r\n"));

    client.deliverCompleted();
    EXPECT_EQ(callbacks, 1) << "a call is delivered once";
}

TEST(HttpClientTest, AnHttpErrorStatusIsAnAnswerNotANetworkError) {
    LoopbackHttpServer server([](const std::string&) { return LoopbackHttpServer::reply(404, "Not Found", "gone"); });
    HttpClient client;
    auto call = client.get(requestFor(server.url("/gdpr/cst.xml")));
    ASSERT_TRUE(deliverUntilDone(client, *call));
    const HttpResponse& response = call->response();
    // The two kinds of failure stay separate: a 404 sets httpError() but not networkError, and
    // failed() is true for either. The body is kept, so callers can still read what the server
    // said.
    EXPECT_FALSE(response.networkError);
    EXPECT_TRUE(response.httpError());
    EXPECT_TRUE(response.failed());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "gone");
    EXPECT_THAT(response.error, HasSubstr("404"));
}

TEST(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    // An empty reply tells the test server to keep the connection open without answering, which
    // leaves the client's 0.3 s timeout as the only way out.
    LoopbackHttpServer server([](const std::string&) { return std::string(); });
    HttpClient client;
    auto call = client.get(requestFor(server.url("/slow"), 0.3));
    ASSERT_TRUE(deliverUntilDone(client, *call));
    EXPECT_TRUE(call->response().networkError);
    // No status line arrived, so the status stays zero.
    EXPECT_EQ(call->response().status, 0);
    EXPECT_THAT(call->response().error, HasSubstr("timed out"));
}

TEST(HttpClientTest, AClosedPortIsANetworkError) {
    // Finds a port with no listener: binding with port zero lets the system choose a free one,
    // getsockname reads the choice back, and closing the socket releases it. The socket never
    // listens, so a connection there is refused.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);

    HttpClient client;
    auto call = client.get(requestFor("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"));
    ASSERT_TRUE(deliverUntilDone(client, *call));
    EXPECT_TRUE(call->response().networkError);
    EXPECT_THAT(call->response().error, Not(IsEmpty()));
}

TEST(HttpClientTest, RefusedAddressesCompleteAtTheNextDeliveryWithoutBeingSent) {
    // 192.0.2.1 is a documentation address that nothing answers: a connect
    // attempt could not complete before the next frame.
    const char* refused[] = {"http://192.0.2.1:9/chess/config/2023-05.txt", "http://example.com/", "ftp://127.0.0.1/",
                             "not an address"};
    HttpClient client;
    // Covers plain http to other hosts, a scheme other than http, and text that is not a URL. The
    // long timeout means that a call which really went out would still be pending after the single
    // delivery below.
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        int callbacks = 0;
        auto call = client.get(requestFor(url, 30.0), [&](const HttpResponse&) { ++callbacks; });
        EXPECT_FALSE(call->done()) << "answers come only through the main loop";
        client.deliverCompleted();
        ASSERT_TRUE(call->done());
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(call->response().networkError);
        EXPECT_THAT(call->response().error, Not(IsEmpty()));
    }
}

TEST(HttpClientTest, ARedirectMayNotLeaveForPlainHttpElsewhere) {
    LoopbackHttpServer server([](const std::string&) {
        // The first request is to the loopback server and is allowed; it is the target of the
        // redirect that must be turned down.
        return LoopbackHttpServer::reply(302, "Found", "", "Location: http://192.0.2.1:9/elsewhere\r\n");
    });
    HttpClient client;
    auto call = client.get(requestFor(server.url("/moved"), 30.0));
    ASSERT_TRUE(deliverUntilDone(client, *call));
    EXPECT_TRUE(call->response().networkError);
    EXPECT_THAT(call->response().error, HasSubstr("http"));
    // With 30 s allowed, a client that tried to follow the redirect could end in a timeout, which
    // is also a network error. Excluding that text shows that the redirect itself was refused.
    EXPECT_THAT(call->response().error, Not(HasSubstr("timed out")));
}

TEST(HttpClientTest, BadRequestsAreRefusedWithAReason) {
    struct BadRequest {
        const char* what;
        HttpRequest request;
        const char* reason;
    };
    HttpRequest noTimeout = requestFor("http://127.0.0.1:9/", 0.0);
    HttpRequest injected = requestFor("http://127.0.0.1:9/");
    // A line break inside a value would end this header and begin a second one in the request, so
    // the whole request is refused.
    injected.headers = {{"User-Agent", "Chess/0.1\r\nX-Injected: 1"}};
    HttpRequest badName = requestFor("http://127.0.0.1:9/");
    // A colon ends a header name, so a name containing one would be read as a different name and
    // value.
    badName.headers = {{"Accept: */*", "x"}};
    const BadRequest cases[] = {
        {"zero timeout", noTimeout, "timeout"},
        {"line break in a value", injected, "header"},
        {"colon in a name", badName, "header"},
    };
    HttpClient client;
    for (const BadRequest& c : cases) {
        SCOPED_TRACE(c.what);
        auto call = client.get(c.request);
        // One delivery is enough, since a refused request has no transfer to wait for.
        client.deliverCompleted();
        ASSERT_TRUE(call->done());
        EXPECT_TRUE(call->response().networkError);
        EXPECT_THAT(call->response().error, HasSubstr(c.reason));
    }
}

TEST(HttpClientTest, ASlowCallDoesNotHoldUpAFastOne) {
    LoopbackHttpServer server([](const std::string& head) {
        // The empty reply parks the slow connection instead of blocking the server's only thread,
        // which leaves it free to answer the fast one.
        return head.starts_with("GET /slow") ? std::string() : LoopbackHttpServer::reply(200, "OK", "fast");
    });
    HttpClient client;
    auto slow = client.get(requestFor(server.url("/slow"), 60.0));
    auto fast = client.get(requestFor(server.url("/fast")));
    ASSERT_TRUE(deliverUntilDone(client, *fast));
    EXPECT_EQ(fast->response().body, "fast");
    // The slow call has a 60 s timeout, so it is still waiting rather than already ended with an
    // error.
    EXPECT_FALSE(slow->done());
}

TEST(HttpClientTest, AnOversizedBodyIsRefused) {
    // One byte over the limit is the smallest body that must be refused. The handler refers to
    // this string, so it is declared before the server and outlives it.
    const std::string huge(HttpClient::kMaxBodyBytes + 1, 'x');
    LoopbackHttpServer server([&](const std::string&) { return LoopbackHttpServer::reply(200, "OK", huge); });
    HttpClient client;
    auto call = client.get(requestFor(server.url("/big")));
    ASSERT_TRUE(deliverUntilDone(client, *call));
    EXPECT_TRUE(call->response().networkError);
    EXPECT_THAT(call->response().error, HasSubstr("larger than"));
    // Nothing of the partly received body is handed on, so it cannot be mistaken for a complete
    // one.
    EXPECT_THAT(call->response().body, IsEmpty());
}

TEST(HttpClientTest, DestroyingTheClientAbandonsCallsInFlight) {
    LoopbackHttpServer server([](const std::string&) { return std::string(); });
    int callbacks = 0;
    // Shared ownership lets the call be inspected after the client that made it is gone.
    std::shared_ptr<HttpCall> call;
    {
        HttpClient client;
        // The inner scope destroys the client with this request still open. The 600 s timeout
        // would make a destructor that waited for the call hang the test.
        call = client.get(requestFor(server.url("/never"), 600.0), [&](const HttpResponse&) { ++callbacks; });
    }
    EXPECT_FALSE(call->done());
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace rt
