#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Listeners run in the order they were added; an exception from one passes
// to the caller of Invoke and the later listeners do not run. Listeners added while it runs wait
// for the next Invoke; one removed while it runs does not run. Removing costs no walk of the list:
// removed listeners are marked and dropped in bulk.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : state_(std::make_shared<State>(other.state_->Copy())) {}
    Event& operator=(const Event& other) {
        if (this != &other) state_ = std::make_shared<State>(other.state_->Copy());
        return *this;
    }
    Event(Event&& other) noexcept : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) state_ = std::exchange(other.state_, std::make_shared<State>());
        return *this;
    }

    int Add(Listener listener) {
        State& s = *state_;
        const int id = ++s.lastId;
        s.entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
        s.byId[id] = s.entries.back().get();
        return id;
    }
    void Remove(int id) {
        State& s = *state_;
        const auto it = s.byId.find(id);
        if (it == s.byId.end()) return;
        s.Mark(*it->second);
        s.byId.erase(it);
        s.CompactIfIdle();
    }
    void Clear() {
        State& s = *state_;
        for (const auto& [id, entry] : s.byId) s.Mark(*entry);
        s.byId.clear();
        s.CompactIfIdle();
    }
    std::size_t Count() const { return state_->byId.size(); }
    bool Empty() const { return state_->byId.empty(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        // Held for the pass: a listener may destroy the event itself.
        const std::shared_ptr<State> state = state_;
        Pass pass(*state);
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = *state->entries[i];
            if (!entry.removed && entry.listener) entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::unordered_map<int, Entry*> byId;
        std::size_t removed = 0;
        int passes = 0;
        int lastId = 0;

        void Mark(Entry& entry) {
            entry.removed = true;
            ++removed;
            // A listener may remove itself while it runs: its function goes only after the pass.
            if (passes == 0) entry.listener = nullptr;
        }
        void CompactIfIdle() {
            if (passes > 0 || removed * 2 <= entries.size()) return;
            std::erase_if(entries, [](const auto& entry) { return entry->removed; });
            removed = 0;
        }
        State Copy() const {
            State copy;
            for (const auto& entry : entries) {
                if (entry->removed) continue;
                copy.entries.push_back(std::make_unique<Entry>(Entry{entry->id, entry->listener}));
                copy.byId[entry->id] = copy.entries.back().get();
            }
            copy.lastId = lastId;
            return copy;
        }
    };
    struct Pass {
        explicit Pass(State& state) : state(state) { ++state.passes; }
        ~Pass() {
            if (--state.passes == 0) {
                for (auto& entry : state.entries) {
                    if (entry->removed) entry->listener = nullptr;
                }
                state.CompactIfIdle();
            }
        }
        State& state;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
