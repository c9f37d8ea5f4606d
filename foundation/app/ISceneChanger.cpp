/*
 * Finds the scene changer on each call, loads scenes through it or directly, and remembers on it
 * which scene is being left.
 */
#include "foundation/app/ISceneChanger.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

ISceneChanger* ISceneChanger::Find() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().FindFirst<ISceneChanger>();
}

void ISceneChanger::Load(const std::string& newScene) {
    if (ISceneChanger* changer = Find()) {
        changer->LoadScene(newScene);
        return;
    }
    if (!engine::Engine::HasCurrent()) return;
    engine::Log::Warning("No scene changer: loading '" + newScene + "' without recording it");
    engine::Engine::Current().Scenes().LoadScene(newScene);
}

namespace {
int ActiveHandle() { return engine::Engine::Current().Scenes().GetActiveScene().handle; }
}  // namespace

bool ISceneChanger::LeavePending() {
    const ISceneChanger* changer = Find();
    // The mark needs no reset: once another scene is active its handle differs, so a mark of 3 no
    // longer matches 4. An unset mark equals no handle.
    return changer && changer->leavingFrom_ == ActiveHandle();
}

void ISceneChanger::MarkLeaving() {
    if (ISceneChanger* changer = Find()) changer->leavingFrom_ = ActiveHandle();
}
