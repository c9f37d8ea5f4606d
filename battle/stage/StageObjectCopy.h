#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// A copy of a stage template's object tree: names, tags, local placements, active states and pictures.
class StageObjectCopy {
public:
    // The copy goes under the parent, keeping the template's local placement; its root is active.
    static engine::GameObject& Instantiate(const engine::Transform& source, engine::Transform& parent);

private:
    static engine::GameObject& CopyTree(const engine::Transform& source, engine::Transform& parent);
    static void CopyPictures(const engine::GameObject& source, engine::GameObject& copy);
};
