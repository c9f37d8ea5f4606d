#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "toolkit/common/ModExample.h"

namespace NqToolKit {

// The sample panel's screen: a canvas with the two tabs above their panels, one labelled button per
// operation, every button set on the panel component.
class ModExampleLayout {
public:
    static constexpr float BUTTON_WIDTH = 500;
    static constexpr float BUTTON_HEIGHT = 96;
    static constexpr float ROW_STEP = 108;

    // Makes the panel's canvas object with its component; the panel starts with the next frame.
    static ModExample& Create(engine::Engine& engine);

    // One button: its object's name and the panel's field that holds it.
    using Field = ModExample::ButtonRef ModExample::*;
    struct Entry {
        const char* name;
        Field field;
    };

private:

    static void MakeTabs(ModExample& panel, engine::Transform& canvas);
    static engine::GameObject& MakePanel(const std::string& name, engine::Transform& canvas);
    template <std::size_t N>
    static void MakeGrid(ModExample& panel, engine::Transform& parent, const Entry (&entries)[N]);
    static engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 position);
};

}  // namespace NqToolKit
