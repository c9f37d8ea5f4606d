#pragma once

// The battle screen's one full-screen dimmer behind its popups. The battle screen hub provides it
// while the battle scene is loaded.
class ICanvasBackground {
public:
    virtual ~ICanvasBackground() = default;
    virtual void ActiveCanvasBackground() = 0;
    virtual void InactiveCanvasBackground() = 0;
};
