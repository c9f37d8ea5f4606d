#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Listeners run in the order they were added; an exception from one passes
// to the caller of Invoke and the later listeners do not run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        const int id = ++lastId_;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    void Clear() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        // A copy, so listeners may add or remove listeners while it runs.
        const auto snapshot = listeners_;
        for (const auto& [id, listener] : snapshot) {
            if (listener) listener(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
