/*
 * Holds nothing, or one bool, int, float, string or object pointer, and lets the receiver read it
 * as the type it wants. The implicit constructors let a sender pass a plain value, and the readers
 * convert instead of throwing when the held type differs.
 */
#pragma once
// The one optional value that travels with a message by name.
#include <string>
#include <utility>
#include <variant>

namespace rt {

class GameObject;

class MessageValue {
public:
    MessageValue() = default;
    MessageValue(bool v) : value_(v) {}
    MessageValue(int v) : value_(v) {}
    MessageValue(float v) : value_(v) {}
    MessageValue(double v) : value_(static_cast<float>(v)) {}
    // Without this overload a string literal would become a bool, since pointer to bool is a
    // built-in conversion and wins over one to std::string. The pointer must not be null.
    MessageValue(const char* v) : value_(std::string(v)) {}
    MessageValue(std::string v) : value_(std::move(v)) {}
    MessageValue(GameObject* v) : value_(v) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T>
    bool holds() const { return std::holds_alternative<T>(value_); }

    // Numbers convert into each other; anything else reads as the type's zero.
    bool asBool() const {
        if (auto* b = std::get_if<bool>(&value_)) return *b;
        // Tested as a float so that 0.5 is true, though asInt reads it as 0. A string is false
        // whatever its text.
        return asFloat() != 0;
    }
    int asInt() const {
        if (auto* i = std::get_if<int>(&value_)) return *i;
        // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit an int.
        if (auto* f = std::get_if<float>(&value_)) return static_cast<int>(*f);
        if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
        return 0;
    }
    float asFloat() const {
        if (auto* f = std::get_if<float>(&value_)) return *f;
        if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
        if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0f : 0.0f;
        return 0;
    }
    std::string asString() const {
        if (auto* s = std::get_if<std::string>(&value_)) return *s;
        return {};
    }
    GameObject* asObject() const {
        if (auto* o = std::get_if<GameObject*>(&value_)) return *o;
        return nullptr;
    }

private:
    // The empty alternative comes first because a default-constructed variant holds its first one.
    // The object pointer is not owned.
    std::variant<std::monostate, bool, int, float, std::string, GameObject*> value_;
};

}  // namespace rt
