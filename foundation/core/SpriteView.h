#pragma once

#include "engine/core/Component.h"
#include "foundation/core/Sprite.h"

// What an effect needs of a sprite renderer: its picture and its alpha.
class SpriteView : public engine::Component {
public:
    virtual void SetSprite(const Sprite& sprite) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};
