#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->GetEngine().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

int Component::StartRoutine(Routine routine) {
    return owner_->GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(int id) { owner_->GetEngine().Routines().Stop(id); }

void Component::StopAllRoutines() { owner_->GetEngine().Routines().StopAllFor(this); }

void Component::InvokeLater(float seconds, std::function<void()> operation) {
    owner_->GetEngine().ScheduleCall(*this, seconds, std::move(operation));
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The plain type name, without namespaces or template arguments' namespaces before it.
    const auto template_start = name.find('<');
    const auto last_colon = name.rfind("::", template_start);
    if (last_colon != std::string::npos) name = name.substr(last_colon + 2);
    return name;
}

}  // namespace engine
