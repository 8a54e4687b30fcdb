/*
 * Keeps a table of named builders and swaps the active scene at one point of the frame. load and
 * loadAsync just record a request; finishFrame carries it out through switchTo, which empties the
 * old scene, parks it in retired_ and runs the builder on a fresh one. The old Scene object stays
 * allocated until releaseRetired. switchTo leaves the persistent scene alone.
 */
#include "runtime/core/SceneManager.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace rt {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", *this)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", *this)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::current() { return Engine::current().scenes(); }

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end()) {
        it->builder = std::move(builder);
    } else {
        entries_.push_back({std::move(name), std::move(builder)});
    }
}

bool SceneManager::hasScene(std::string_view name) const { return entry(name) != nullptr; }

// The pointer leads into entries_, so it holds only until registerScene appends another entry.
const SceneManager::Entry* SceneManager::entry(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

bool SceneManager::load(std::string_view name) {
    if (!entry(name)) {
        Log::error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // A second load before finishFrame overwrites the first: the last request wins.
    pendingLoad_ = std::string(name);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(std::string_view name) {
    if (!entry(name)) {
        Log::error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    loads_.push_back(std::make_shared<SceneLoad>(std::string(name)));
    return loads_.back();
}

int SceneManager::addSceneUnloadedListener(std::function<void(const std::string&)> listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::removeSceneUnloadedListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void SceneManager::keepAcrossLoads(GameObject& root) { persistent_->adopt(root); }

void SceneManager::finishFrame() {
    if (!pendingLoad_.empty()) {
        // Emptied before the switch, so a load requested by a listener or the builder waits for
        // the next finishFrame.
        std::string name = std::exchange(pendingLoad_, {});
        if (const Entry* e = entry(name)) switchTo(*e);
    }
    if (loads_.empty()) return;
    // Only the front load advances, so one held back from activation also holds those behind it.
    // The local copy keeps it alive after the erase below.
    std::shared_ptr<SceneLoad> op = loads_.front();
    // Six steps of 0.15 reach 0.9, so a load that may activate switches on its sixth frame at the
    // front.
    op->progress_ = std::min(SceneLoad::kHeldProgress, op->progress_ + SceneLoad::kProgressPerFrame);
    if (op->progress_ < SceneLoad::kHeldProgress || !op->allowActivation_) return;
    loads_.erase(loads_.begin());
    if (const Entry* e = entry(op->sceneName_)) switchTo(*e);
    op->progress_ = 1;
    op->done_ = true;
}

void SceneManager::switchTo(const Entry& e) {
    // Copies: a listener or the builder may register scenes or listeners.
    std::string name = e.name;
    SceneBuilder builder = e.builder;
    active_->destroyAll();
    std::string oldName = active_->name();
    // The name is read first because this move leaves active_ null. retired_ is a list since a
    // pending load and a background load can both switch in one frame.
    retired_.push_back(std::move(active_));
    active_ = std::make_unique<Scene>(name, *this);
    // The empty scene that exists before the first load is not reported.
    if (!oldName.empty()) {
        // Iterating a copy lets a listener add or remove listeners; one removed during the loop is
        // still called this time.
        auto listeners = listeners_;
        for (auto& l : listeners) l.second(oldName);
    }
    // Marked before building, so timeSinceLevelLoad reads 0 inside the builder.
    Engine::current().time().markLevelLoaded();
    Engine::ConstructionBatch batch;
    // After a failed build the new scene stays active; the old one is already emptied.
    try {
        if (builder) builder(*active_);
    } catch (const std::exception& ex) {
        Log::error("Scene '" + name + "' failed to build: " + ex.what());
    }
}

void SceneManager::releaseRetired() { retired_.clear(); }

void SceneManager::unloadAll() {
    active_->destroyAll();
    persistent_->destroyAll();
}

}  // namespace rt
