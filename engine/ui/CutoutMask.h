#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

// Where an overlay lets the interface beneath show through: its rectangle, shaped by a picture
// (the spotlit element's). The mask itself draws nothing.
class CutoutMask : public Component {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string name) { Change(picture_, std::move(name)); }

    // The hole in world units; none while the mask is inactive or has no rect transform.
    std::optional<Rect> WorldHole() const;

private:
    std::string picture_;
};

}  // namespace engine
