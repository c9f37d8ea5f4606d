#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/CommentData.h"

namespace engine {
class Transform;
}

// One floating viewer comment: it rises from where it is placed and fades out on the way.
class CommentPrefab : public engine::Component {
public:
    static constexpr float FadeDelay = 1.0f;
    static constexpr float FadeDuration = 1.0f;
    static constexpr float RiseY = 750.0f;
    static constexpr float RiseDuration = 5.0f;

    engine::WeakRef<engine::Label> usernameTMP;
    engine::WeakRef<engine::Label> commentTMP;
    engine::WeakRef<engine::Image> avatar;

    // A fresh comment object of the same parts under parent, left inactive.
    static CommentPrefab& Create(engine::Transform& parent, const std::string& name = "CommentPrefab");
    CommentPrefab& CopyUnder(engine::Transform& parent) const;

    void SetData(const CommentData& data);
    // Places the comment at the local y, shows it and starts its rise; it is destroyed when the rise ends.
    void SetYAndActive(float y);
};
