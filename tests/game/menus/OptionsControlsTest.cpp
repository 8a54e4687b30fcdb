/*
 * Checks the options and statistics controls against the preference store: number formatting, the
 * statistics popup, the difficulty button and slider, and the two player toggles with their
 * handler. The scene tests put counts or settings in the store, build the controls with labels and
 * references made by hand, and set them off by a frame, a direct call or activation. They then
 * read back label texts, slider values or stored entries. Wiring must be complete before a control
 * initializes, which is why construction is batched or done on an inactive object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "game/menus/BoardModeUIHandler.h"
#include "game/menus/ChessLevelManager.h"
#include "game/menus/DifficultyButton.h"
#include "game/menus/NumberText.h"
#include "game/menus/PlayerToggleButton.h"
#include "game/menus/StatPopupController.h"
#include "game/menus/UIPreferenceSlider.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Slider.h"
#include "runtime/gfx/Text.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// Writes the counters' own keys directly. Plays need not equal the sum of the others; the button
// test passes 3 plays with 2 wins and nothing else.
void setCounts(int level, int plays, int wins, int loses, int ties) {
    const std::string prefix = "level" + std::to_string(level);
    store().setInt(prefix + "plays", plays);
    store().setInt(prefix + "wins", wins);
    store().setInt(prefix + "loses", loses);
    store().setInt(prefix + "ties", ties);
}

TEST(NumberTextTest, GroupsThousandsAndRoundsPercentagesHalfAwayFromZero) {
    EXPECT_EQ(NumberText::grouped(0), "0");
    EXPECT_EQ(NumberText::grouped(999), "999");
    EXPECT_EQ(NumberText::grouped(1000), "1,000");
    EXPECT_EQ(NumberText::grouped(1234567), "1,234,567");
    EXPECT_EQ(NumberText::grouped(-45678), "-45,678");
    struct Case {
        std::int64_t part, whole;
        const char* text;
    };
    // Halves at the third decimal move up: 1/32 is 3.125% and gives 3.13. The largest case needs
    // 64-bit arithmetic, since 2147483647 times 100 is already beyond an int.
    const Case cases[] = {
        {2, 3, "66.67"},  {1, 3, "33.33"},  {0, 7, "0.00"},    {5, 5, "100.00"},      {1, 8, "12.50"},
        {1, 32, "3.13"},  {3, 32, "9.38"},  {1, 1600, "0.06"}, {1, 160000, "0.00"},   {1, 6, "16.67"},
        {2147483647, 2147483647, "100.00"}, {2147483647, 1, "214,748,364,700.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::percentN2(c.part, c.whole), c.text) << c.part << "/" << c.whole;
}

class OptionsControlsTest : public test::HeadlessTest {
protected:
    rt::Text& text(const std::string& name, rt::GameObject* parent = nullptr) {
        return scene().createObject(name, parent ? &parent->transform() : nullptr).addComponent<rt::Text>();
    }
};

TEST_F(OptionsControlsTest, StatisticsShowEachDifficultyWithItsWinPercentage) {
    setCounts(1, 0, 0, 0, 0);          // no games
    setCounts(2, 3, 2, 1, 0);          // some
    setCounts(3, 4, 4, 0, 0);          // all wins
    setCounts(4, 8, 1, 5, 2);
    setCounts(5, 1234567, 617284, 617283, 0);
    auto& popup = scene().createObject("StatPopup").addComponent<StatPopupController>();
    for (int k = 0; k < 5; ++k) {
        // List position k belongs to level k + 1, so the order in which labels are added decides
        // which level they show.
        const std::string n = std::to_string(k + 1);
        popup.playsText.emplace_back(&text("Plays" + n));
        popup.winsText.emplace_back(&text("Wins" + n));
        popup.losesText.emplace_back(&text("Loses" + n));
        popup.tiesText.emplace_back(&text("Ties" + n));
        popup.winPercentText.emplace_back(&text("Percent" + n));
    }
    frames(1);  // the popup fills its labels on its first frame

    struct Row {
        const char *plays, *wins, *loses, *ties, *percent;
    };
    // Zero plays gives N/A in place of a division by zero. The counts carry no thousands
    // separators, and 617284 of 1234567 is 50.00004%, shown as 50.00%.
    const Row rows[] = {{"0", "0", "0", "0", "N/A"},
                        {"3", "2", "1", "0", "66.67%"},
                        {"4", "4", "0", "0", "100.00%"},
                        {"8", "1", "5", "2", "12.50%"},
                        {"1234567", "617284", "617283", "0", "50.00%"}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(popup.playsText[k]->text, rows[k].plays) << k;
        EXPECT_EQ(popup.winsText[k]->text, rows[k].wins) << k;
        EXPECT_EQ(popup.losesText[k]->text, rows[k].loses) << k;
        EXPECT_EQ(popup.tiesText[k]->text, rows[k].ties) << k;
        EXPECT_EQ(popup.winPercentText[k]->text, rows[k].percent) << k;
    }
}

TEST_F(OptionsControlsTest, TheDifficultyButtonShowsPlaysAndWholeWinRate) {
    struct Case {
        int plays, wins;
        const char *ratio, *percent;
    };
    // Without a positive number of plays both labels are emptied. The rate is cut to a whole
    // number, so 2 of 3 gives 66% where the popup shows 66.67%. The last case would overflow if
    // wins times 100 were computed as an int.
    const Case cases[] = {{0, 0, "", ""},
                          {-2, 0, "", ""},
                          {1, 1, "1 PLAY", "WIN RATE:100%"},
                          {3, 2, "3 PLAYS", "WIN RATE:66%"},
                          {2147483647, 2147483647, "2147483647 PLAYS", "WIN RATE:100%"}};
    rt::Engine::ConstructionBatch batch;
    auto& o = scene().createObject("Level3");
    // The button is handed no labels and has to reach them through its own object, so they are
    // made as children of that object before the button is added.
    auto& ratio = text("RatioText", &o);
    auto& percent = text("PercentText", &o);
    auto& button = o.addComponent<DifficultyButton>();
    button.difficultyLevel = 3;
    for (const Case& c : cases) {
        // The filler text makes an expected empty label meaningful: it shows that the button
        // cleared it.
        ratio.text = percent.text = "old";
        setCounts(3, c.plays, c.wins, 0, 0);
        button.UpdateWinRate();
        EXPECT_EQ(ratio.text, c.ratio) << c.plays;
        EXPECT_EQ(percent.text, c.percent) << c.plays;
    }
}

class DifficultySliderTest : public OptionsControlsTest {
protected:
    UIPreferenceSlider& makeSlider() {
        // The batch stays open until the function returns, so the range, name and default are set
        // before the control initializes. The tests expect that to have happened on return,
        // without running a frame.
        rt::Engine::ConstructionBatch batch;
        auto& o = scene().createObject("DifficultySlider");
        slider = &o.addComponent<rt::Slider>();
        slider->setRange(1, 5, true);
        auto& preference = o.addComponent<UIPreferenceSlider>();
        preference.preferenceName = "difficultyLevel";
        preference.defaultValue = 1;
        return preference;
    }
    rt::Slider* slider = nullptr;
};

// A hand-edited file shows, stores and plays a level that exists.
TEST_F(DifficultySliderTest, TheStoredLevelIsReadIntoTheSliderAndPutRight) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        bool stored;
        float value;
        float shown;
    };
    // The slider rounds where GetDifficultyLevel truncates: a stored 2.9 shows 3 but would be
    // played as 2. Writing the shown value back to the store makes both agree on 3.
    const Case cases[] = {{false, 0, 1},  {true, 3, 3},     {true, 5, 5},   {true, 2.9f, 3},
                          {true, 9, 5},   {true, -4, 1},    {true, kInf, 5}, {true, -kInf, 1},
                          {true, std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases) {
        store().deleteAll();
        if (c.stored) store().setFloat("difficultyLevel", c.value);
        UIPreferenceSlider& preference = makeSlider();
        EXPECT_TRUE(preference.wasInitialized);
        EXPECT_EQ(slider->value(), c.shown) << c.value;
        EXPECT_EQ(preference.value, c.shown) << c.value;
        // With nothing stored, whether an entry is written is left open; the level read below is 1
        // in either case.
        if (c.stored) {
            EXPECT_EQ(store().getFloat("difficultyLevel"), c.shown) << c.value;
        }
        EXPECT_EQ(ChessLevelManager::GetDifficultyLevel(), static_cast<int>(c.shown)) << c.value;
        preference.gameObject().destroyImmediate();
    }
}

TEST_F(DifficultySliderTest, EveryChangeIsStoredAsAWholeLevel) {
    UIPreferenceSlider& preference = makeSlider();
    slider->setValue(3.6f);
    EXPECT_EQ(preference.value, 4);
    // The second store reads the folder afresh, so the change has to be saved before it is opened.
    store().save();
    rt::PreferenceStore reopened(rt::PreferenceStore::defaultFolder());
    EXPECT_EQ(reopened.getFloat("difficultyLevel", 0), 4);
}

class BoardModeUIHandlerTest : public OptionsControlsTest {
protected:
    void build() {
        rt::Engine::ConstructionBatch batch;
        sliderObject = &scene().createObject("DifficultySlider");
        labelObject = &scene().createObject("DifficultyLabel");
        label = &text("Text", labelObject);
        auto& handlerObject = scene().createObject("Options");
        // Deactivated before the handler is added, so the handler does not react to activation
        // until open() is called with its toggles and panels in place.
        handlerObject.setActive(false);
        handler = &handlerObject.addComponent<BoardModeUIHandler>();
        // handler must be set by now, because makePlayer copies it into the toggle.
        white = &makePlayer("White");
        black = &makePlayer("Black");
        handler->button1 = white;
        handler->button2 = black;
        handler->difficultySlider = sliderObject;
        handler->difficultyNonSlider = labelObject;
    }
    PlayerToggleButton& makePlayer(const std::string& side) {
        auto& o = scene().createObject(side);
        auto& toggle = o.addComponent<PlayerToggleButton>();
        toggle.onState = &scene().createObject(side + "Human", &o.transform());
        toggle.offState = &scene().createObject(side + "Machine", &o.transform());
        toggle.textField = &text(side + "Text", &o);
        toggle.uiHandler = handler;
        return toggle;
    }
    // Activation makes the handler read the stored mode; deactivation makes it store the chosen
    // one. The tests therefore look at the controls between the two calls and at the store after
    // close().
    void open() { handler->gameObject().setActive(true); }
    void close() { handler->gameObject().setActive(false); }

    BoardModeUIHandler* handler = nullptr;
    PlayerToggleButton* white = nullptr;
    PlayerToggleButton* black = nullptr;
    rt::GameObject* sliderObject = nullptr;
    rt::GameObject* labelObject = nullptr;
    rt::Text* label = nullptr;
};

TEST_F(BoardModeUIHandlerTest, TheStoredModeSetsBothSidesAndTheDifficultyPanel) {
    struct Case {
        const char* stored;  // nullptr: a first run
        const char *white, *black;
        bool slider;
        const char* label;
    };
    // The first half of a mode's name is white, the second black. The slider shows only when
    // exactly one side is a machine; otherwise a label replaces it. Unknown text behaves like a
    // first run.
    const Case cases[] = {{nullptr, "HUMAN", "MACHINE", true, nullptr},
                          {"PlayerVsEngine", "HUMAN", "MACHINE", true, nullptr},
                          {"EngineVsPlayer", "MACHINE", "HUMAN", true, nullptr},
                          {"PlayerVsPlayer", "HUMAN", "HUMAN", false, "2 Humans"},
                          {"EngineVsEngine", "MACHINE", "MACHINE", false, "Machine Match"},
                          {"Undefined", "HUMAN", "MACHINE", true, nullptr}};
    build();
    for (const Case& c : cases) {
        // Closing the previous round stored a mode, so the store is emptied again before this
        // round's entry is planted.
        store().deleteAll();
        if (c.stored) store().setString("boardMode", c.stored);
        open();
        EXPECT_EQ(white->textField->text, c.white) << (c.stored ? c.stored : "first run");
        EXPECT_EQ(black->textField->text, c.black) << (c.stored ? c.stored : "first run");
        EXPECT_EQ(sliderObject->activeSelf(), c.slider) << (c.stored ? c.stored : "first run");
        EXPECT_EQ(labelObject->activeSelf(), !c.slider) << (c.stored ? c.stored : "first run");
        if (!c.slider) {
            EXPECT_EQ(label->text, c.label) << c.stored;
        }
        close();
    }
}

TEST_F(BoardModeUIHandlerTest, EachPairOfSidesIsStoredWhenTheScreenCloses) {
    struct Case {
        bool whiteHuman, blackHuman;
        const char* stored;
        bool slider;
        const char* label;
    };
    const Case cases[] = {{true, true, "PlayerVsPlayer", false, "2 Humans"},
                          {true, false, "PlayerVsEngine", true, nullptr},
                          {false, true, "EngineVsPlayer", true, nullptr},
                          {false, false, "EngineVsEngine", false, "Machine Match"}};
    build();
    for (const Case& c : cases) {
        open();
        // Toggle flips a side, so it is called only where the side differs. Opening brings back
        // the mode the previous round stored: the second round opens with two humans and has to
        // flip black alone.
        if (white->IsOn() != c.whiteHuman) white->Toggle();
        if (black->IsOn() != c.blackHuman) black->Toggle();
        // Checked before closing, so the panel must follow the toggles at once and not wait for
        // the mode to be stored.
        EXPECT_EQ(sliderObject->activeSelf(), c.slider) << c.stored;
        if (c.label) {
            EXPECT_EQ(label->text, c.label) << c.stored;
        }
        close();
        EXPECT_EQ(store().getString("boardMode"), c.stored);
        EXPECT_EQ(ChessLevelManager::GetBoardMode(), handler->SelectedMode());
    }
}

}  // namespace
}  // namespace game
