#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A listener of the event bus taking one untyped argument. Copies of one callback are the same
// callback: registering it twice makes it run twice, and removing it takes its latest registration.
class EventCallback {
public:
    using Function = std::function<void(const std::any&)>;

    EventCallback() = default;
    template <typename F>
        requires(!std::same_as<std::decay_t<F>, EventCallback> && std::is_invocable_v<F&, const std::any&>)
    EventCallback(F&& function)  // NOLINT: made from a lambda where a callback is expected
        : target_(std::make_shared<const Function>(std::forward<F>(function))) {}

    void operator()(const std::any& param) const {
        if (*this) (*target_)(param);
    }
    explicit operator bool() const { return target_ && *target_; }
    bool operator==(const EventCallback& other) const { return target_ == other.target_; }
    // The same for every copy of one callback.
    const void* Identity() const { return target_.get(); }

private:
    std::shared_ptr<const Function> target_;
};
