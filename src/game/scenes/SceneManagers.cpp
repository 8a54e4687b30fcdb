/*
 * Adds the sound, level and music managers and a Util object to a scene, with their clips taken
 * from the shared ArtLibrary.
 */
#include "game/scenes/SceneManagers.h"

#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/menus/ChessLevelManager.h"
#include "game/scenes/ArtLibrary.h"
#include "game/ui/Util.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace game {

void SceneManagers::add(rt::Scene& scene, const AudioClipRef& music) {
    const ArtLibrary::InterfaceClips& clips = ArtLibrary::shared().interfaceClips();
    auto& sounds = scene.createObject("SoundFxManager").addComponent<SoundFxManager>();
    sounds.buttonClickSound = clips.buttonClickSound;
    sounds.popupOpenSound = clips.popupOpenSound;
    sounds.menuSlidingSound = clips.menuSlidingSound;
    scene.createObject("ChessLevelManager").addComponent<ChessLevelManager>();
    const ArtLibrary::Music& tracks = ArtLibrary::shared().music();
    auto& manager = scene.createObject("MusicManager").addComponent<MusicManager>();
    manager.defaultMusicAudioClip = {tracks.titleTheme, tracks.gameTheme};
    // The source is used at once, so MusicManager must already have it when addComponent returns.
    // The caller's track becomes the looping clip here, separately from the default list, which
    // holds both themes in every scene.
    manager.audioSource->setClip(music);
    manager.audioSource->setLoop(true);
    scene.createObject("Util").addComponent<Util>();
}

}  // namespace game
