#pragma once
// A small scene that uses the runtime's pieces together: a checkered board, a ball that follows
// the pointer (with a burst of particles where it is pressed), a block that a tween carries to
// and fro, a clock label driven by a timed call, and an interface layer with a title, a button
// that counts its clicks and a slider with whole steps.
#include "runtime/core/Scene.h"

namespace demo {

void buildDemoScene(rt::Scene& scene);

}  // namespace demo
