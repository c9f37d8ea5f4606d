#pragma once

#include <vector>

#include "battle/popups/CommentPrefab.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "foundation/content/CommentData.h"

namespace engine {
class Transform;
}

// The live-stream panel's comment feed: a comment from the catalogue's list rises every 0.8 s.
class CommentPK : public engine::Component {
public:
    static constexpr float CommentInterval = 0.8f;
    static constexpr float StartY = -100.0f;

    engine::WeakRef<CommentPrefab> commentPrefab;
    engine::WeakRef<engine::Transform> parentPrefab;

    // Takes the comments of the catalogue.
    void OnCreate() override;

    void StartComment();
    void SetData(const CommentData& data);

    const std::vector<CommentData>& Comments() const { return _comments; }

private:
    engine::Routine CommentLoop();

    std::vector<CommentData> _comments;
};
