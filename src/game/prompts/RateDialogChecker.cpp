/*
 * Keeps a run count and a "don't ask" flag in the preference store and decides from them whether
 * the rate prompt opens. A component that claims the singleton on waking listens for the three
 * answers, checks the stored count and then, unless tracking is manual, counts this start. The
 * static methods work on the stored values and copy them to the instance when there is one;
 * CheckStatus does nothing without an instance.
 */
#include "game/prompts/RateDialogChecker.h"

#include "game/prompts/ExternalLink.h"
#include "game/prompts/RateDialogController.h"
#include "game/shell/OperatorSettings.h"
#include "runtime/core/Singleton.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {
rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }
}  // namespace

void RateDialogChecker::awake() {
    if (!rt::claimSingleton(*this, instance)) return;
    on("OnRateYes", [this] { OnRateYes(); });
    on("OnRateLater", [this] { OnRateLater(); });
    on("OnRateDontAskAgain", [this] { OnRateDontAskAgain(); });
    // The check sees the runs counted before this start; this start counts after it.
    CheckStatus();
    if (!manual_tracking) IncrementNumberOfRunsSincePrompt();
}

void RateDialogChecker::CheckStatus() {
    RateDialogChecker* self = instance.get();
    if (!self) return;
    self->number_of_runs_since_prompt = store().getInt(kRunsKey, 0);
    self->dont_ask_again = store().getString(kDontAskKey, "no") == "yes";
    // With the default of 5, automatic counting and an empty store, starts 1 to 5 see counts 0 to
    // 4; the sixth sees 5 and opens the prompt.
    if (!self->dont_ask_again && self->number_of_runs_since_prompt >= self->number_of_runs_per_prompt) {
        self->openPrompt();
    }
}

void RateDialogChecker::IncrementNumberOfRunsSincePrompt() {
    const int runs = store().getInt(kRunsKey, 0) + 1;
    if (RateDialogChecker* self = instance.get()) self->number_of_runs_since_prompt = runs;
    store().setInt(kRunsKey, runs);
}

void RateDialogChecker::ResetNumberOfRunsSincePrompt() {
    if (RateDialogChecker* self = instance.get()) self->number_of_runs_since_prompt = 0;
    store().setInt(kRunsKey, 0);
}

int RateDialogChecker::GetNumberOfRunsSincePrompt() {
    const int runs = store().getInt(kRunsKey, 0);
    if (RateDialogChecker* self = instance.get()) self->number_of_runs_since_prompt = runs;
    return runs;
}

void RateDialogChecker::ShowDialog() { openPrompt(); }

bool RateDialogChecker::ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit) {
    // Strictly greater: a limit of 5 refuses at 5 runs and opens at 6, while CheckStatus already
    // opens at its threshold.
    if (GetNumberOfRunsSincePrompt() <= limit) return false;
    openPrompt();
    return true;
}

void RateDialogChecker::OnRateYes() {
    store().setString(kRatedKey, "yes");
    ExternalLink::open(OperatorSettings::storePage());
}

void RateDialogChecker::OnRateLater() { ResetNumberOfRunsSincePrompt(); }

void RateDialogChecker::OnRateDontAskAgain() {
    dont_ask_again = true;
    store().setString(kDontAskKey, "yes");
}

void RateDialogChecker::openPrompt() {
    // Resetting on opening, not only on an answer, means that a prompt left unanswered still
    // starts a new count.
    ResetNumberOfRunsSincePrompt();
    RateDialogController::CreateInstance(true);
}

}  // namespace game
