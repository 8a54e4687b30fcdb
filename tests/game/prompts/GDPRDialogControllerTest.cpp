/*
 * Tests the consent dialog from its creation to the stored answer. A test points the serverUrl
 * setting either at a loopback server with a fixed reply or at an address where it starts none. It
 * then calls open(), which creates the dialog and steps frames until it shows or removes itself.
 * Clicks go straight to the buttons' handlers, and results are read from the labels, the
 * preference store and the ad controller's static state. Only one dialog can exist at a time, so
 * tests that open several destroy each before the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "LoopbackHttpServer.h"
#include "ShellFixture.h"
#include "game/prompts/GDPRDialog.h"
#include "game/prompts/GDPRDialogController.h"
#include "game/shell/PromptHooks.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/ModalInput.h"
#include "runtime/gfx/Button.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Text.h"

namespace game::test {
namespace {

using rt::test::LoopbackHttpServer;

// The title is padded with line breaks and spaces to exercise trimming. The extra markup lands
// just before the closing tag, which is how a test adds an optional element such as enableCheck.
std::string consentXml(const std::string& extra = {}) {
    return "<?xml version=\"1.0\"?><consent><titleText>\n  Server title \n</titleText><text1>Server body one</text1>"
           "<text2>Server body two</text2><yesText>Sure</yesText><noText>Nope</noText>" + extra + "</consent>";
}

class GDPRDialogControllerTest : public ShellFixture {
protected:
    // The prefab has to be registered before any test calls CreateInstance.
    GDPRDialogControllerTest() {
        GDPRDialogController::registerPrefab();
        addAdObjects();
    }
    ~GDPRDialogControllerTest() override { rt::AppSettings::reset(); }

    // Must be called before open(), since it sets the address that the dialog asks. The reply is
    // captured by value because the server uses it after this method has returned. A repeated call
    // replaces the previous server.
    void serve(std::string answer) {
        server = std::make_unique<LoopbackHttpServer>([answer](const std::string&) { return answer; });
        rt::AppSettings::set("serverUrl", server->url("/"));
    }

    // Opens the dialog and waits (on the wall clock, for the server's thread) until it shows or goes.
    void open(bool alwaysShow = true, double timeout = 1) {
        GDPRDialogController::CreateInstance(alwaysShow);
        // With a stored choice and alwaysShow false there is no dialog left to configure. The
        // timeout is set before the first frame is stepped.
        if (auto* c = GDPRDialogController::instance.get()) c->timeoutSeconds = timeout;
        // Ten seconds is only a guard against hanging. Normally the loop ends as soon as the
        // dialog is visible or its instance has gone.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GDPRDialogController::instance && !GDPRDialogController::isVisible && std::chrono::steady_clock::now() < until) {
            frames(1);
        }
        frames(30);  // the pop-in animation
    }

    rt::GameObject* dialog() const {
        auto* c = GDPRDialogController::instance.get();
        return c ? &c->gameObject() : nullptr;
    }
    // "(none)" covers both a missing dialog and a missing child, so a failed comparison prints a
    // readable value instead of crashing on a null pointer.
    std::string label(const char* path) const {
        rt::GameObject* o = dialog() ? dialog()->findChild(path) : nullptr;
        return o ? o->getComponent<rt::Text>()->text : "(none)";
    }
    // Checks the whole chain of parents, so a page under an inactive parent doesn't count as
    // shown.
    bool pageShown(const char* page) const {
        rt::GameObject* o = dialog() ? dialog()->findChild(page) : nullptr;
        return o && o->activeInHierarchy();
    }
    // Needs a living dialog. It invokes the handler directly, without hit testing, so it also
    // reaches a button that a tap could not. The assertion leaves only this helper; the calling
    // test goes on.
    void click(const char* path) {
        rt::GameObject* o = dialog()->findChild(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<rt::Button>()->onClick.invoke();
        frames(1);
    }
    std::string stored() const { return rt::PreferenceStore::instance().getString("GDPR_npa", "(none)"); }

    std::unique_ptr<LoopbackHttpServer> server;
};

TEST_F(GDPRDialogControllerTest, WithoutTheServerTheBuiltInTextsShowAndYesStoresPa) {
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    // Nothing is stored yet, so the dialog appears even without alwaysShow.
    open(false);
    ASSERT_TRUE(GDPRDialogController::isVisible);
    EXPECT_TRUE(pageShown("GDPR/GDPRDialog1"));
    EXPECT_FALSE(pageShown("GDPR/GDPRDialog2"));
    EXPECT_EQ(label("GDPR/GDPRDialog1/TitleText"), GDPRDialogController::kTitleText);
    EXPECT_EQ(rt::ModalInput::top(), dialog());  // Back and Return are the dialog's
    click("GDPR/GDPRDialog1/YesButton");
    EXPECT_EQ(stored(), "pa");
    EXPECT_EQ(AdMobController::npa, "0");
    // Closing takes time after the answer. Once it is over, the instance, the visible flag and the
    // hold on modal input must all have been released.
    runSeconds(1.1);
    EXPECT_EQ(GDPRDialogController::instance.get(), nullptr);
    EXPECT_FALSE(GDPRDialogController::isVisible);
    EXPECT_EQ(rt::ModalInput::top(), nullptr);
}

TEST_F(GDPRDialogControllerTest, AnswerPathsStoreTheChoiceOnlyWhenItIsMade) {
    struct Case {
        std::vector<const char*> clicks;
        const char* stored;
    } cases[] = {
        {{"GDPR/GDPRDialog1/NoButton", "GDPR/GDPRDialog2/BackButton", "GDPR/GDPRDialog1/YesButton"}, "pa"},
        {{"GDPR/GDPRDialog1/NoButton", "GDPR/GDPRDialog2/AgreeButton"}, "npa"},
        {{"GDPR/GDPRDialog1/NoButton", "GDPR/GDPRDialog2/BackButton"}, "(none)"},
    };
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    for (const auto& c : cases) {
        // The store keeps its values between rounds, so without this the third case would find the
        // answer of the second.
        rt::PreferenceStore::instance().deleteAll();
        open();
        for (const char* path : c.clicks) {
            click(path);
            frames(20);
        }
        EXPECT_EQ(stored(), c.stored);
        // The last path leaves the dialog open, and CreateInstance is ignored while one is alive,
        // so the next dialog could not be opened.
        if (GDPRDialogController* d = GDPRDialogController::instance.get()) d->SelfDestruct();
        frames(2);
    }
}

TEST_F(GDPRDialogControllerTest, TheServerTextsAreTrimmedAndUsed) {
    serve(LoopbackHttpServer::reply(200, "OK", consentXml()));
    open();
    EXPECT_EQ(label("GDPR/GDPRDialog1/TitleText"), "Server title");
    EXPECT_EQ(label("GDPR/GDPRDialog1/Text"), "Server body one");
    EXPECT_EQ(label("GDPR/GDPRDialog1/YesButton/Text"), "Sure");
    EXPECT_EQ(label("GDPR/GDPRDialog1/NoButton/Text"), "Nope");
    EXPECT_EQ(label("GDPR/GDPRDialog2/Text"), "Server body two");
    ASSERT_EQ(server->requests().size(), 1u);
    const std::string head = server->requests()[0];
    // The path must follow GET at the very start of the request, and the space after it shows that
    // no query is appended.
    EXPECT_EQ(head.rfind("GET /gdpr/cst.xml ", 0), 0u) << head;
    EXPECT_NE(head.find("Accept: */*"), std::string::npos);
    EXPECT_NE(head.find("User-Agent: ZuChess/0.1"), std::string::npos);
}

