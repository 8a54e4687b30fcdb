/*
 * Checks two text helpers with literal inputs: turning HTML into readable plain text, and reading
 * hex colour strings into colour components. Both are static calls that need no engine, backend or
 * page load, so these tests use no fixture.
 */
#include <gtest/gtest.h>

#include "runtime/platform/HtmlText.h"
#include "runtime/platform/WebView.h"

namespace {

TEST(HtmlText, KeepsTheReadableText) {
    struct Case {
        const char* html;
        const char* text;
    };
    for (Case c : {
             // Title and style contents are dropped, and two neighbouring paragraphs come out with
             // one blank line between them.
             Case{"<html><head><title>T</title><style>p{}</style></head><body><p>Privacy</p><p>Policy</p></body></html>",
                  "Privacy\n\nPolicy"},
             Case{"<h1>Title</h1>Line one<br>Line   two", "Title\nLine one\nLine two"},
             Case{"Fish &amp; chips &lt;3 &quot;ok&quot;&nbsp;!", "Fish & chips <3 \"ok\" !"},
             Case{"<script>var a = '<p>';</script>After", "After"},
             Case{"<header>Top</header><ul><li>a</li><li>b</li></ul>", "Top\na\n\nb"},
             Case{"broken <b", "broken"},
         }) {
        EXPECT_EQ(rt::HtmlText::toPlainText(c.html), c.text) << c.html;
    }
}

// Two digits make a channel in the long form, so 78 becomes 120/255, about 0.47. A missing # or a
// digit outside hex gives an empty result, not a default colour.
TEST(WebViewSettings, ParsesShortAndLongHexColours) {
    auto bar = rt::WebViewSettings::parseColor("#78D1E0");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->r, 0x78 / 255.0f, 1e-6);
    EXPECT_NEAR(bar->b, 0xE0 / 255.0f, 1e-6);
    auto black = rt::WebViewSettings::parseColor("#000");
    ASSERT_TRUE(black);
    EXPECT_EQ(*black, (rt::Color{0, 0, 0, 1}));
    EXPECT_EQ(*rt::WebViewSettings::parseColor("#fff"), (rt::Color{1, 1, 1, 1}));
    EXPECT_FALSE(rt::WebViewSettings::parseColor("78D1E0"));
    EXPECT_FALSE(rt::WebViewSettings::parseColor("#12345g"));
}

}  // namespace
