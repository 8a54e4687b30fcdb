#pragma once
// An object template: a name and the function that fills a fresh object with its components and
// children. Scene::instantiate makes a copy; every copy is built the same way.
#include <functional>
#include <string>

namespace rt {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace rt