TEST_F(GDPRDialogControllerTest, TheConsentFileInTheRepositorysServerFolderIsShown) {
    std::ifstream in(std::string(SERVER_FILES) + "/gdpr/cst.xml");
    // The extra parentheses around the first iterator matter: without them C++ would read this
    // line as the declaration of a function named xml.
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    serve(LoopbackHttpServer::reply(200, "OK", xml));
    open();
    EXPECT_TRUE(GDPRDialogController::isVisible);
    EXPECT_EQ(label("GDPR/GDPRDialog1/TitleText"), "Ads that fit you?");
}

TEST_F(GDPRDialogControllerTest, BadAnswersFallBackToTheBuiltInTexts) {
    // The cases are silence, an error status with an otherwise valid body, malformed XML, and
    // well-formed XML that lacks most of the texts.
    for (const std::string& answer : {std::string(),  // no answer within the time allowed
                                      LoopbackHttpServer::reply(500, "Internal Server Error", consentXml()),
                                      LoopbackHttpServer::reply(200, "OK", "<consent><titleText>unclosed"),
                                      LoopbackHttpServer::reply(200, "OK", "<consent><titleText>t</titleText></consent>")}) {
        serve(answer);
        // A short timeout, because the case without an answer has to wait it out in full.
        open(true, 0.3);
        EXPECT_TRUE(GDPRDialogController::isVisible);
        EXPECT_EQ(label("GDPR/GDPRDialog1/Text"), GDPRDialogController::kText1);
        GDPRDialogController::instance->SelfDestruct();
        frames(2);
    }
}

TEST_F(GDPRDialogControllerTest, ServerTextsAreCappedAndStrippedOfControlCharacters) {
    std::string longBody(5000, 'a');
    // The two consentXml() calls build equal strings, so a position found in one is valid in the
    // other; 15 is the length of "Server body one". The new body has an escape character, a tab
    // and 5000 letters.
    serve(LoopbackHttpServer::reply(
        200, "OK",
        consentXml().replace(consentXml().find("Server body one"), 15, "one&#x1B;[31m\ttwo" + longBody)));
    open();
    std::string body = label("GDPR/GDPRDialog1/Text");
    EXPECT_EQ(body.find('\x1b'), std::string::npos);
    EXPECT_EQ(body.find('\t'), std::string::npos);
    // Only the control characters themselves go. The printable rest of the escape sequence,
    // "[31m", stays, and "two" follows it directly because the tab has been removed without a
    // space in its place.
    EXPECT_EQ(body.rfind("one[31mtwo", 0), 0u);
    EXPECT_LE(body.size(), GDPRDialogController::kMaxBodyChars);
}

