#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"

namespace engine {

// What the pool's collection check compares: the element itself, or for a weak reference the
// reference's own identity (the object may be gone).
template <typename T>
struct PoolIdentity {
    static const T& Of(const T& element) { return element; }
};
template <typename T>
struct PoolIdentity<WeakRef<T>> {
    static const void* Of(const WeakRef<T>& element) { return element.Identity(); }
};

// A pool of reusable elements. Get takes a free element or creates one; Release returns one,
// destroying it when the pool already holds its maximum of free elements.
template <typename T>
class ObjectPool {
public:
    using CreateHook = std::function<T()>;
    using ElementHook = std::function<void(T&)>;

    explicit ObjectPool(CreateHook createFunc, ElementHook actionOnGet = {}, ElementHook actionOnRelease = {},
                        ElementHook actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : create_(std::move(createFunc)),
          onGet_(std::move(actionOnGet)),
          onRelease_(std::move(actionOnRelease)),
          onDestroy_(std::move(actionOnDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (maxSize_ <= 0) {
            Log::Error("Max Size must be greater than 0");
            maxSize_ = 1;
        }
        free_.reserve(static_cast<std::size_t>(std::clamp(defaultCapacity, 0, maxSize_)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    T Get() {
        T element = Take();
        if (onGet_) onGet_(element);
        return element;
    }

    // False (with a logged error) when the collection check finds the element free already.
    bool Release(T element) {
        if (collectionCheck_ && IsFree(element)) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return false;
        }
        if (onRelease_) onRelease_(element);
        if (CountInactive() < maxSize_) {
            if constexpr (kHashed) {
                if (collectionCheck_) freeKeys_.insert(Key(element));
            }
            free_.push_back(std::move(element));
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(element);
        }
        return true;
    }

    // Forgets the free elements the check finds stale (already gone elsewhere), without destroying them.
    int DropInactive(const std::function<bool(const T&)>& stale) {
        const auto dropped = std::erase_if(free_, [this, &stale](const T& element) {
            if (!stale(element)) return false;
            if constexpr (kHashed) freeKeys_.erase(Key(element));
            return true;
        });
        countAll_ -= static_cast<int>(dropped);
        return static_cast<int>(dropped);
    }

    // Destroys every free element.
    void Clear() {
        auto elements = std::move(free_);
        free_.clear();
        if constexpr (kHashed) freeKeys_.clear();
        countAll_ -= static_cast<int>(elements.size());
        if (onDestroy_) {
            for (T& element : elements) onDestroy_(element);
        }
    }

    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int CountInactive() const { return static_cast<int>(free_.size()); }
    int MaxSize() const { return maxSize_; }

private:
    using KeyType = std::decay_t<decltype(PoolIdentity<T>::Of(std::declval<const T&>()))>;
    static constexpr bool kHashed = requires(const KeyType& key) {
        { std::hash<KeyType>{}(key) } -> std::convertible_to<std::size_t>;
    };
    static KeyType Key(const T& element) { return PoolIdentity<T>::Of(element); }

    bool IsFree(const T& element) const {
        if constexpr (kHashed) {
            return freeKeys_.count(Key(element)) != 0;
        } else {
            return std::find(free_.begin(), free_.end(), element) != free_.end();
        }
    }

    T Take() {
        if (free_.empty()) {
            T made = create_();
            ++countAll_;
            return made;
        }
        T element = std::move(free_.back());
        free_.pop_back();
        if constexpr (kHashed) freeKeys_.erase(Key(element));
        return element;
    }

    CreateHook create_;
    ElementHook onGet_;
    ElementHook onRelease_;
    ElementHook onDestroy_;
    std::vector<T> free_;
    // With the collection check: the free elements, for a check that does not walk the list.
    std::conditional_t<kHashed, std::unordered_set<KeyType>, char> freeKeys_{};
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
};

}  // namespace engine
