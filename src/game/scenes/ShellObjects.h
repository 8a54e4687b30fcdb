#pragma once
// The application shell's persistent objects that every scene carries: the advertising
// adapter with its listeners and wait overlay, the settings components, and the consent
// dialog's prefab. The first copy
// lives for the whole run; later scenes' copies remove themselves.
namespace rt {
class Scene;
}

namespace game {

class ShellObjects {
public:
    static void addTo(rt::Scene& scene);
};

}  // namespace game
