#pragma once
// The results per difficulty: games played, won, lost and tied and the win
// percentage ("N/A" before the first game). Entry k of each list is difficulty k + 1.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class Text;
}

namespace game {

class StatPopupController : public rt::Component {
public:
    using Labels = std::vector<rt::Ref<rt::Text>>;

    Labels playsText, winsText, losesText, tiesText, winPercentText;

    void start() override;
};

}  // namespace game
