/*
 * Checks how the settings text from the server turns into game values, from parsing one integer to
 * a whole download. Parsing tests hand text straight to ServerSettings, while download tests start
 * a loopback server with serve() and then create the component with fetch(), in that order,
 * because the address must be in AppSettings before the request goes out. The results land in
 * static members of several classes, so a loop over cases resets the process state before each
 * one. An untouched delay reads 66, which is how the tests recognise that nothing was applied.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "LoopbackHttpServer.h"
#include "ShellFixture.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/ScreenController.h"
#include "game/shell/ServerSettings.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/net/HttpClient.h"

namespace game::test {
namespace {

using rt::test::LoopbackHttpServer;

// Blanks around the number and a single sign are accepted, but any other leftover character
// rejects the whole text. Overflow is a failure and does not wrap: 2147483647 passes, 2147483648
// does not.
TEST(ServerSettingsParseTest, OnlyAWholeTrimmed32BitIntegerIsAValue) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"30", true, 30},          {" 30 ", true, 30},     {"+7", true, 7},        {"-5", true, -5},
                 {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX}, {"2147483648", false, 0},
                 {"90abc", false, 0},       {"", false, 0},         {"1.5", false, 0},      {"0x10", false, 0},
                 {"++1", false, 0},         {"- 1", false, 0},      {"hello", false, 0}};
    for (const auto& c : cases) {
        int v = 0;
        EXPECT_EQ(ServerSettings::ParseInt(c.text, v), c.ok) << c.text;
        // The output is compared only on success, so what a failed parse leaves in it is not part
        // of the contract.
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
    }
}

class ServerSettingsTest : public ShellFixture {
protected:
    // serve() writes the server's address into process-wide settings, which would otherwise reach
    // later tests after this server is gone.
    ~ServerSettingsTest() override { rt::AppSettings::reset(); }

    // Frames until the download is over; the answer comes from the server's thread, so the bound
    // is on the wall clock, only to keep a broken run from hanging.
    void fetch(double timeout = 5) {
        {
            // The time limit is set inside the batch so that it is in place before the component
            // starts its request.
            rt::Engine::ConstructionBatch batch;
            settings = &scene().createObject("ServerSettings").addComponent<ServerSettings>();
            settings->timeoutSeconds = timeout;
        }
        // Either outcome's log line ends the loop. The log is kept between calls, so a test that
        // fetches more than once must clear it first, or the loop would end before running a
        // frame.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!logged("num of lines=") && !logged("GetSettings error") && std::chrono::steady_clock::now() < until) frames(1);
    }

    // Call this before fetch(). The answer is copied into the handler, which runs on the server's
    // thread after this function has returned. A second call replaces the earlier server.
    void serve(std::string answer) {
        server = std::make_unique<LoopbackHttpServer>([answer](const std::string&) { return answer; });
        rt::AppSettings::set("serverUrl", server->url("/"));
    }

    std::unique_ptr<LoopbackHttpServer> server;
    ServerSettings* settings = nullptr;
};

// Only '#' separates entries, so the row with a line break is one entry with two colons and is
// skipped. An entry with a valid integer counts as loaded even when it changes nothing, as with
// the value 2 or the capitalised key. Zero is accepted as a delay, and of two entries with the
// same key the later wins: 10 then 20 gives 20.
TEST_F(ServerSettingsTest, EntriesAreAppliedInOrderAndBadOnesSkipped) {
    struct Case {
        const char* text;
        bool showAtStart;
        float delay;
        bool loaded;
    } cases[] = {
        {"show_interstitial_when_starting_round:1#delay_between_interstitials_in_seconds:90", true, 90, true},
        {"show_interstitial_when_starting_round:1\ndelay_between_interstitials_in_seconds:90", false, 66, false},
        {" delay_between_interstitials_in_seconds:  30  ", false, 30, true},
        {"show_interstitial_when_starting_round:2", false, 66, true},
        {"unlimited_reward_message:Thanks!", false, 66, false},
        {"delay_between_interstitials_in_seconds:0", false, 0, true},
        {"delay_between_interstitials_in_seconds:1:2", false, 66, false},
        {"delay_between_interstitials_in_seconds:90abc", false, 66, false},
        {"delay_between_interstitials_in_seconds:10#delay_between_interstitials_in_seconds:20", false, 20, true},
        {"nonsense##delay_between_interstitials_in_seconds:\r\n45#", false, 45, true},
        {"Delay_Between_Interstitials_In_Seconds:45", false, 66, true},
    };
    for (const auto& c : cases) {
        rt::ProcessReset::resetAll();
        ServerSettings::ApplySettingsText(c.text);
        EXPECT_EQ(GenericGameSettings::showInterstitialWhenStartingRound, c.showAtStart) << c.text;
        EXPECT_FLOAT_EQ(ScreenController::delayPerInterstitialInSeconds, c.delay) << c.text;
        EXPECT_EQ(ServerSettings::hasSettingsBeenLoaded, c.loaded) << c.text;
    }
}

TEST_F(ServerSettingsTest, OneDownloadWithTheCacheBusterAndHeadersSetsTheValues) {
    serve(LoopbackHttpServer::reply(200, "OK", "show_interstitial_when_starting_round:1#delay_between_interstitials_in_seconds:90"));
    fetch();
    EXPECT_TRUE(GenericGameSettings::showInterstitialWhenStartingRound);
    EXPECT_FLOAT_EQ(ScreenController::delayPerInterstitialInSeconds, 90);
    // Must stop the test on failure, since the next line indexes the first request.
    ASSERT_EQ(server->requests().size(), 1u);
    const std::string head = server->requests()[0];
    EXPECT_EQ(head.rfind("GET /chess/config/2023-05.txt?", 0), 0u) << head;
    // The prefix checked above is 30 characters long, so the number starts at index 30 and runs to
    // the blank before the HTTP version.
    std::string number = head.substr(30, head.find(' ', 30) - 30);
    ASSERT_FALSE(number.empty());
    EXPECT_LE(std::stoi(number), 999);
    EXPECT_NE(head.find("Accept: */*"), std::string::npos);
    EXPECT_NE(head.find("User-Agent: ZuChess/0.1"), std::string::npos);
    // A later scene's copy goes at once and asks nothing.
    scene().createObject("ServerSettings2").addComponent<ServerSettings>();
    // Gives the second component frames in which it could send a request. The count must stay at
    // one.
    frames(3);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(ServerSettingsTest, AFailedOrRefusedAnswerChangesNothing) {
    // The body is over the limit through blanks alone and ends in a well-formed entry. If it were
    // cut or parsed anyway, the delay could become 5, so 66 shows it was refused as a whole.
    std::string huge(ServerSettings::kMaxBodyBytes + 1, ' ');
    huge += "#delay_between_interstitials_in_seconds:5";
    struct Case {
        std::string answer;
        const char* why;
    } cases[] = {{LoopbackHttpServer::reply(500, "Internal Server Error", "delay_between_interstitials_in_seconds:5"), "HTTP 500"},
                 {LoopbackHttpServer::reply(404, "Not Found", "missing"), "HTTP 404"},
                 {LoopbackHttpServer::reply(200, "OK", huge), "more than"},
                 {"", "GetSettings error"}};  // no answer within the time allowed
    for (const auto& c : cases) {
        rt::ProcessReset::resetAll();
        // Without this, the error logged for the previous case would end fetch() at once and could
        // satisfy the check for `why`.
        log.clear();
        serve(c.answer);
        fetch(0.3);
        EXPECT_TRUE(logged(c.why)) << c.why;
        EXPECT_FLOAT_EQ(ScreenController::delayPerInterstitialInSeconds, 66) << c.why;
        EXPECT_FALSE(ServerSettings::hasSettingsBeenLoaded) << c.why;
        // Removes this case's component at once, so the next case's is not a second copy beside
        // it.
        settings->gameObject().destroyImmediate();
    }
}

