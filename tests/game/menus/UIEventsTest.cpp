/*
 * Builds a small headless scene around the UI hub and checks what its dialog, slider and button
 * events change. A test calls build() first, then runs a frame or two so that the hub can find its
 * dialogs, then calls hub methods directly or moves a slider. Effects are read from the hub's
 * dialog counter, the toggles, the preference store, the log and the messages caught by a
 * listener. Several of these are process-wide, so the fixture resets time scale, quit request and
 * dialog flag after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessTest.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/menus/ChessUIEVents.h"
#include "game/menus/UIVolumeSlider.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/GenericDialogController.h"
#include "game/ui/MusicToggleButton.h"
#include "game/ui/SoundToggleButton.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Text.h"
#include "runtime/platform/Platform.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// Records the volume broadcasts as the scene controller and the managers receive them.
class VolumeListener : public rt::Component {
public:
    // Values are appended in the order they arrive, so back() is the latest broadcast and an empty
    // list means that none came.
    void awake() override {
        on("OnMusicVolumeChanged", [this](const rt::MessageValue& v) { music.push_back(v.asFloat()); });
        on("OnSoundVolumeChanged", [this](const rt::MessageValue& v) { sound.push_back(v.asFloat()); });
    }
    std::vector<float> music, sound;
};

// A scene with the sound and music managers, a hub with its dialogs (found by their names), an
// options dialog holding the two volume sliders and the two switches.
class UIEventsTest : public test::HeadlessTest {
protected:
    // These three are static state that outlives the scene. The exit test sets the time scale to
    // 0, for example, and without the reset later tests in the same process would start paused.
    ~UIEventsTest() override {
        rt::Time::setTimeScale(1);
        rt::Platform::clearQuitRequest();
        GenericDialogController::isDialogVisible = false;
    }

    // The hub type is a parameter so that the chess hub can be tested in the same scene. It must
    // offer the same slider fields and Change...Level methods as UIEvents.
    template <class Hub = UIEvents>
    Hub& build(const char* extraObjectName = nullptr) {
        // The batch lives until build() returns, so the whole scene exists, and the hub's slider
        // pointers assigned after addComponent are set, before it ends.
        rt::Engine::ConstructionBatch batch;
        rt::Scene& s = scene();
        s.createObject("SoundFxManager").addComponent<SoundFxManager>();
        s.createObject("MusicManager").addComponent<MusicManager>();
        listener = &s.createObject("Listener").addComponent<VolumeListener>();
        if (extraObjectName) s.createObject(extraObjectName);
        auto& canvas = s.createObject("Interface");
        canvas.addComponent<rt::Canvas>();
        // The hub is never handed these dialogs; it finds them by these exact names. Each one has
        // a "Message" child with a Text, which is where ShowMessageDialog puts its words.
        for (const char* name : {"ExitConfirmDialog", "ResetGameConfirmDialog", "MessageDialog", "HelpDialog"}) {
            auto& d = s.createObject(name, &canvas.transform());
            d.addComponent<rt::RectTransform>();
            auto& text = s.createObject("Message", &d.transform());
            text.addComponent<rt::RectTransform>();
            text.addComponent<rt::Text>();
            d.addComponent<ConfirmDialog>();
        }
        // Must come before the slider() and toggle() calls, which hang their objects under
        // options.
        options = &s.createObject("OptionsDialog", &canvas.transform());
        options->addComponent<rt::RectTransform>();
        musicSlider = &slider("MusicSlider", "music");
        soundSlider = &slider("SoundSlider", "sound");
        musicToggle = &toggle<MusicToggleButton>("MusicToggle");
        soundToggle = &toggle<SoundToggleButton>("SoundToggle");
        Hub& hub = s.createObject("UIEvents").addComponent<Hub>();
        hub.musicSlider = musicSlider;
        hub.effectsSlider = soundSlider;
        Hub* h = &hub;
        // The callback ignores the new value and passes the slider itself, leaving the hub to read
        // it. The hub is captured as a pointer because these callbacks run long after build() has
        // returned.
        musicSlider->onValueChanged.add([h, this](float) { h->ChangeMusicLevel(musicSlider); });
        soundSlider->onValueChanged.add([h, this](float) { h->ChangeEffectsLevel(soundSlider); });
        return hub;
    }
    // The holder name, "music" or "sound", tells the volume component which of the two volumes
    // this slider stands for.
    rt::Slider& slider(const char* name, const char* holder) {
        auto& o = scene().createObject(name, &options->transform());
        o.addComponent<rt::RectTransform>();
        auto& s = o.addComponent<rt::Slider>();
        o.addComponent<UIVolumeSlider>().audioSourceHolderName = holder;
        return s;
    }
    template <class T>
    T& toggle(const char* name) {
        auto& o = scene().createObject(name, &options->transform());
        o.addComponent<rt::RectTransform>();
        auto& t = o.addComponent<T>();
        t.onState = &scene().createObject("On", &o.transform());
        t.offState = &scene().createObject("Off", &o.transform());
        return t;
    }
    // A bare object is enough, since the hub's dialog events tell Yes from No by the object's
    // name.
    rt::GameObject& button(const char* name) { return scene().createObject(name); }

    VolumeListener* listener = nullptr;
    rt::GameObject* options = nullptr;
    rt::Slider* musicSlider = nullptr;
    rt::Slider* soundSlider = nullptr;
    MusicToggleButton* musicToggle = nullptr;
    SoundToggleButton* soundToggle = nullptr;
};

TEST_F(UIEventsTest, DialogsAreFoundByNameAndCounted) {
    UIEvents& hub = build();
    frames(1);
    ASSERT_NE(hub.exitConfirmDialog, nullptr);
    ASSERT_NE(hub.messageDialog, nullptr);
    EXPECT_EQ(hub.optionsDialog, options);
    EXPECT_EQ(UIEvents::instance.get(), &hub);

    // The counter goes 0, 1, 2 with the two Show calls, then 1 after the first hide. The second
    // hide finds the message dialog already hidden and must leave it at 1.
    hub.ShowExitConfirmDialog();
    hub.ShowMessageDialog("Checkmate");
    EXPECT_EQ(hub.visibleDialogCount, 2) << "two dialogs at once";
    EXPECT_EQ(hub.messageDialog->gameObject().findChild("Message")->getComponent<rt::Text>()->text, "Checkmate");
    hub.HideMessageDialog();
    hub.HideMessageDialog();
    EXPECT_EQ(hub.visibleDialogCount, 1) << "hiding a hidden dialog counts nothing";
    hub.ExitConfirmDialogEvent(&button("NoButton"));
    EXPECT_EQ(hub.visibleDialogCount, 1) << "a button event counts down half a second later";
    // Just over the half second after which a button event lowers the counter, here from 1 to 0.
    runSeconds(0.55);
    EXPECT_EQ(hub.visibleDialogCount, 0);
    EXPECT_FALSE(hub.exitConfirmDialog->isVisible);

    hub.ShowHelpDialog();
    EXPECT_EQ(hub.visibleDialogCount, 0) << "help is not counted";
}

TEST_F(UIEventsTest, ButtonEventsWithoutAButtonDoNothing) {
    UIEvents& hub = build();
    frames(1);
    hub.ShowExitConfirmDialog();
    hub.ExitConfirmDialogEvent(nullptr);
    hub.ResetGameConfirmDialogEvent(nullptr);
    hub.AcknowledgementDialogEvent(nullptr);
    // Longer than both the half-second countdown and the one-second quit delay, so an effect that
    // is merely late would also be caught.
    runSeconds(1.5);
    EXPECT_TRUE(hub.exitConfirmDialog->isVisible);
    EXPECT_EQ(hub.visibleDialogCount, 1);
    EXPECT_FALSE(rt::Platform::quitRequested());
}

TEST_F(UIEventsTest, ExitYesFlushesThePreferencesThenLeavesOneRealSecondLaterEvenWhilePaused) {
    UIEvents& hub = build();
    frames(1);
    store().setString("boardMode", "EngineVsPlayer");
    hub.ShowExitConfirmDialog();
    // With scaled time stopped, only a delay measured in real time can run out. The checks at 0.9
    // and 1.1 seconds bracket the one second.
    rt::Time::setTimeScale(0);
    hub.ExitConfirmDialogEvent(&button("YesButton"));
    EXPECT_FALSE(hub.exitConfirmDialog->isVisible) << "hidden at once";
    runSeconds(0.9);
    EXPECT_FALSE(logged("UIEvents::QuitNow"));
    runSeconds(0.2);
    EXPECT_TRUE(logged("UIEvents::QuitNow preferences saved=true"));
    // A second store on the same folder reads what is on disk, while the shared instance would
    // also return values held only in memory.
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    EXPECT_EQ(reopened.getString("boardMode"), "EngineVsPlayer") << "flushed before leaving";
    EXPECT_FALSE(rt::Platform::quitRequested()) << "headless, the game goes to the background as on a phone";
}

TEST_F(UIEventsTest, ResetYesDeletesEveryKeyAndSaysSo) {
    UIEvents& hub = build();
    frames(1);
    // One key each of string, int and float type, so the reset is shown to cover all three.
    store().setString("GDPR_npa", "pa");
    store().setInt("level3wins", 2);
    store().setFloat("difficultyLevel", 4);
    hub.ShowResetGameConfirmDialog();
    EXPECT_TRUE(GenericDialogController::isDialogVisible);
    hub.ResetGameConfirmDialogEvent(&button("YesButton"));
    EXPECT_FALSE(GenericDialogController::isDialogVisible);
    EXPECT_FALSE(hub.resetGameConfirmDialog->isVisible);
    for (const char* key : {"GDPR_npa", "level3wins", "difficultyLevel"}) EXPECT_FALSE(store().hasKey(key)) << key;
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    EXPECT_FALSE(reopened.hasKey("GDPR_npa")) << "the next start asks for consent again, as a first run";
    EXPECT_TRUE(hub.messageDialog->isVisible) << "the player is told";

    // The key was just deleted, so it is written again to give the No answer something to
    // preserve.
    store().setInt("level3wins", 2);
    hub.ShowResetGameConfirmDialog();
    hub.ResetGameConfirmDialogEvent(&button("NoButton"));
    EXPECT_TRUE(store().hasKey("level3wins"));
}

TEST_F(UIEventsTest, AMusicSliderKeepsTheMusicVolumeWhateverObjectsTheSceneHas) {
    store().setFloat("musicVolume", 0.3f);
    store().setFloat("soundVolume", 0.8f);
    // The extra object has the same name as the music slider's holder, which a lookup by name
    // could hit. The stored volumes differ, 0.3 and 0.8, so a mix-up between them shows in the
    // values.
    build("music");
    frames(2);
    EXPECT_FLOAT_EQ(musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(soundSlider->value(), 0.8f);
    EXPECT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.3f) << "not overwritten by the sound volume";
}

TEST_F(UIEventsTest, MovingAVolumeBroadcastsItAndSwitchesItsSoundBackOnInTheOpenOptions) {
    UIEvents& hub = build();
    frames(2);
    musicToggle->SetIsOn(false);
    soundToggle->SetIsOn(false);
    EXPECT_FALSE(musicToggle->IsOn()) << "the sliders' own first setting switches nothing on";

    hub.HideOptionsDialog();
    // The options dialog is closed here, so the changed volume must leave the switch off.
    musicSlider->setValue(0.4f);
    EXPECT_FALSE(musicToggle->IsOn()) << "only while the options dialog is open";

    hub.ShowOptionsDialog();
    // Sliders run from 0 to 1 while the broadcast is a percentage: 0.5 arrives as 50 and 0.25 as
    // 25. Earlier slider changes may have been broadcast too, hence back() below.
    musicSlider->setValue(0.5f);
    soundSlider->setValue(0.25f);
    ASSERT_FALSE(listener->music.empty());
    EXPECT_FLOAT_EQ(listener->music.back(), 50);
    EXPECT_FLOAT_EQ(listener->sound.back(), 25);
    EXPECT_TRUE(musicToggle->IsOn());
    EXPECT_TRUE(soundToggle->IsOn());
}

TEST_F(UIEventsTest, TheChessHubLeavesTheOptionsClosedWhileTheWinPopupShows) {
    auto& hub = build<ChessUIEVents>();
    auto& popup = scene().createObject("WinGamePopup");
    auto& moves = scene().createObject("MovesView");
    // Both objects have to be assigned before the first frame, because that is when the hub hides
    // the moves view.
    hub.winGamePopup = &popup;
    hub.movesView = &moves;
    frames(1);
    EXPECT_FALSE(hub.IsMovesViewVisible()) << "hidden on the first frame";
    // Closing the options first makes the next check meaningful: ShowOptionsDialog must then be
    // what fails to open them while the popup shows. ToggleOptionsDialog doesn't heed the popup
    // and opens them.
    hub.HideOptionsDialog();
    hub.ShowWinGamePopup();
    hub.ShowOptionsDialog();
    EXPECT_FALSE(hub.IsOptionsVisible());
    hub.ToggleOptionsDialog();
    EXPECT_TRUE(hub.IsOptionsVisible()) << "the back key still toggles it";
    hub.ShowMovesView();
    EXPECT_TRUE(hub.IsMovesViewVisible());
}

}  // namespace
}  // namespace game
