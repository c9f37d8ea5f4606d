#pragma once

#include <string>

// A picture asset, known by its name; drawn as a flat shape carrying the name.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};
