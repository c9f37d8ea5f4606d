#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace NqToolKit {

// The on-screen debug writer: it shows nothing; the engine log carries the lines.
class ScreenWriter : public engine::Component {
public:
    static void Write(std::string_view message);
    void Update() override {}
};

}  // namespace NqToolKit