TEST_F(GDPRDialogControllerTest, AnEnableCheckOtherThanYesRemovesTheDialogWithoutStoringAnything) {
    // The value is compared exactly. Unlike the texts it isn't trimmed, so " yes" fails, and case
    // matters, so "YES" fails too. The dialog goes even though open() asks for it with alwaysShow.
    for (const char* check : {"no", " yes", "YES"}) {
        serve(LoopbackHttpServer::reply(200, "OK", consentXml(std::string("<enableCheck>") + check + "</enableCheck>")));
        open();
        EXPECT_FALSE(GDPRDialogController::isVisible) << check;
        EXPECT_EQ(GDPRDialogController::instance.get(), nullptr) << check;
        EXPECT_EQ(stored(), "(none)");
    }
    serve(LoopbackHttpServer::reply(200, "OK", consentXml("<enableCheck>yes</enableCheck>")));
    open();
    EXPECT_TRUE(GDPRDialogController::isVisible);
}

TEST_F(GDPRDialogControllerTest, WithAStoredChoiceTheDialogShowsOnlyWhenAlwaysAsked) {
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    rt::PreferenceStore::instance().setString("GDPR_npa", "npa");
    open(false);
    EXPECT_EQ(GDPRDialogController::instance.get(), nullptr);
    // alwaysShow overrides the stored "npa", and the new answer then replaces it.
    open(true);
    EXPECT_TRUE(GDPRDialogController::isVisible);
    click("GDPR/GDPRDialog1/YesButton");
    EXPECT_EQ(stored(), "pa");
}

TEST_F(GDPRDialogControllerTest, OnlyPaOrNpaCountsAsAChoice) {
    struct Case {
        const char* stored;
        bool choice;
    } cases[] = {{"pa", true}, {"npa", true}, {"-1", false}, {"", false}, {"PA", false}, {"yes", false}};
    for (const auto& c : cases) {
        rt::PreferenceStore::instance().setString("GDPR_npa", c.stored);
        EXPECT_EQ(GDPRDialogController::CheckIfPlayerHasMadeChoice(), c.choice) << c.stored;
    }
}

TEST_F(GDPRDialogControllerTest, AnAnswerReachesEveryHandlerOnceAndDropsLoadedAds) {
    struct Receiver : rt::Component {
        std::vector<std::string> got;
        void awake() override { on("OnGDPRChanged", [this](const rt::MessageValue& v) { got.push_back(v.asString()); }); }
    };
    auto& receiver = scene().createObject("Receiver").addComponent<Receiver>();
    AdMobController::CreateFullscreen();
    // After this the interstitial counts as loaded, so its disappearance at the end can be put
    // down to the consent answer.
    answer();
    ASSERT_TRUE(AdMobController::IsFullscreenLoaded());
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    open();
    click("GDPR/GDPRDialog1/YesButton");
    // The closing dialog still exists for about a second and its handlers can still be called.
    // Only the first answer may be broadcast, so the receiver must hold a single "pa".
    click("GDPR/GDPRDialog1/YesButton");  // a second tap while it closes
    click("GDPR/GDPRDialog1/NoButton");
    EXPECT_EQ(receiver.got, std::vector<std::string>{"pa"});
    EXPECT_EQ(AdMobController::interstitial, nullptr);
}

TEST_F(GDPRDialogControllerTest, TheLayoutFollowsTheSafeAreasAspectRatio) {
    struct Case {
        int width, height;
        // The ratios of width to height are 0.5625, 1, 1.5, 3 and 0.25. One dialog goes through
        // all of them, so the layout must follow a change of size while it is open.
        const char* layout;
        float match;
    } cases[] = {{450, 800, "TallScaling", 0.234f},     {800, 800, "SquareishScaling", 0.763f},
                 {1200, 800, "WideScaling", 0.839f},    {2400, 800, "VeryWideScaling", 0.972f},
                 {200, 800, "VeryVeryTallScaling", 0.114f}};
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    open();
    auto* c = GDPRDialogController::instance.get();
    for (const auto& k : cases) {
        backend.setScreenSize(k.width, k.height);
        frames(3);
        EXPECT_EQ(c->currentAspectRatioStr, k.layout);
        EXPECT_FLOAT_EQ(c->canvasScaler->matchWidthOrHeight, k.match);
        EXPECT_EQ(c->canvasScaler->referenceWidth, 600);
    }
}

TEST_F(GDPRDialogControllerTest, ASecondRequestWhileOneIsAliveIsIgnored) {
    rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");
    open();
    auto* first = GDPRDialogController::instance.get();
    // The request is dropped even with alwaysShow true: the instance stays the same and no second
    // controller appears in the scene.
    GDPRDialogController::CreateInstance(true);
    EXPECT_EQ(GDPRDialogController::instance.get(), first);
    EXPECT_EQ(scene().findObjectsOfType<GDPRDialogController>().size(), 1u);
    EXPECT_TRUE(PromptHooks::IsConsentDialogVisible());
}

}  // namespace
}  // namespace game::test
