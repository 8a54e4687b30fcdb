/*
 * Plays repeated application starts against one preference store and checks when the rating prompt
 * comes up, what each answer stores, and that a second scheduler gives way to the first. A start
 * here replaces the scheduler and any leftover prompt inside the same scene, while the run count
 * and the answers carry over through the store. The tests seed or clear that store, start, look
 * for a prompt that still waits, tap a button by name and read the store back.
 */
#include <gtest/gtest.h>

#include <string>

#include "PromptTest.h"
#include "game/prompts/RateDialogChecker.h"
#include "game/prompts/RateDialogController.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

class RateDialogCheckerTest : public test::PromptTest {
protected:
    // One start of the application as the title scene makes it: a scheduler with the scene's
    // values, then its first frames. The scheduler of the start before has gone with its process.
    void startApplication(int runsPerPrompt = 5) {
        // The old scheduler has to be gone at once: while it is still the instance, a new one
        // removes itself and counts nothing, as the last test shows.
        if (RateDialogChecker* old = RateDialogChecker::instance.get()) old->gameObject().destroyImmediate();
        for (RateDialogController* p : scene().findObjectsOfType<RateDialogController>()) p->gameObject().destroyImmediate();
        {
            // The values are assigned while the batch is open, and it closes before the first
            // frames run, so no frame sees the scheduler half set up.
            rt::Engine::ConstructionBatch batch;
            auto& checker = scene().createObject("RateDialogChecker").addComponent<RateDialogChecker>();
            checker.number_of_runs_per_prompt = runsPerPrompt;
            checker.manual_tracking = false;
        }
        frames(2);
    }
    RateDialogController* prompt() {
        for (RateDialogController* p : scene().findObjectsOfType<RateDialogController>()) {
            // An answered prompt stays in the scene for about half a second, so finding one is not
            // enough; it must still be waiting.
            if (p->IsWaitingForAnswer()) return p;
        }
        return nullptr;
    }
    // The default of -1 tells a count that was never written from a stored 0.
    int storedRuns() { return store().getInt(RateDialogChecker::kRunsKey, -1); }
};

TEST_F(RateDialogCheckerTest, ThePromptAppearsOnTheSixthStartWhichCountsAsTheFirstRunOfTheNextCycle) {
    for (int start = 1; start <= 5; ++start) {
        startApplication();
        EXPECT_EQ(prompt(), nullptr) << "start " << start;
        EXPECT_EQ(storedRuns(), start);
    }
    startApplication();
    ASSERT_NE(prompt(), nullptr) << "five runs were counted before the sixth start";
    EXPECT_EQ(storedRuns(), 1);
    runSeconds(0.5);
    EXPECT_TRUE(scene().find("RateDialog")->activeSelf()) << "the panel is on screen";
}

TEST_F(RateDialogCheckerTest, TheThreeAnswers) {
    struct Case {
        const char* button;
        int runsAfter;
        const char* dontAskAgain;
        const char* rated;
        bool storeOpened;
    };
    // Each case starts with 5 stored runs, so the start asks and sets the count to 1. Yes and
    // never leave that 1 alone; later puts it back to 0.
    const Case cases[] = {
        {"RateYesButton", 1, "", "yes", true},
        {"RateLaterButton", 0, "", "", false},
        {"RateNeverButton", 1, "yes", "", false},
    };
    for (const Case& c : cases) {
        store().deleteAll();
        // The list of opened addresses keeps growing from case to case, so each case compares with
        // its size beforehand.
        const size_t opened = backend.openedUrls().size();
        store().setInt(RateDialogChecker::kRunsKey, 5);
        startApplication();
        ASSERT_NE(prompt(), nullptr) << c.button;
        runSeconds(0.5);
        ASSERT_TRUE(tapOn(c.button)) << c.button;
        EXPECT_EQ(prompt(), nullptr) << c.button << ": answered";
        EXPECT_EQ(storedRuns(), c.runsAfter) << c.button;
        EXPECT_EQ(store().getString(RateDialogChecker::kDontAskKey), c.dontAskAgain) << c.button;
        EXPECT_EQ(store().getString(RateDialogChecker::kRatedKey), c.rated) << c.button;
        if (c.storeOpened) {
            ASSERT_EQ(backend.openedUrls().size(), opened + 1) << c.button;
            EXPECT_EQ(backend.openedUrls().back(), "https://play.google.com/store/apps/details?id=com.zugames.chess");
        } else {
            EXPECT_EQ(backend.openedUrls().size(), opened) << c.button;
        }
        runSeconds(0.6);
        EXPECT_TRUE(scene().findObjectsOfType<RateDialogController>().empty()) << c.button << ": removed after 0.5 s";
    }
}

TEST_F(RateDialogCheckerTest, NeverStopsEveryLaterPromptAndLaterRestartsTheCount) {
    // Nine runs are past the five needed, so only the stored "yes" can hold the prompt back.
    store().setInt(RateDialogChecker::kRunsKey, 9);
    store().setString(RateDialogChecker::kDontAskKey, "yes");
    startApplication();
    EXPECT_EQ(prompt(), nullptr);

    store().deleteAll();
    // Later leaves a count of 0, which already meets a threshold of 0, so the next start asks
    // again.
    for (int start = 0; start < 3; ++start) {
        startApplication(0);
        ASSERT_NE(prompt(), nullptr) << "with no runs per prompt, every start asks";
        runSeconds(0.5);
        tapOn("RateLaterButton");
    }
    startApplication(0);
    runSeconds(0.5);
    tapOn("RateNeverButton");
    startApplication(0);
    EXPECT_EQ(prompt(), nullptr) << "until the answer never";
}

TEST_F(RateDialogCheckerTest, ASecondSchedulerInALaterSceneRemovesItselfAndCountsNothing) {
    startApplication();
    RateDialogChecker* first = RateDialogChecker::instance.get();
    {
        rt::Engine::ConstructionBatch batch;
        scene().createObject("SecondChecker").addComponent<RateDialogChecker>().manual_tracking = false;
    }
    // The frame gives the newcomer time to remove itself; the count must stay at the 1 written by
    // the first scheduler.
    frames(1);
    EXPECT_EQ(RateDialogChecker::instance.get(), first);
    EXPECT_EQ(scene().find("SecondChecker"), nullptr);
    EXPECT_EQ(storedRuns(), 1);
}

}  // namespace
}  // namespace game
