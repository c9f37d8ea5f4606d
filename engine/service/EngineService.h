#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// One T per engine, made on first use. The engine owns it through a frame hook, so it goes with
// its engine and a later engine (even at the same address) gets a fresh one. T provides a
// constructor taking the Engine, a static constexpr FramePhase kPhase and OnFrame().
template <typename T>
class EngineService {
public:
    static T& Current() { return For(Engine::Current()); }

    static T& For(Engine& engine) {
        auto& slots = Slots();
        std::erase_if(slots, [](const Slot& s) { return s.service.expired(); });
        for (const Slot& s : slots) {
            if (s.engine != &engine) continue;
            if (auto live = s.service.lock()) return *live;
        }
        auto service = std::make_shared<T>(engine);
        const int hook = engine.AddFrameHook(T::kPhase, [service] { service->OnFrame(); });
        slots.push_back({&engine, service, hook});
        return *service;
    }

    static bool Exists(const Engine& engine) {
        for (const Slot& s : Slots()) {
            if (s.engine == &engine && !s.service.expired()) return true;
        }
        return false;
    }

    // Drops the engine's service (for tests); the next use makes a new one.
    static void Drop(Engine& engine) {
        auto& slots = Slots();
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->engine != &engine) continue;
            const bool live = !it->service.expired();
            const int hook = it->hook;
            slots.erase(it);
            if (live) engine.RemoveFrameHook(hook);
            return;
        }
    }

private:
    struct Slot {
        const Engine* engine;
        std::weak_ptr<T> service;
        int hook;
    };
    static std::vector<Slot>& Slots() {
        // Never torn down: an engine that lives to the program's exit (a static one) still reaches it then.
        static auto* const slots = new std::vector<Slot>;
        return *slots;
    }
};

}  // namespace engine
