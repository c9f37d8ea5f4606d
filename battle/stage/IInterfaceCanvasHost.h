#pragma once

namespace engine {
class Canvas;
}

// Holds the persistent interface canvas that a stage camera renders.
class IInterfaceCanvasHost {
public:
    virtual ~IInterfaceCanvasHost() = default;
    virtual engine::Canvas* InterfaceCanvas() const = 0;
};
