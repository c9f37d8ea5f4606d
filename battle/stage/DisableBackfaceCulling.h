#pragma once

#include "battle/stage/IMaterialRenderer.h"
#include "engine/core/Component.h"

// Makes a mesh draw both of its faces.
class DisableBackfaceCulling : public engine::Component {
public:
    static constexpr const char* CullProperty = "_Cull";
    static constexpr int CullOff = 0;

    IMaterialRenderer* rend = nullptr;

    void Start() override;
};
