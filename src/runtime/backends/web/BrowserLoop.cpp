#include "runtime/backends/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <string_view>

#include "runtime/backends/Application.h"
#include "runtime/backends/Lifecycle.h"
#include "runtime/backends/sdl/SdlBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Screen.h"
#include "runtime/core/Transform.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/PreferenceStore.h"

namespace rt {

namespace {

// The page's script (shell.js) copies the data folder to IndexedDB, one copy at a time.
EM_JS(void, syncStorage, (), { if (Module.syncStorage) Module.syncStorage(); });
// For the page's measurements: how long the game took over each frame.
EM_JS(void, reportFrame, (double milliseconds), { if (Module.onFrame) Module.onFrame(milliseconds); });
EM_JS(void, reportQuit, (), { if (Module.onQuit) Module.onQuit(); });

struct Running {
    Engine engine;
    SdlBackend* backend = nullptr;
    double hiddenSince = 0;
};

void frame(void* arg) {
    auto* running = static_cast<Running*>(arg);
    double start = emscripten_get_now();
    bool goOn = running->backend->step();
    // A tab may be closed at any moment: what changed this frame is kept now.
    PreferenceStore::instance().save();
    reportFrame(emscripten_get_now() - start);
    if (goOn) return;
    emscripten_cancel_main_loop();
    Lifecycle::quit();
    reportQuit();
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    auto* running = static_cast<Running*>(arg);
    if (event->hidden && !Lifecycle::inBackground()) {
        running->hiddenSince = emscripten_get_now();
        Lifecycle::enterBackground();
    } else if (!event->hidden && Lifecycle::inBackground()) {
        Lifecycle::enterForeground((emscripten_get_now() - running->hiddenSince) / 1000.0);
    }
    return EM_FALSE;
}

}  // namespace

// For automation (the page's tests find squares and buttons by name): where an active object of
// the running scene is on the canvas, in drawing pixels from the top left; "Root/Child/..."
// names a child of the object Root. 0 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int webScreenPointOf(const char* name, float* xy) {
    const std::string_view path(name);
    const std::string root(path.substr(0, path.find('/')));
    SceneManager& scenes = SceneManager::current();
    GameObject* object = scenes.activeScene().find(root);
    if (!object) object = scenes.persistentScene().find(root);
    if (object && root.size() < path.size()) {
        Transform* child = object->transform().find(path.substr(root.size() + 1));
        object = child ? &child->gameObject() : nullptr;
    }
    if (!object || !object->activeInHierarchy()) return 0;
    Vec2 point;
    if (auto* rect = object->getComponent<RectTransform>(); rect && rect->screenRect().width > 0) {
        point = rect->screenRect().center();
    } else if (Camera* camera = Camera::main()) {
        Vec3 screen = camera->worldToScreenPoint(object->transform().position());
        point = {screen.x, screen.y};
    } else {
        return 0;
    }
    xy[0] = point.x;
    xy[1] = static_cast<float>(Screen::height()) - point.y;
    return 1;
}

bool BrowserLoop::start(const std::vector<std::pair<std::string, SceneBuilder>>& scenes, const std::string& firstScene,
                        const AppOptions& options) {
    AtomicFile::setAfterWrite([](const std::string&) { syncStorage(); });
    auto* running = new Running;
    for (auto& [name, builder] : scenes) running->engine.scenes().registerScene(name, builder);
    if (!running->engine.scenes().load(firstScene)) return false;
    // The page sizes the canvas; the window takes the canvas's size at the screen's pixel ratio.
    running->backend = new SdlBackend(running->engine, {options.width, options.height, "Chess"});
    if (!running->backend->ok()) return false;
    running->engine.finishFrame();
    emscripten_set_visibilitychange_callback(running, EM_FALSE, visibilityChanged);
    emscripten_set_main_loop_arg(frame, running, 0, EM_FALSE);
    return true;
}

}  // namespace rt
