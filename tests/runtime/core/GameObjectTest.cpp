/*
 * Exercises objects and components by stepping frames and comparing what their hooks leave behind.
 * Recorder writes to a journal owned by the fixture, which shows the order of hooks across frames,
 * activation and destruction. SiblingReader shows when awake runs relative to the setting of
 * fields, and Thrower shows that one failing component does not stop the others. The later tests
 * cover queries, messages and parenting, mostly without stepping a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Singleton.h"

namespace {

// Writes every hook it receives into a shared journal as "<label>.<hook>".
class Recorder : public rt::Component {
public:
    // The journal is held by reference and must outlive the component, since disabling and
    // destroying write to it too.
    explicit Recorder(std::vector<std::string>& journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// On awake, looks up its sibling by name and reads the sibling's field.
class SiblingReader : public rt::Component {
public:
    void awake() override {
        rt::GameObject* other = scene().find("Other");
        // Yields -1 when the sibling or its component is missing, which differs from the initial
        // -2 that means awake has not run.
        seen = other && other->getComponent<SiblingReader>() ? other->getComponent<SiblingReader>()->value : -1;
    }
    int value = 0;
    int seen = -2;
};

class Thrower : public rt::Component {
public:
    void update() override { throw std::runtime_error("update failed"); }
};

using Journal = std::vector<std::string>;

class GameObjectTest : public EngineFixture {
protected:
    Journal journal;
};

// Awake and enable run inside addComponent, while start waits for the first frame and comes just
// before the first update.
TEST_F(GameObjectTest, HooksRunInLifecycleOrder) {
    auto& o = scene().createObject("A");
    o.addComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"r.awake", "r.enable"}));
    frame();
    frame();
    EXPECT_EQ(journal, (Journal{"r.awake", "r.enable", "r.start", "r.update", "r.update"}));
    journal.clear();
    o.setActive(false);
    frame();
    o.setActive(true);
    o.destroyImmediate();
    // Reactivation brings enable again but neither awake nor start, which happen once. Destroying
    // an active object disables it first.
    EXPECT_EQ(journal, (Journal{"r.disable", "r.enable", "r.disable", "r.destroy"}));
}

// Outside a batch, awake would run inside addComponent, before the caller could set value or
// create the sibling. The batch delays it to the end of the block.
TEST_F(GameObjectTest, InsideABatchAwakeWaitsUntilTheWholeHierarchyHasItsFields) {
    {
        rt::Engine::ConstructionBatch batch;
        auto& a = scene().createObject("Self").addComponent<SiblingReader>();
        a.value = 1;
        auto& b = scene().createObject("Other").addComponent<SiblingReader>();
        b.value = 7;
        EXPECT_EQ(a.seen, -2) << "not awake inside the batch";
    }
    // Self was created first, yet it sees the 7 given to Other afterwards.
    EXPECT_EQ(scene().find("Self")->getComponent<SiblingReader>()->seen, 7);
}

// A child's own flag stays true under an inactive parent, but its component sleeps until the whole
// chain is active. Even awake is put off, not just the updates.
TEST_F(GameObjectTest, AComponentOnAnInactiveObjectWakesWhenActivated) {
    auto& parent = scene().createObject("Parent");
    parent.setActive(false);
    auto& child = scene().createObject("Child", &parent.transform());
    child.addComponent<Recorder>(journal);
    frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    frame();
    EXPECT_EQ(journal, (Journal{"r.awake", "r.enable", "r.start", "r.update"}));
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrame) {
    auto& o = scene().createObject("Doomed");
    o.addComponent<Recorder>(journal);
    // The reference turns false once the object is gone, so it can be tested afterwards, when the
    // plain reference o may no longer be used.
    rt::Ref<rt::GameObject> ref(&o);
    o.destroy();
    EXPECT_TRUE(ref);
    // Until the frame ends, the object can still be found by name.
    EXPECT_EQ(scene().find("Doomed"), &o);
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene().find("Doomed"), nullptr);
    EXPECT_EQ(journal.back(), "r.destroy");
}

// The child gets its own disable and destroy hooks, and a reference to it is cleared although only
// the parent was named.
TEST_F(GameObjectTest, DestroyImmediateTakesTheChildrenAlong) {
    auto& parent = scene().createObject("Parent");
    auto& child = scene().createObject("Child", &parent.transform());
    child.addComponent<Recorder>(journal, "child");
    rt::Ref<rt::GameObject> childRef(&child);
    parent.destroyImmediate();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene().find("Child"), nullptr);
    EXPECT_EQ(journal, (Journal{"child.awake", "child.enable", "child.disable", "child.destroy"}));
}

TEST_F(GameObjectTest, DisabledComponentGetsNoUpdatesButKeepsItsObjectActive) {
    auto& r = scene().createObject("A").addComponent<Recorder>(journal);
    r.setEnabled(false);
    frames(2);
    // No start appears, because the component was disabled before its first frame.
    EXPECT_EQ(journal, (Journal{"r.awake", "r.enable", "r.disable"}));
    r.setEnabled(true);
    frame();
    EXPECT_EQ(journal.back(), "r.update");
}

TEST_F(GameObjectTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    // The failing object is created first, so the good one's update shows that the frame went on
    // past the exception.
    scene().createObject("Bad").addComponent<Thrower>();
    scene().createObject("Good").addComponent<Recorder>(journal);
    frame();
    EXPECT_TRUE(logged("exception in Bad.update: update failed"));
    EXPECT_EQ(journal.back(), "r.update");
}

TEST_F(GameObjectTest, ComponentQueriesLookThroughChildrenAndParents) {
    auto& root = scene().createObject("Root");
    auto& mid = scene().createObject("Mid", &root.transform());
    auto& leaf = scene().createObject("Leaf", &mid.transform());
    auto& a = leaf.addComponent<SiblingReader>();
    auto& b = mid.addComponent<SiblingReader>();
    // Mid is nearer to the root than Leaf, so its component is found first, although Leaf's was
    // added earlier.
    EXPECT_EQ(root.getComponentInChildren<SiblingReader>(), &b);
    // The search upwards begins at the object itself, so Leaf finds its own component before
    // Mid's.
    EXPECT_EQ(leaf.getComponentInParent<SiblingReader>(), &a);
    EXPECT_EQ(root.findChild("Mid/Leaf"), &leaf);
    mid.setActive(false);
    std::vector<SiblingReader*> found;
    // Both components sit at or below the inactive Mid, so the default search finds neither.
    // Passing true includes them.
    root.getComponentsInChildren(found);
    EXPECT_TRUE(found.empty());
    root.getComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 2u);
}

// The factor 10 tells the two handlers apart: 2 + 20 = 22. The third component has no handler and
// is passed over, and an unknown message does nothing.
TEST_F(GameObjectTest, SendMessageReachesEveryComponentWithThatOperation) {
    auto& o = scene().createObject("A");
    int sum = 0;
    o.addComponent<rt::Component>().on("Add", [&](const rt::MessageValue& v) { sum += v.asInt(); });
    o.addComponent<rt::Component>().on("Add", [&](const rt::MessageValue& v) { sum += 10 * v.asInt(); });
    o.addComponent<rt::Component>();
    o.sendMessage("Add", 2);
    o.sendMessage("Unknown", 5);
    EXPECT_EQ(sum, 22);
}

// The first handler destroys the object while the message is still being delivered, so delivery
// must not go on to the second component, which no longer exists.
TEST_F(GameObjectTest, AMessageStopsAtComponentsOfAnObjectItsHandlerDestroyed) {
    auto& o = scene().createObject("A");
    int later = 0;
    o.addComponent<rt::Component>().on("Go", [&] { o.destroyImmediate(); });
    o.addComponent<rt::Component>().on("Go", [&] { ++later; });
    o.sendMessage("Go");
    EXPECT_EQ(later, 0);
}

TEST_F(GameObjectTest, ReparentingUnderADescendantIsRefused) {
    auto& a = scene().createObject("A");
    auto& b = scene().createObject("B", &a.transform());
    // B is already a child of A, so this would close a loop. The parent stays as it was and the
    // refusal is logged.
    a.transform().setParent(&b.transform(), false);
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_TRUE(logged("descendant"));
}

// A float loses its fraction when read as an integer, 2.9 giving 2, and text that is not a number
// reads as 0 instead of throwing.
TEST_F(GameObjectTest, MessageValuesConvertBetweenNumbers) {
    EXPECT_FLOAT_EQ(rt::MessageValue(3).asFloat(), 3.0f);
    EXPECT_EQ(rt::MessageValue(2.9f).asInt(), 2);
    EXPECT_TRUE(rt::MessageValue(1).asBool());
    EXPECT_EQ(rt::MessageValue("pa").asString(), "pa");
    EXPECT_TRUE(rt::MessageValue().empty());
    EXPECT_FLOAT_EQ(rt::MessageValue("npa").asFloat(), 0.0f);
}

}  // namespace
