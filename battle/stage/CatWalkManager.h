#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

// The catwalk's scene holder; it keeps a reference for the scene and does nothing.
class CatWalkManager : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> catwalk;
};
