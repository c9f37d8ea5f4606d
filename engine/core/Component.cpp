/*
 * Passes a component's requests to the engine, which it reaches through its owning object, so
 * those calls need an attached component. Routines and delayed calls are handed over with the
 * component itself, which ties them to it.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

void Component::MarkChanged() const {
    // Without an owner there is no engine to tell, so this does nothing.
    if (owner_) owner_->GetEngine().MarkChanged();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the refresh, which receives only the component and no new value.
    enabled_ = enabled;
    owner_->GetEngine().RefreshEnabled(*this);
}

int Component::StartRoutine(Routine routine) {
    return owner_->GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(int id) { owner_->GetEngine().Routines().Stop(id); }

void Component::StopAllRoutines() { owner_->GetEngine().Routines().StopAllFor(this); }

void Component::InvokeLater(float seconds, std::function<void()> operation) {
    owner_->GetEngine().ScheduleCall(*this, seconds, std::move(operation));
}

// Dereferencing this makes typeid yield the derived type, not Component.
std::string Component::TypeName() const { return PlainTypeName(typeid(*this)); }

}  // namespace engine
