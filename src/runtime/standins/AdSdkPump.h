#pragma once
// The persistent object that runs the advertising stand-in's delayed work on the main loop.
#include <functional>
#include <vector>

#include "runtime/core/Component.h"

namespace rt::ads {

class AdSdkPump : public Component {
public:
    static AdSdkPump& obtain();  // made on first use, kept across scenes
    void add(double dueRealSeconds, std::function<void()> action);
    static void discardPending();  // drops every job not yet run

    void update() override;

private:
    struct Job {
        double due;
        long order;
        std::function<void()> action;
    };
    std::vector<Job> jobs_;
    long nextOrder_ = 0;
};

}  // namespace rt::ads
