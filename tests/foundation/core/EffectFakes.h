/*
 * Lets tests of effects run without real rendering: each fake implements one interface and keeps
 * what it was given in public fields, which a test can read or preset.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "foundation/core/AlphaGroup.h"
#include "foundation/core/ParticlePlayer.h"
#include "foundation/core/SpriteView.h"
#include "foundation/core/TextView.h"

// Recording stand-ins for the particle, sprite, text and canvas-group parts of the effects.
class FakeParticle : public ParticlePlayer {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

class FakeSpriteView : public SpriteView {
public:
    void SetSprite(const Sprite& s) override { sprite = s; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    Sprite sprite;
    // Starts halfway, so that a change to either fully transparent or fully opaque is visible.
    float alpha = 0.5f;
};

class FakeTextView : public TextView {
public:
    void SetText(const std::string& t) override { text = t; }
    // Replaces the alpha along with the color, as both live in one field; SetAlpha leaves the
    // other channels alone.
    void SetColor(const engine::Color& c) override { color = c; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }
    std::string text;
    engine::Color color;
};

class FakeAlphaGroup : public AlphaGroup {
public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 0.5f;
};
