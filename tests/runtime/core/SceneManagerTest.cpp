/*
 * Registers two small scenes and checks how loading switches between them, at once or in the
 * background. Both scenes create a Manager, so moving from one to the other produces the duplicate
 * that the singleton claim has to settle. Listener and the tagged objects show how broadcasts and
 * searches cover the active scene together with the persistent one. A requested switch takes place
 * at the end of a frame, so the tests step one after each load.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Singleton.h"
#include "runtime/core/Time.h"

namespace {

// A persistent singleton in the way the game's managers are.
class Manager : public rt::Component {
public:
    // Being static, this outlasts a single test, so the fixture resets it before it registers its
    // scenes.
    static inline rt::Ref<Manager> instance;
    void awake() override {
        // A copy that loses the claim leaves before registering its handler, so only the surviving
        // manager hears the volume message.
        if (!rt::claimSingleton(*this, instance)) return;
        on("OnVolume", [this](const rt::MessageValue& v) { volume = v.asFloat(); });
    }
    float volume = -1;
};

class Listener : public rt::Component {
public:
    // The handler is registered on construction, so it does not depend on awake having run.
    Listener() {
        on("OnVolume", [this](const rt::MessageValue& v) { received = v.asFloat(); });
    }
    float received = -1;
};

class SceneManagerTest : public EngineFixture {
protected:
    SceneManagerTest() {
        Manager::instance.reset();
        auto& sm = engine.scenes();
        sm.registerScene("Title", [this](rt::Scene& s) {
            // Counts how often the scene is built, so a test can tell one build from several.
            ++titleBuilds;
            s.createObject("TitleThing").setTag("Thing");
            s.createObject("Manager").addComponent<Manager>();
        });
        sm.registerScene("Game", [](rt::Scene& s) {
            s.createObject("GameThing").setTag("Thing");
            s.createObject("Manager").addComponent<Manager>();
            s.createObject("Listener").addComponent<Listener>();
        });
    }
    rt::SceneManager& sm() { return engine.scenes(); }
    int titleBuilds = 0;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(sm().load("Title"));
    // The load has been accepted, but the unnamed starting scene stays active until the frame
    // ends.
    EXPECT_EQ(scene().name(), "");
    frame();
    EXPECT_EQ(scene().name(), "Title");
    EXPECT_NE(scene().find("TitleThing"), nullptr);
    sm().load("Game");
    frame();
    EXPECT_EQ(scene().find("TitleThing"), nullptr);
    EXPECT_NE(scene().find("GameThing"), nullptr);
}

// Both ways of loading refuse an unknown name, load with false and loadAsync with null, and the
// frame that follows leaves the current scene in place.
TEST_F(SceneManagerTest, UnknownSceneIsRefusedAndChangesNothing) {
    sm().load("Title");
    frame();
    EXPECT_FALSE(sm().load("Nowhere"));
    EXPECT_EQ(sm().loadAsync("Nowhere"), nullptr);
    frame();
    EXPECT_EQ(scene().name(), "Title");
    EXPECT_TRUE(logged("Scene 'Nowhere' is not registered"));
}

TEST_F(SceneManagerTest, UnloadedListenersHearTheOldSceneAfterItsObjectsAreGone) {
    sm().load("Title");
    frame();
    std::vector<std::string> heard;
    bool titleThingGone = false;
    sm().addSceneUnloadedListener([&](const std::string& name) {
        heard.push_back(name);
        // The search runs inside the callback, so it records the state at that moment and not
        // after the switch is complete.
        titleThingGone = scene().find("TitleThing") == nullptr;
    });
    sm().load("Game");
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Title"}));
    EXPECT_TRUE(titleThingGone);
}

TEST_F(SceneManagerTest, FirstSingletonSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    sm().load("Title");
    frame();
    Manager* first = Manager::instance.get();
    ASSERT_NE(first, nullptr);
    // The winning claim moved the object out of Title and into the persistent scene, which is why
    // it survives the next load.
    EXPECT_EQ(&first->gameObject().scene(), &sm().persistentScene());
    sm().load("Game");
    frame();
    EXPECT_EQ(Manager::instance.get(), first);
    // The search covers the persistent scene too, so a count of 1 shows that the copy made by Game
    // is gone.
    EXPECT_EQ(scene().findObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(scene().find("Manager"), &first->gameObject());
}

TEST_F(SceneManagerTest, BroadcastReachesPersistentObjectsAndIgnoresObjectsWithoutAReceiver) {
    sm().load("Title");
    frame();
    sm().load("Game");
    frame();
    // The call is made on the active scene, yet it reaches the manager in the persistent one.
    // GameThing has no handler and is passed over.
    scene().broadcast("OnVolume", 0.5f);
    EXPECT_FLOAT_EQ(Manager::instance->volume, 0.5f);
    EXPECT_FLOAT_EQ(scene().findObjectOfType<Listener>()->received, 0.5f);
}

TEST_F(SceneManagerTest, BroadcastSkipsInactiveObjects) {
    sm().load("Game");
    frame();
    auto* listener = scene().findObjectOfType<Listener>();
    listener->gameObject().setActive(false);
    scene().broadcast("OnVolume", 0.25f);
    // The value is still the initial -1, so the message did not arrive. The pointer stays valid
    // because the object is merely inactive.
    EXPECT_FLOAT_EQ(listener->received, -1);
}

TEST_F(SceneManagerTest, FindByTagCoversBothScenes) {
    sm().load("Game");
    frame();
    auto& kept = scene().createObject("Kept");
    kept.setTag("Thing");
    // Moves the object to the persistent scene, so the two tagged objects lie in different scenes.
    // The search for a single one returns the active scene's.
    kept.dontDestroyOnLoad();
    EXPECT_EQ(scene().findAllWithTag("Thing").size(), 2u);
    EXPECT_EQ(scene().findWithTag("Thing")->name(), "GameThing");
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    sm().load("Title");
    frame();
    auto op = sm().loadAsync("Game");
    ASSERT_NE(op, nullptr);
    op->setAllowSceneActivation(false);
    std::vector<float> progress;
    // Ten frames are more than the six that the next test needs to reach nine tenths, so the last
    // entries show the progress being held there.
    for (int i = 0; i < 10; ++i) {
        frame();
        progress.push_back(op->progress());
    }
    EXPECT_NEAR(progress.front(), rt::SceneLoad::kProgressPerFrame, 1e-6);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scene().name(), "Title");
    op->setAllowSceneActivation(true);
    // With progress already at nine tenths, one frame is enough to switch scenes and finish.
    frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scene().name(), "Game");
}

TEST_F(SceneManagerTest, BackgroundLoadWithActivationAllowedSwitchesWhenProgressReachesNineTenths) {
    auto op = sm().loadAsync("Title");
    int framesTaken = 0;
    // The limit of 100 keeps a load that never finishes from hanging the test.
    while (!op->isDone() && framesTaken < 100) {
        frame();
        ++framesTaken;
    }
    EXPECT_EQ(framesTaken, 6);
    EXPECT_EQ(titleBuilds, 1);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachScene) {
    // Half a second passes first, so the zero below shows a restart and not a clock that never
    // moved. The switch comes at the end of its frame, so that frame does not count towards the
    // new scene, and the next 60 make exactly one second.
    frames(30);
    sm().load("Title");
    frame();
    EXPECT_NEAR(rt::Time::timeSinceLevelLoad(), 0.0, 1e-9);
    frames(60);
    EXPECT_NEAR(rt::Time::timeSinceLevelLoad(), 1.0, 1e-6);
}

}  // namespace
