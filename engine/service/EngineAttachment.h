#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// A part that its owner made and handed to one engine (its renderer, its input), found through that
// engine: a part handed to another engine (an earlier run's, a finished test's) is never seen.
template <typename T>
class EngineAttachment {
public:
    // None detaches.
    static void Set(const Engine& engine, T* part) {
        auto& slots = Slots();
        std::erase_if(slots, [&engine](const Slot& s) { return s.engine == &engine; });
        if (part) slots.push_back({&engine, part});
    }
    static T* Of(const Engine& engine) {
        for (const Slot& s : Slots()) {
            if (s.engine == &engine) return s.part;
        }
        return nullptr;
    }
    // The current engine's part; none without a current engine.
    static T* Current() { return Engine::HasCurrent() ? Of(Engine::Current()) : nullptr; }

private:
    struct Slot {
        const Engine* engine;
        T* part;
    };
    static std::vector<Slot>& Slots() {
        // Never torn down: an engine that lives to the program's exit (a static one) still reaches it then.
        static auto* const slots = new std::vector<Slot>;
        return *slots;
    }
};

}  // namespace engine
