#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {

// A component that draws its interface in immediate mode: OnGUI runs once a frame, after the
// frame's steps, with the tap the input delivered this frame. The last pass is kept for drawing.
class GuiBehaviour : public Component {
public:
    void LateUpdate() override;
    const ImmediateGui& LastPass() const { return lastPass_; }

protected:
    virtual void OnGUI(ImmediateGui& gui) = 0;

private:
    ImmediateGui lastPass_;
};

}  // namespace engine
