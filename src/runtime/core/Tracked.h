#pragma once
// Base of everything a scene owns that others may point at: it knows whether it is still alive.
// Ref<T> is the safe pointer to it; it reads as none once the target is destroyed.
#include <memory>

namespace rt {

class Tracked {
public:
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    bool isAlive() const { return token_ != nullptr; }

protected:
    // Called when the owner destroys this; the memory may live a little longer.
    void markDestroyed() { token_.reset(); }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {  // NOLINT: a plain pointer converts on purpose
        if (target) token_ = static_cast<const Tracked*>(target)->token_;
    }

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace rt
