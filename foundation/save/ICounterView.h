#pragma once

#include <string>

// What a currency counter needs of its on-screen widget: a rich-text label and the currency icon.
// The screens give the widget; tests give a recording one.
class ICounterView {
public:
    virtual ~ICounterView() = default;
    virtual bool HasLabel() const = 0;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetLabelScale(float scale) = 0;
    virtual void StopLabelTweens() = 0;
    virtual bool HasIcon() const = 0;
    // Punch-scale the icon by 0.05 on each axis over 0.05 s (vibrato 10, elasticity 1, ease
    // in-out-back, relative, 3 restarting loops), then scale it to 1 over 0.2 s.
    virtual void PulseIcon() = 0;
};
