#pragma once
// Who owns the keys and the controller this frame: an overlay that must be answered first (the
// web view, the consent question) opens itself as a modal owner, and readers of keys outside
// the topmost owner's hierarchy leave them alone, so Back and Return reach only what is on top.
#include "runtime/core/Component.h"

namespace rt {

class GameObject;

class ModalInput {
public:
    static void open(GameObject& owner);  // becomes the topmost owner
    static void close(GameObject& owner);
    static GameObject* top();  // the topmost live owner, or none
    // Whether the keys belong to an owner the reader is not part of.
    static bool blocks(const Component& reader);
    static void reset();
};

}  // namespace rt
