/*
 * Pins down how the XML reader finds text by tag name and how it reports input it cannot read.
 * Each test parses a string into a document, then reads the text or the error back from that same
 * object. Failed parses are mostly run on a document that already holds a good one, so leftovers
 * of the earlier content would show.
 */
#include "runtime/net/XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rt {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

// Holds an entity, inline markup, a CDATA section, a nested element and a repeated tag, each read
// by an expectation below.
constexpr const char* kConsentText = R"(<?xml version="1.0" encoding="utf-8"?>
<consent>
  <titleText>
    Your data
  </titleText>
  <text1>We show ads &amp; <b>you</b> choose.</text1>
  <text2><![CDATA[Ads <not markup> stay]]> free.</text2>
  <yesText>Yes</yesText>
  <noText>No</noText>
  <nested><enableCheck>yes</enableCheck></nested>
  <yesText>second</yesText>
</consent>)";

// Text is gathered from all descendants in order and not trimmed: text1 joins "We show ads & ",
// "you" and " choose.". For the repeated yesText the first one wins.
TEST(XmlDocumentTest, FindsTheFirstElementOfATagAnywhereAndItsText) {
    XmlDocument document;
    ASSERT_TRUE(document.parse(kConsentText)) << document.error();
    EXPECT_THAT(document.innerText("titleText"), Optional(std::string("\n    Your data\n  ")));
    EXPECT_THAT(document.innerText("text1"), Optional(std::string("We show ads & you choose.")));
    EXPECT_THAT(document.innerText("text2"), Optional(std::string("Ads <not markup> stay free.")));
    EXPECT_THAT(document.innerText("yesText"), Optional(std::string("Yes")));
    EXPECT_THAT(document.innerText("enableCheck"), Optional(std::string("yes")));
    EXPECT_EQ(document.innerText("missing"), std::nullopt);
    EXPECT_EQ(document.innerText("YesText"), std::nullopt) << "tag names are case-sensitive";
}

// An element that is present but empty gives an empty string, which callers can tell from the
// nullopt of a missing tag.
TEST(XmlDocumentTest, AnEmptyElementHasEmptyText) {
    XmlDocument document;
    ASSERT_TRUE(document.parse("<root><enableCheck/></root>"));
    EXPECT_THAT(document.innerText("enableCheck"), Optional(std::string()));
}

TEST(XmlDocumentTest, MalformedTextIsReportedWithItsPositionAndLeavesNothing) {
    const char* malformed[] = {"", "plain text", "<a><b></a>", "<a>\n<b>unclosed\n", "<a x=1/>", "<a></a><"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        XmlDocument document;
        ASSERT_TRUE(document.parse("<titleText>old</titleText>"));
        EXPECT_FALSE(document.parse(text));
        EXPECT_THAT(document.error(), HasSubstr("malformed XML at line"));
        EXPECT_EQ(document.innerText("titleText"), std::nullopt);
    }
}

TEST(XmlDocumentTest, TheErrorNamesTheLineOfTheFault) {
    XmlDocument document;
    EXPECT_FALSE(document.parse("<a>\n<b>\n</c>\n</a>"));
    EXPECT_THAT(document.error(), HasSubstr("line 3"));
}

// With levels 2 and inner "x" this gives "<a><a>x</a></a>".
std::string nested(int levels, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<a>";
    text += inner;
    for (int i = 0; i < levels; ++i) text += "</a>";
    return text;
}

// The r element, 254 a elements and the innermost b make exactly 256 levels, the deepest accepted.
TEST(XmlDocumentTest, DeepNestingUpToTheLimitIsRead) {
    XmlDocument document;
    ASSERT_TRUE(document.parse("<r>x" + nested(254, "<b>deep</b>") + "y</r>")) << document.error();
    EXPECT_THAT(document.innerText("r"), Optional(std::string("xdeepy")));
    EXPECT_THAT(document.innerText("a"), Optional(std::string("deep")));
}

TEST(XmlDocumentTest, NestingBeyondTheLimitIsMalformed) {
    // A server answer of this shape once overflowed the stack.
    for (int levels : {257, 200000}) {
        SCOPED_TRACE(levels);
        XmlDocument document;
        ASSERT_TRUE(document.parse("<titleText>old</titleText>"));
        EXPECT_FALSE(document.parse(nested(levels, "text")));
        // Both depths fail at the same place: 256 opening tags of three characters fill columns 1
        // to 768, the next "<" is column 769 and its name starts at 770. Parsing therefore stops
        // at level 257 however much follows.
        EXPECT_EQ(document.error(), "malformed XML at line 1, column 770: nested deeper than 256 levels");
        EXPECT_EQ(document.innerText("a"), std::nullopt);
        EXPECT_EQ(document.innerText("titleText"), std::nullopt);
    }
}

}  // namespace
}  // namespace rt
