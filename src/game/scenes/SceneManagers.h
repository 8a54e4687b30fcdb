#pragma once
// The managers every menu and game scene holds: sounds, music, the chess settings and the
// touch-mode check. The persistent ones keep their first instance across scenes.
#include "game/audio/PooledAudioSource.h"

namespace rt {
class Scene;
}

namespace game {

class SceneManagers {
public:
    // `music` is the clip the music manager starts with when this scene makes the first one.
    static void add(rt::Scene& scene, const AudioClipRef& music);
};

}  // namespace game
