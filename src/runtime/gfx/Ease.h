#pragma once
// Easing curves: progress 0..1 of time to progress of value. Every curve starts at 0 and ends at 1.

namespace rt {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack,
    OutElastic,
    OutBounce,
};

float ease(Ease curve, float t);

}  // namespace rt
