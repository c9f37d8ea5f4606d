#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// What an effect needs of a rich-text label: its text, colour and alpha.
class TextView : public engine::Component {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual void SetColor(const engine::Color& color) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};
