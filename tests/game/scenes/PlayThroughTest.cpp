// The whole flow by simulated touches, from the first start to the exit confirmation: consent,
// title, options, a game, the main menu, help, statistics, settings, a policy page that cannot
// load, and leaving.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "HeadlessTest.h"
#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/prompts/GDPRDialogController.h"
#include "game/prompts/NoInternetErrorCanvasController.h"
#include "game/prompts/PolicyLink.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/TitleScene.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/ui/ConfirmDialog.h"
#include "runtime/core/AppSettings.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/standins/MobileAds.h"
#include "runtime/platform/WebView.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using Manager = ScreenUIManager;

// Unlike a board fixture, this one registers the whole chain of scenes, so that moving from one to
// the next happens through the game's own buttons.
class PlayThroughTest : public test::HeadlessTest {
protected:
    PlayThroughTest() {
        // State held for the whole process is reset before the scenes are registered and again
        // afterwards, so the run counts as a first start and leaves nothing behind.
        rt::ProcessReset::resetAll();
        rt::AppSettings::set("serverUrl", "http://127.0.0.1:9");  // nothing answers there
        FirstScene::registerIn(engine.scenes());
        TitleScene::registerIn(engine.scenes());
        LoadingScene::registerIn(engine.scenes());
        GameScene::registerIn(engine.scenes());
    }
    ~PlayThroughTest() override {
        // The web view is closed before the reset, in case a failed assertion left the test while
        // a page was open.
        rt::WebView::close();
        rt::ProcessReset::resetAll();
        rt::AppSettings::reset();
    }

    // Frames until the condition holds, bounded on the wall clock (network answers come from a thread).
    bool waitFor(const std::function<bool()>& condition, double seconds = 30) {
        // A steady clock is used, so a change of the system time cannot shorten or stretch the
        // wait.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < until) frames(1);
        // The condition is asked once more after the loop, so success on the last frame counts and
        // a timeout returns false. It runs many times and therefore must not change anything.
        return condition();
    }
    bool in(const char* name) { return scene().name() == name; }
    bool onScreen(const char* id) {
        // A scene without a manager gives null, which makes this false, so it can be polled while
        // scenes change.
        auto* m = scene().findObjectOfType<Manager>();
        // Past the first frame's loading screen and not sliding.
        return m && m->IsScreenActive(id) && !m->IsScreenActive(Manager::LoadingScreenId) && !m->transitioning;
    }
    // A press and release in the middle of the named element, if it is on screen.
    bool tapOn(const std::string& name, rt::GameObject* within = nullptr) {
        // Names such as CloseButton and YesButton can occur in more than one dialog; passing the
        // parent picks the right one. A name may also be a path with slashes.
        rt::GameObject* o = within ? within->findChild(name) : scene().find(name);
        // A missing or hidden element gives false and no tap, so the caller's assertion points at
        // the step that went wrong.
        if (!o || !o->activeInHierarchy()) return false;
        const rt::Rect r = o->getComponent<rt::RectTransform>()->screenRect();
        backend.tap({r.x + r.width / 2, r.y + r.height / 2});
        frames(3);
        runSeconds(0.2);  // a rubber button reports after its squash
        return true;
    }
    void back() {
        backend.typeKey(rt::Key::Back);
        frames(2);
    }
    // The transition time is in milliseconds; a tenth of a second is added so that the slide has
    // ended and the next one is accepted.
    void settle() { runSeconds(TitleScene::kScreenTransitionMilliseconds / 1000.0 + 0.1); }
};

