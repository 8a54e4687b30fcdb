#pragma once
// The title scene's screens, full-screen panels that slide sideways: the title, the options
// screen passed before every game, help, and a loading screen for the first frame. It handles
// the back key on this scene and starts a game through the loading scene.
#include <string>
#include <vector>

#include "runtime/core/Component.h"

namespace rt {
class GameObject;
class RectTransform;
}  // namespace rt

namespace game {

class ScreenUIManager : public rt::Component {
public:
    struct Screen {
        std::string id;
        rt::RectTransform* screenRect = nullptr;  // none: showing or hiding does nothing
        std::vector<rt::GameObject*> worldObjects;
    };

    static constexpr const char* TitleScreenId = "title";
    static constexpr const char* OptionsScreenId = "options";
    static constexpr const char* HelpScreenId = "help_screen";
    static constexpr const char* LoadingScreenId = "loading_screen";
    static constexpr const char* BlankScreenId = "blank_screen";
    static constexpr const char* BoardScreenId = "board";
    static constexpr const char* CategoryListScreenId = "category_list";
    static constexpr const char* LevelListScreenId = "level_list";
    static constexpr const char* NextLevelScreenId = "next_level";
    static constexpr const char* TutorialPopupScreenId = "tutorial_popup";

    std::vector<Screen> screens;
    int screenTransitionSpeed = 350;  // milliseconds
    rt::GameObject* statDialog = nullptr;
    rt::GameObject* overlayCanvas = nullptr;
    rt::GameObject* optionsDialogBackButton = nullptr;
    rt::GameObject* optionsDialogContinueButton = nullptr;
    bool transitioning = false;
    std::string beforeOptionsScreenId;

    static inline int numOfPlayOnThisSession = 0;

    void awake() override;
    void start() override;
    void update() override;

    // --- Bound to the interface buttons
    void OnPlayButtonClicked();
    void GotoOptionsScreenBeforePlaying();
    void OnOptionsButtonClicked();
    void OnOptionsBackButtonClicked();
    void OnContinueButtonClickedOnOptionsScreen();
    void OnHelpButtonClicked();
    void OnHelpBackButtonClicked();
    void ShowStatDialog();
    void HideStatDialog();
    void OnWebButtonClicked();
    void OnGDPRButtonClicked();

    // --- Screens
    Screen* GetScreen(const std::string& screenId);
    bool IsScreenActive(const std::string& screenId);
    void SetScreenVisibility(Screen* screen, bool visible);
    // Slides `toScreenId` in and `fromScreenId` out; false, changing nothing, while another
    // transition runs or when either id is not in the list.
    bool Transition(const std::string& fromScreenId, const std::string& toScreenId, bool fromLeft);
    void OnTweenOutFinished(rt::GameObject* obj);

private:
    void finishStartUp();
    void moveEnded();
    void handleBackKey();
    void showOptionsScreen(bool beforePlaying);

    int movesRunning_ = 0;
};

}  // namespace game