TEST_F(ServerSettingsTest, TheFileInTheRepositorysServerFolderIsValid) {
    // A file that cannot be opened reads as empty text, which applies no entries and so fails the
    // count of two below.
    std::ifstream in(std::string(SERVER_FILES) + "/chess/config/2023-05.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ServerSettings::ApplySettingsText(text), 2);
    EXPECT_TRUE(GenericGameSettings::showInterstitialWhenStartingRound);
    EXPECT_FLOAT_EQ(ScreenController::delayPerInterstitialInSeconds, 90);
}

TEST_F(ServerSettingsTest, TheLoggedAnswerIsEscapedAndCapped) {
    std::string body = "delay_between_interstitials_in_seconds:45#\x1b[2Jevil\x01" + std::string(5000, 'x');
    // The first entry is still applied although the second holds control characters and 5000
    // letters: escaping and capping concern the log, not the parsing.
    ServerSettings::ApplySettingsText(body);
    EXPECT_FLOAT_EQ(ScreenController::delayPerInterstitialInSeconds, 45);
    for (const auto& line : log) {
        EXPECT_EQ(line.find('\x1b'), std::string::npos);
        EXPECT_EQ(line.find('\x01'), std::string::npos);
        // The extra 64 characters leave room for the words the log line puts around the capped
        // text.
        EXPECT_LT(line.size(), ServerSettings::kMaxLoggedChars + 64);
    }
    // A control byte becomes a backslash, an x and two upper-case hex digits, so 0x1b is logged as
    // four printable characters.
    EXPECT_TRUE(logged("\\x1B[2Jevil\\x01"));
}

}  // namespace
}  // namespace game::test
