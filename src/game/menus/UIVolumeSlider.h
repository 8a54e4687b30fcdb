#pragma once
// On a volume slider: on its first frame it takes the volume it controls ("music", "sound", or
// the name of an object whose sounds the sound manager plays), then counts as initialised, so
// that only later moves switch the sound back on.
#include <string>

#include "runtime/core/Component.h"

namespace game {

class UIVolumeSlider : public rt::Component {
public:
    std::string audioSourceHolderName;
    bool wasInitialized = false;

    void start() override;
};

}  // namespace game
