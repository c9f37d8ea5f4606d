#pragma once

// What the battle asks of the live-stream panel.
class ILiveStreamPanel {
public:
    virtual ~ILiveStreamPanel() = default;
    virtual void IncreaseLikes(int like) = 0;
    // The day and theme texts, again after a theme change.
    virtual void LoadText() = 0;
};
