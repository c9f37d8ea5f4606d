#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Shorthands for the engine's object lifecycle calls.
inline void Destroy(GameObject& object) { object.GetEngine().Destroy(object); }
inline void Destroy(Component& component) { component.GetEngine().Destroy(component); }
inline void DestroyImmediate(GameObject& object) { object.GetEngine().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject& object) { object.GetEngine().DontDestroyOnLoad(object); }

}  // namespace engine
