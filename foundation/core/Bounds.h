/*
 * Stores a box as centre and half-size and derives its corners and full size from them on demand.
 * Around finds the lowest and highest coordinates of four points and hands them to FromMinMax,
 * which turns them back into centre and half-size.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/math/Vector3.h"

// An axis-aligned box by its centre and half-size.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 extents;

    engine::Vector3 Min() const { return center - extents; }
    engine::Vector3 Max() const { return center + extents; }
    engine::Vector3 Size() const { return extents * 2.0f; }
    // Edges included.
    bool Contains(const engine::Vector3& point) const {
        const engine::Vector3 low = Min();
        const engine::Vector3 high = Max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }

    static Bounds FromMinMax(const engine::Vector3& min, const engine::Vector3& max) {
        // From 2 to 6 on one axis gives centre 4 and half-size 2.
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    // The box around four corners.
    static Bounds Around(const std::array<engine::Vector3, 4>& corners) {
        // Starting from a corner rather than zero keeps the origin from stretching the box.
        engine::Vector3 low = corners[0];
        engine::Vector3 high = corners[0];
        for (const engine::Vector3& c : corners) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
        }
        return FromMinMax(low, high);
    }
    bool operator==(const Bounds&) const = default;
};
