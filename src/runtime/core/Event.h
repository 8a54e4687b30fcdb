#pragma once
// A list of listeners called together: a button's click, a slider's value change.
#include <functional>
#include <utility>
#include <vector>

namespace rt {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    // On a copy: a listener may add or remove listeners.
    void invoke(Args... args) const {
        auto listeners = listeners_;
        for (auto& l : listeners) l.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace rt
