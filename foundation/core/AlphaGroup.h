#pragma once

#include "engine/core/Component.h"

// What an effect needs of a canvas group: the alpha of everything below it.
class AlphaGroup : public engine::Component {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};
