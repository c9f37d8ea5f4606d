#pragma once

#include "engine/core/Event.h"
#include "foundation/content/PoseData.h"
#include "home/makeover/RecordCard.h"

namespace SelfCare {

class PoseGrid;

// One pose card: try the pose for free, apply an owned one after an interstitial, or unlock and
// apply it with a rewarded video.
class ItemPose : public RecordCard<PoseData, PoseGrid> {
public:
    std::string Key() const override { return _data.animationName; }
    engine::Event<>& OnChanged() { return onChangePose; }

    engine::Event<> onChangePose;

protected:
    bool Owned() const override;
    bool Applied() const override;
    void Try() override;
    void Apply() override;
    void Video() override;

private:
    // The board's last animation becomes this one, and its cards highlight it.
    void MarkTried();
};

}  // namespace SelfCare
