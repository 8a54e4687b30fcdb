/*
 * Exercises the title scene's behaviour: which screen shows when, how slides start, end and refuse
 * each other, what Back does on each screen and dialog, and how a game is started or resumed
 * through the loading scene. The screen manager owns the screens and a flag for a running
 * transition, and the events hub owns the confirmations and a count of those on show. Tests tap
 * elements by name or call the manager directly, then step frames until the effect is due.
 * Counters and flags kept in static fields are reset before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessTest.h"
#include "game/menus/ScreenUIManager.h"
#include "game/menus/UIEvents.h"
#include "game/prompts/RateDialogChecker.h"
#include "game/prompts/RateDialogController.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/TitleScene.h"
#include "game/shell/GenericGameSettings.h"
#include "game/shell/LoadingScreenController.h"
#include "game/table/SavedGameFile.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "game/ui/ConfirmDialog.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Input.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

using Manager = ScreenUIManager;

class TitleSceneTest : public test::HeadlessTest {
protected:
    // The number of games this session and the loading and game settings live in static fields.
    // Left over from another test, they would change whether an interstitial is asked for.
    TitleSceneTest() {
        ScreenUIManager::numOfPlayOnThisSession = 0;
        LoadingScreenController::ResetForTests();
        GenericGameSettings::ResetForTests();
        TitleScene::registerIn(engine.scenes());
        LoadingScene::registerIn(engine.scenes());
        GameScene::registerIn(engine.scenes());
    }
    // The load applies at the end of a frame; the scene's first frame follows.
    void openTitle() {
        engine.scenes().load(TitleScene::kName);
        frames(2);
    }
    // The manager is looked up afresh because opening the title again makes a new one; it must not
    // be called while another scene is active.
    Manager& manager() { return *scene().findObjectOfType<Manager>(); }
    UIEvents& hub() { return *UIEvents::instance; }
    // This asks the manager about one of its screens, while shown asks the scene about any object
    // and also counts hidden parents.
    bool active(const char* id) { return manager().IsScreenActive(id); }
    bool shown(const char* name) {
        rt::GameObject* o = scene().find(name);
        // A missing object counts as not shown, so a test can ask about elements of a scene that
        // has been left.
        return o && o->activeInHierarchy();
    }
    // A press and release in the middle of the named element, then frames for the click.
    bool tapOn(const std::string& name) {
        rt::GameObject* o = scene().find(name);
        // False means no tap was made. Most callers assert on it, so a hidden button fails at once
        // and not at a later check.
        if (!o || !o->activeInHierarchy()) return false;
        rt::Rect r = o->getComponent<rt::RectTransform>()->screenRect();
        backend.tap({r.x + r.width / 2, r.y + r.height / 2});
        frames(3);
        return true;
    }
    void back() {
        backend.typeKey(rt::Key::Back);
        frames(2);
    }
    // The extra tenth of a second carries the clock past the end of the slide.
    void settle() { runSeconds(TitleScene::kScreenTransitionMilliseconds / 1000.0 + 0.1); }
};

// The title offers the unfinished game of the last visit beside Play, which still starts a new one.
TEST_F(TitleSceneTest, AResumeButtonShowsWhileAnUnfinishedGameIsKept) {
    // A game kept by an earlier test would bring the button up, so the file is removed before the
    // first look.
    SavedGameFile::remove();
    openTitle();
    frames(1);
    EXPECT_FALSE(shown("ResumeButton"));
    EXPECT_TRUE(shown("PlayButton"));
    // The first title is put away before the game is written, so the second visit finds the file
    // from its start.
    engine.scenes().unloadAll();

    SavedGame saved;
    saved.mode = BoardMode::PlayerVsPlayer;
    saved.level = 2;
    // Three half-moves, two by white and one by black, which the resumed board has to report as 3.
    saved.moves = {"e2e4", "e7e5", "g1f3"};
    ASSERT_EQ(SavedGameFile::write(saved), "");
    openTitle();
    frames(1);
    ASSERT_TRUE(tapOn("ResumeButton"));
    // Resuming goes through the loading scene, so the board is waited for step by step, up to 2000
    // steps.
    ASSERT_TRUE(stepUntil([this] { return scene().findObjectOfType<cgChessBoardScriptOrv>() != nullptr; }, 2000));
    const cgChessBoardScriptOrv& board = *scene().findObjectOfType<cgChessBoardScriptOrv>();
    EXPECT_EQ(board._abstractBoard->moves.size(), 3u);
    EXPECT_EQ(board.Mode, BoardMode::PlayerVsPlayer);
    // Taking up a kept game does not ask for an interstitial.
    EXPECT_FALSE(LoadingScreenController::shouldShowInterstitial);
}

TEST_F(TitleSceneTest, TheLoadingScreenShowsForTheFirstFrameThenTheTitle) {
    openTitle();
    // openTitle stops after the scene's first frame, so the loading screen is still up. Other
    // tests step one more frame to get past it.
    EXPECT_TRUE(active(Manager::LoadingScreenId));
    EXPECT_FALSE(active(Manager::TitleScreenId));
    for (const char* id : {Manager::OptionsScreenId, Manager::HelpScreenId}) EXPECT_FALSE(active(id)) << id;
    EXPECT_FALSE(shown("StatDialog"));
    frames(1);
    EXPECT_FALSE(active(Manager::LoadingScreenId));
    EXPECT_TRUE(active(Manager::TitleScreenId));
    EXPECT_FALSE(manager().transitioning);
}

TEST_F(TitleSceneTest, PlayOffersContinueAndOptionsOffersBack) {
    openTitle();
    frames(1);
    struct Case {
        const char* button;
        bool continueShown;
    };
    // Both buttons lead to the same options screen; what differs is which button leads on from it.
    // Going back at the end of each round puts the title up for the next.
    for (Case c : {Case{"PlayButton", true}, Case{"OptionsButton", false}}) {
        ASSERT_TRUE(tapOn(c.button)) << c.button;
        settle();
        EXPECT_TRUE(active(Manager::OptionsScreenId)) << c.button;
        EXPECT_FALSE(active(Manager::TitleScreenId)) << c.button << ": the old screen is put away";
        EXPECT_EQ(shown("ContinueButton"), c.continueShown) << c.button;
        // The two buttons exclude each other, so the expectation is the opposite of the line
        // before.
        EXPECT_EQ(shown("OptionsBackButton"), !c.continueShown) << c.button;
        back();
        settle();
        EXPECT_TRUE(active(Manager::TitleScreenId)) << c.button;
    }
}

TEST_F(TitleSceneTest, ATransitionAskedForWhileOneRunsIsDropped) {
    openTitle();
    frames(1);
    // The first request starts a slide and returns true. The second returns false, and the button
    // handler after it is dropped in the same way, so help is the screen that arrives.
    EXPECT_TRUE(manager().Transition(Manager::TitleScreenId, Manager::HelpScreenId, true));
    EXPECT_TRUE(manager().transitioning);
    EXPECT_FALSE(manager().Transition(Manager::TitleScreenId, Manager::OptionsScreenId, false));
    manager().OnOptionsButtonClicked();
    settle();
    EXPECT_TRUE(active(Manager::HelpScreenId));
    EXPECT_FALSE(active(Manager::OptionsScreenId));
    EXPECT_FALSE(manager().transitioning);
}

TEST_F(TitleSceneTest, TappingOptionsTwiceQuicklyPerformsOneTransition) {
    openTitle();
    frames(1);
    ASSERT_TRUE(tapOn("OptionsButton"));
    // The result is not asserted because the button is already sliding away and may or may not be
    // hit; only the final screen matters.
    tapOn("OptionsButton");
    settle();
    EXPECT_TRUE(active(Manager::OptionsScreenId));
    EXPECT_FALSE(active(Manager::TitleScreenId));
}

TEST_F(TitleSceneTest, ARefusedTransitionBlocksNothing) {
    openTitle();
    frames(1);
    // An unknown id must be refused before the flag is raised. If the flag stayed set, all later
    // transitions would be dropped.
    EXPECT_FALSE(manager().Transition(Manager::TitleScreenId, "nowhere", false));
    EXPECT_TRUE(logged("One of the screen ids doesnt exist"));
    EXPECT_FALSE(manager().transitioning);
    // These two screens have nothing to slide, so no end of a slide would come to clear the flag;
    // it has to be down again when the call returns.
    EXPECT_TRUE(manager().Transition(Manager::BlankScreenId, Manager::BoardScreenId, false))
        << "screens with nothing to move";
    EXPECT_FALSE(manager().transitioning) << "cleared at once when nothing moves";
    EXPECT_TRUE(manager().Transition(Manager::TitleScreenId, Manager::HelpScreenId, true));
    settle();
    EXPECT_TRUE(active(Manager::HelpScreenId));
}

TEST_F(TitleSceneTest, TheSlideEntersFromTheSideAndEndsInPlace) {
    openTitle();
    frames(1);
    rt::RectTransform* help = manager().GetScreen(Manager::HelpScreenId)->screenRect;
    rt::RectTransform* title = manager().GetScreen(Manager::TitleScreenId)->screenRect;
    manager().OnHelpButtonClicked();
    // One frame leaves the slide under way, so both screens are off their resting place and the
    // sign of x tells the direction.
    frames(1);
    EXPECT_LT(help->anchoredPosition.x, 0) << "help enters from the left";
    EXPECT_GT(title->anchoredPosition.x, 0) << "the title leaves to the right";
    // With game time stopped, a slide that followed it would never arrive. The scale belongs to
    // the whole process, so it is put back straight after the wait.
    rt::Time::setTimeScale(0);
    settle();
    rt::Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(help->anchoredPosition.x, 0) << "the slide runs on the real clock";
    // The screen that left is switched off at the end, not just moved out of sight.
    EXPECT_FALSE(title->gameObject().activeSelf());
}

TEST_F(TitleSceneTest, BackOnEachScreen) {
    openTitle();
    frames(1);
    back();
    EXPECT_TRUE(hub().exitConfirmDialog->isVisible) << "on the title: the exit confirmation";
    // The count must go up and down with the dialog: 0, 1 and 0 again. A count left too high would
    // make the hub believe a dialog is still open.
    EXPECT_EQ(hub().visibleDialogCount, 1);
    back();
    EXPECT_FALSE(hub().exitConfirmDialog->isVisible) << "a second press closes it";
    EXPECT_EQ(hub().visibleDialogCount, 0);
    EXPECT_TRUE(active(Manager::TitleScreenId));
    // The dialog closes with an animation, and the next button is tapped only after it.
    runSeconds(0.5);

    for (const char* button : {"HelpButton", "OptionsButton"}) {
        ASSERT_TRUE(tapOn(button)) << button;
        settle();
        back();
        settle();
        EXPECT_TRUE(active(Manager::TitleScreenId)) << button;
        // Back left the screen and did not open the exit confirmation on the way.
        EXPECT_EQ(hub().visibleDialogCount, 0) << button;
    }
    ASSERT_TRUE(tapOn("StatisticsButton"));
    EXPECT_TRUE(shown("StatDialog"));
    EXPECT_FALSE(active(Manager::TitleScreenId)) << "the popup replaces the title";
    back();
    EXPECT_FALSE(shown("StatDialog"));
    EXPECT_TRUE(active(Manager::TitleScreenId));
}

TEST_F(TitleSceneTest, BackGoesToTheTopmostModalBeforeTheScreens) {
    openTitle();
    frames(1);
    RateDialogController::CreateInstance(true);
    frames(2);
    back();
    // The default of -1 tells a missing key from a written 0, so this passes only if putting the
    // prompt off really set the run count back.
    EXPECT_EQ(rt::PreferenceStore::instance().getInt(RateDialogChecker::kRunsKey, -1), 0) << "the rate prompt: later";
    EXPECT_FALSE(hub().exitConfirmDialog->isVisible);

    hub().ShowResetGameConfirmDialog();
    // The reset dialog is now on top. Back closes it and stops there; passing the press on would
    // open the exit confirmation over the title.
    back();
    EXPECT_FALSE(hub().resetGameConfirmDialog->isVisible);
    EXPECT_EQ(hub().visibleDialogCount, 0);
    EXPECT_FALSE(hub().exitConfirmDialog->isVisible) << "one press, one dialog";
    EXPECT_TRUE(active(Manager::TitleScreenId));
}

TEST_F(TitleSceneTest, AConfirmationIgnoresTapsWhileItPopsIn) {
    openTitle();
    frames(1);
    hub().ShowExitConfirmDialog();
    rt::GameObject& no = *hub().exitConfirmDialog->gameObject().findChild("NoButton");
    const rt::Rect r = no.getComponent<rt::RectTransform>()->screenRect();
    // The tap comes with no frames stepped since the dialog was shown, so it falls within the
    // animation.
    backend.tap({r.x + r.width / 2, r.y + r.height / 2});
    frames(3);
    EXPECT_TRUE(hub().exitConfirmDialog->isVisible) << "refused during the animation";
    runSeconds(0.4);
    // The rectangle is read again because the button changes size while the dialog pops in; the
    // earlier centre may no longer be right.
    const rt::Rect shown = no.getComponent<rt::RectTransform>()->screenRect();
    backend.tap({shown.x + shown.width / 2, shown.y + shown.height / 2});
    frames(3);
    EXPECT_FALSE(hub().exitConfirmDialog->isVisible);
}

// One row per remote setting, with the answer expected for the first and the second game of a
// session.
struct ContinueCase {
    const char* name;
    bool remoteAsks;
    bool firstGameAsks;
    bool secondGameAsks;
};

// The title fixture is combined with a parameter, so each row runs with freshly reset static
// state.
class TitleContinueTest : public TitleSceneTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(TitleContinueTest, ContinueStartsTheGameThroughTheLoadingScene) {
    const ContinueCase& c = GetParam();
    // This is set in the test body because the fixture's constructor has just reset it.
    GenericGameSettings::showInterstitialWhenStartingRound = c.remoteAsks;
    // Two games run in one test because the rule depends on the session's count. With the remote
    // setting off, the first game asks for nothing and the second does.
    for (bool asks : {c.firstGameAsks, c.secondGameAsks}) {
        openTitle();
        frames(1);
        ASSERT_TRUE(tapOn("PlayButton"));
        settle();
        // The flag is cleared just before the tap, so the value read afterwards was set by this
        // click and not by the previous game.
        LoadingScreenController::shouldShowInterstitial = false;
        rt::GameObject* next = scene().find("ContinueButton");
        rt::Rect r = next->getComponent<rt::RectTransform>()->screenRect();
        // The tap is made by hand because tapOn steps three frames, one more than this check
        // allows.
        backend.tap({r.x + r.width / 2, r.y + r.height / 2});
        frames(2);  // the click, and the loading scene made but not started
        EXPECT_EQ(LoadingScreenController::shouldShowInterstitial, asks)
            << c.name << " game " << ScreenUIManager::numOfPlayOnThisSession;
        EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene");
        EXPECT_EQ(scene().name(), "LoadingScene");
    }
    // The session count rises with each game started, while the stored run count below rises once
    // for the whole run.
    EXPECT_EQ(ScreenUIManager::numOfPlayOnThisSession, 2);
    EXPECT_EQ(rt::PreferenceStore::instance().getInt(RateDialogChecker::kRunsKey, -1), 1)
        << "one run counted per start, however often the title opens";
}

// The case's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Interstitials, TitleContinueTest,
                         ::testing::Values(ContinueCase{"OnlyFromTheSecondGame", false, false, true},
                                           ContinueCase{"RemoteSettingAsksAlways", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
