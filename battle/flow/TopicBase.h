#pragma once

#include <optional>

#include "battle/flow/ICatwalkHost.h"
#include "engine/core/Component.h"
#include "foundation/content/TopicType.h"

// An invisible catwalk trigger: each frame, when the player's doll is at its z and its topic is not
// the current one, it opens its topic.
class TopicBase : public engine::Component {
public:
    static constexpr float ZWindow = 0.5f;

    float distanceCheck = 8.0f;
    TopicType topicType = TopicType::None;

    void Bind(ICatwalkHost* gamePlayManager);
    void Update() override;

    virtual bool ConditionCheck();
    virtual void Action();

protected:
    // The player's doll is within the z window, both ends included, or went over the whole window
    // since the previous frame (a long frame carries it further than the window is wide).
    bool InZWindow() const;
    ICatwalkHost* Host() const { return host_; }

private:
    ICatwalkHost* host_ = nullptr;
    std::optional<float> previousZ_;
};