// This is one long test because each step starts from the state the step before it left: the
// consent, the chosen sides and the finished visit to the board all matter later.
TEST_F(PlayThroughTest, FromTheFirstStartToTheExitConfirmation) {
    engine.scenes().load(FirstScene::kName);
    ASSERT_TRUE(waitFor([] { return GDPRDialogController::isVisible; })) << "the first run asks for consent";
    // The dialog is flagged visible before it can be relied on to take a tap, so it gets half a
    // second to appear.
    runSeconds(0.5);
    ASSERT_TRUE(tapOn("GDPR/GDPRDialog1/YesButton", &GDPRDialogController::instance->gameObject()));
    EXPECT_EQ(rt::PreferenceStore::instance().getString("GDPR_npa"), "pa");

    // Both parts are needed: the scene can be active while its own loading screen still covers the
    // title.
    ASSERT_TRUE(waitFor([&] { return in(TitleScene::kName) && onScreen(Manager::TitleScreenId); }));
    ASSERT_TRUE(tapOn("PlayButton"));
    settle();
    ASSERT_TRUE(onScreen(Manager::OptionsScreenId));
    ASSERT_TRUE(tapOn("BlackPlayer")) << "black becomes human: two players";
    ASSERT_TRUE(tapOn("ContinueButton"));
    ASSERT_TRUE(waitFor([&] { return in(GameScene::kName); }));
    EXPECT_TRUE(logged("shouldShowInterstitial=False")) << "no interstitial before the first game";
    frames(2);
    auto* board = scene().findObjectOfType<cgChessBoardScriptOrv>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Mode, BoardMode::PlayerVsPlayer) << "the sides chosen on the options screen";

    ASSERT_TRUE(tapOn("MenuButton"));
    ASSERT_TRUE(scene().find("OptionsDialog")->activeSelf());
    // Back closes the dialog here and opens it again below. The second press is needed because
    // tapOn refuses a button inside a hidden dialog.
    back();
    EXPECT_FALSE(scene().find("OptionsDialog")->activeSelf()) << "back toggles the options dialog";
    back();
    ASSERT_TRUE(tapOn("BoardMenuPanel/MainMenuButton", scene().find("OptionsDialog")));
    ASSERT_TRUE(waitFor([&] { return in(TitleScene::kName) && onScreen(Manager::TitleScreenId); }));

    // Back from a game the loading scene asked for an interstitial; the player closes it.
    if (rt::GameObject* ad = scene().find("HouseAd")) {
        // The card cannot be closed until its delay has passed, so the wait is that delay and a
        // small margin.
        runSeconds(rt::ads::MobileAds::settings().closeDelaySeconds + 0.5);
        ASSERT_TRUE(tapOn("CloseButton", ad));
        EXPECT_FALSE(scene().find("HouseAd"));
    }
    ASSERT_TRUE(tapOn("HelpButton"));
    // Each change of screen has to finish before the next button is tapped, as a transition asked
    // for during another is dropped.
    settle();
    EXPECT_TRUE(onScreen(Manager::HelpScreenId));
    ASSERT_TRUE(tapOn("HelpBackButton"));
    settle();
    ASSERT_TRUE(tapOn("StatisticsButton"));
    // The statistics open as a dialog with no slide, so no settling is needed around them.
    EXPECT_TRUE(scene().find("StatDialog")->activeSelf());
    ASSERT_TRUE(tapOn("StatCloseButton"));
    ASSERT_TRUE(tapOn("OptionsButton"));
    settle();
    EXPECT_TRUE(scene().find("OptionsBackButton")->activeInHierarchy()) << "as settings, Back instead of Continue";
    ASSERT_TRUE(tapOn("OptionsBackButton"));
    settle();

    ASSERT_TRUE(tapOn("PrivacyButton"));
    EXPECT_NE(PolicyLink::urlToLoad.find("/links/policy.html?app="), std::string::npos) << "opened in the web view";
    // The failure is reported from outside the frame loop, so the wait runs on the clock and not
    // for a fixed number of frames.
    ASSERT_TRUE(waitFor([] { return static_cast<bool>(NoInternetErrorCanvasController::instance); }))
        << "a page that cannot load shows the no-connection notice";
    EXPECT_FALSE(rt::WebView::isOpen());
    // The notice takes this press for itself. Only the next one, with the title alone on show,
    // asks about leaving.
    back();
    EXPECT_FALSE(NoInternetErrorCanvasController::instance) << "back closes the notice";
    EXPECT_TRUE(onScreen(Manager::TitleScreenId)) << "and nothing else";

    back();
    UIEvents& hub = *UIEvents::instance;
    ASSERT_TRUE(hub.exitConfirmDialog->isVisible);
    // A confirmation ignores taps while it pops in, so the Yes button is pressed after that.
    runSeconds(0.3);
    ASSERT_TRUE(tapOn("YesButton", &hub.exitConfirmDialog->gameObject()));
    // Quitting happens a moment after the tap; the wait lets it run and save the preferences.
    runSeconds(1.1);
    EXPECT_TRUE(logged("UIEvents::QuitNow preferences saved=true"));
    // A second store reads the folder afresh, so these values were written to disk and are not
    // just held in memory by the shared instance.
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    EXPECT_EQ(reopened.getString("GDPR_npa"), "pa");
    EXPECT_EQ(reopened.getString("boardMode"), "PlayerVsPlayer");
}

}  // namespace
}  // namespace game
