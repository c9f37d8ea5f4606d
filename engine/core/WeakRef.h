#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A reference to an object that reads as empty once the object is destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), token_(object ? object->Token() : nullptr) {}  // NOLINT
    WeakRef(T& object) : WeakRef(&object) {}                                             // NOLINT

    T* Get() const { return token_ && token_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    // Stays the same for as long as this reference lives, whether the object does or not.
    const void* Identity() const { return token_.get(); }
    void Reset() {
        object_ = nullptr;
        token_.reset();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
