/*
 * Keeps the one front and the adapter factory in function-local statics, which are built on first
 * use. Instance creates the front when there is none or when the current engine has changed, while
 * Reset drops the references and leaves the factory alone.
 */
#include "ads/front/Advertisements.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/service/PersistentState.h"

Advertisements::Statics& Advertisements::Self() {
    static Statics statics;
    return statics;
}

Advertisements::AdapterFactory& Advertisements::Factory() {
    static AdapterFactory factory;
    return factory;
}

Advertisements& Advertisements::Instance() {
    Statics& self = Self();
    // A front that still exists but belongs to another engine is not reused.
    if (!self.instance || &self.instance->GetEngine() != &engine::Engine::Current()) {
        // The front went with its engine: this is a new run.
        self = Statics{};
        engine::Engine& engine = engine::Engine::Current();
        engine::GameObject& object = engine.CreateObject(OBJECT_NAME);
        engine.DontDestroyOnLoad(object);
        self.go = &object;
        self.instance = &object.AddComponent<Advertisements>();
    }
    return *self.instance;
}

void Advertisements::Reset() { Self() = Statics{}; }

void Advertisements::SetAdapterFactory(AdapterFactory factory) { Factory() = std::move(factory); }

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("Advertisements", [] {
    Advertisements::Reset();
    // Reset does not touch the factory, so it is emptied separately.
    Advertisements::SetAdapterFactory(nullptr);
});
}  // namespace
