#pragma once
// The advertising-consent dialog: a backdrop and two pages (the question; after "no", an
// explanation with agree and back). Its wording comes from the maker's "/gdpr/cst.xml", with
// built-in texts when that cannot be had; server texts are capped, stripped of control
// characters and shown as plain text. The answer is stored under "GDPR_npa" ("pa" or "npa"),
// handed to the advertising adapter and sent to every object as "OnGDPRChanged", once.
// Made on demand from the prefab "GDPRDialogController".
#include <memory>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Tracked.h"

namespace rt {
class Animator;
class Canvas;
class GameObject;
class Text;
}

namespace game {

class GDPRDialog;

class GDPRDialogController : public rt::Component {
public:
    // --- Process-wide ---
    static void CreateInstance(bool alwaysShow);
    static bool CheckIfPlayerHasMadeChoice();
    static void StaticBroadcastChoice(bool yesForPersonalization);
    static void StaticInitiateSelfDestruct();
    // Registers the prefab and lets the shell reach the dialog.
    static void registerPrefab();
    static void ResetForTests();

    // --- Answers ---
    void OnGDPRYes();
    void OnGDPRNo();
    void OnGDPR2Agree();
    void OnGDPR2Back();
    void OnLearnMoreButtonClicked();
    void BroadcastChoice();
    void InitiateSelfDestruct();
    void SelfDestruct();
    void ShowDialog();

    // --- Fields ---
    GDPRDialog* gdprDialog1 = nullptr;
    GDPRDialog* gdprDialog2 = nullptr;
    rt::Animator* blackAreaAnimator = nullptr;
    bool alwaysShow = false;
    std::string url;  // default: the maker's server + "/gdpr/cst.xml"
    double timeoutSeconds = 1;
    rt::Canvas* canvasScaler = nullptr;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    float referenceWidth = 600;
    float referenceHeight = 800;
    float veryWideAspectRatio = 2.823529f, veryWideMatch = 0.972f;
    float wideAspectRatio = 1.153846f, wideMatch = 0.839f;
    float squareishAspectRatio = 0.7532895f, squareishMatch = 0.763f;
    float tallAspectRatio = 0.3436911f, tallMatch = 0.234f;
    float veryTallAspectRatio = 0.3436911f, veryTallMatch = 0.114f;
    float veryVeryTallAspectRatio = 0.3436911f, veryVeryTallMatch = 0.114f;
    float currentAspectRatio = 0;
    std::string currentAspectRatioStr;
    int adjustCountdown = 3;

    static inline std::string gdprChoice = "-1";
    static inline bool playerHasMadeChoice = false;
    static inline bool isVisible = false;
    static inline std::string titleText, text1, text2, yesText, noText;
    static inline rt::Ref<GDPRDialogController> instance;

    // Longest texts taken from the server.
    static constexpr std::size_t kMaxTitleChars = 120;
    static constexpr std::size_t kMaxBodyChars = 1500;
    static constexpr std::size_t kMaxButtonChars = 40;

    // The built-in wording.
    static const char* const kTitleText;
    static const char* const kText1;
    static const char* const kText2;
    static const char* const kYesText;
    static const char* const kNoText;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    rt::Routine LoadTexts();
    void ApplyTexts();
    void AdjustLayout();
    bool answerOnce();

    bool answered_ = false;
    rt::RoutineId textRoutine_ = 0;
};

// Server text as the dialog shows it: control characters removed (line breaks kept), trimmed,
// at most `limit` characters (whole UTF-8 sequences).
std::string plainDialogText(const std::string& text, std::size_t limit);

}  // namespace game
