#pragma once
// The resources the prompts are made from: each an object template with its own canvas above
// the scene's interface, a darkened backdrop and a rounded panel.
#include "runtime/core/Prefab.h"

namespace game {

class PromptResources {
public:
    static constexpr int kPromptSortingOrder = 60;

    // "RateDialogController": title, a line of text and the three answers.
    static const rt::Prefab& rateDialog();
    // "NoInternetErrorCanvasController": the notice and its close button.
    static const rt::Prefab& noInternetNotice();
};

}  // namespace game
