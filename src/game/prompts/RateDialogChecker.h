#pragma once
// Asks the player now and then to rate the application: counts runs since the last prompt in
// the preference store and opens the rate prompt once the count reaches
// number_of_runs_per_prompt, unless the player asked never to be asked again. Lives for the
// process, from the first scene that holds one; receives the prompt's answers by name.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class RateDialogChecker : public rt::Component {
public:
    static constexpr const char* kRunsKey = "number_of_runs_since_prompt";
    static constexpr const char* kDontAskKey = "dont_ask_again";
    static constexpr const char* kRatedKey = "player_has_rated";

    int number_of_runs_per_prompt = 5;
    int number_of_runs_since_prompt = 0;
    bool dont_ask_again = false;
    bool manual_tracking = true;

    static inline rt::Ref<RateDialogChecker> instance;

    static void CheckStatus();
    static void IncrementNumberOfRunsSincePrompt();
    static void ResetNumberOfRunsSincePrompt();
    static int GetNumberOfRunsSincePrompt();

    void ShowDialog();
    bool ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit);
    void OnRateYes();
    void OnRateLater();
    void OnRateDontAskAgain();

    void awake() override;

private:
    void openPrompt();
};

}  // namespace game
