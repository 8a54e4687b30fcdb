#pragma once
// Prefabs registered by name, made on demand into the active scene ("GDPRDialogController").
#include <string>
#include <string_view>

#include "runtime/core/Prefab.h"

namespace rt {

class GameObject;

class PrefabLibrary {
public:
    static void add(Prefab prefab);  // replaces one of the same name
    static bool has(std::string_view name);
    // None (logged) for a name that is not registered.
    static GameObject* instantiate(std::string_view name);
};

}  // namespace rt
