/*
 * Checks which URLs the policy lets through and what its verdict says about them. A table of
 * addresses runs through one parameterised test that compares the whole verdict, and a separate
 * test asks the loopback host check directly. The cases share no state, so they can run in any
 * order.
 */
#include "runtime/net/UrlPolicy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace rt {
namespace {

struct UrlCase {
    const char* url;
    bool allowed;
    // True only for plain HTTP that is allowed; a refused http URL expects false here too.
    bool plainHttp;
};

class UrlPolicyTest : public ::testing::TestWithParam<UrlCase> {};

// The reason must be empty exactly when the URL is allowed, so a refusal without an explanation
// fails as well.
TEST_P(UrlPolicyTest, HttpsAnywherePlainHttpOnlyToThisMachine) {
    const UrlCase& c = GetParam();
    UrlVerdict verdict = UrlPolicy::check(c.url);
    EXPECT_EQ(verdict.allowed, c.allowed) << c.url << ": " << verdict.reason;
    EXPECT_EQ(verdict.plainHttp, c.plainHttp) << c.url;
    EXPECT_EQ(verdict.reason.empty(), c.allowed) << c.url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlPolicyTest,
    ::testing::Values(
        UrlCase{"https://example.com/gdpr/cst.xml", true, false},
        UrlCase{"HTTPS://EXAMPLE.COM/", true, false},
        UrlCase{"https://192.0.2.1:8443/chess/config/2023-05.txt?12", true, false},
        UrlCase{"http://127.0.0.1:8080/x", true, true},
        UrlCase{"http://127.255.3.4/", true, true},
        UrlCase{"http://localhost:1234/", true, true},
        UrlCase{"http://LocalHost/", true, true},
        UrlCase{"http://[::1]:80/", true, true},
        UrlCase{"http://example.com/", false, false},
        UrlCase{"http://128.0.0.1/", false, false},
        UrlCase{"http://10.0.0.1/", false, false},
        UrlCase{"http://127.0.0.1.example.com/", false, false},
        UrlCase{"http://localhost.example.com/", false, false},
        UrlCase{"http://127.0.0.1@example.com/", false, false},
        UrlCase{"http://[::ffff:127.0.0.1]/", false, false},
        UrlCase{"http://[::2]/", false, false},
        UrlCase{"ftp://127.0.0.1/", false, false},
        UrlCase{"file:///etc/passwd", false, false},
        UrlCase{"example.com/gdpr/cst.xml", false, false},
        UrlCase{"", false, false}),
    [](const ::testing::TestParamInfo<UrlCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique. The index keeps apart URLs that differ only in punctuation, such as a loopback
        // address followed by "." or by "@", and gives the empty URL the name "_19".
        std::string name;
        for (const char* c = info.param.url; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name + "_" + std::to_string(info.index);
    });

TEST(UrlPolicyLoopbackTest, OnlyLoopbackHostsCount) {
    EXPECT_TRUE(UrlPolicy::isLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(UrlPolicy::isLoopbackHost("[::1]"));
    EXPECT_FALSE(UrlPolicy::isLoopbackHost("::1")) << "curl gives IPv6 hosts in brackets";
    EXPECT_FALSE(UrlPolicy::isLoopbackHost(""));
    EXPECT_FALSE(UrlPolicy::isLoopbackHost("localhost."));
}

}  // namespace
}  // namespace rt
