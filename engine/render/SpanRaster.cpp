/*
 * Turns a form into runs of pixels and subtracts one row's runs from another. Cover picks the
 * formula for the form's left and right edges, Sweep calls it at the centre height of each row,
 * and Add rounds the edges to whole pixels. Rows that get no run still hold their place, so top
 * plus the index gives the pixel row.
 */
#include "engine/render/SpanRaster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLimit = 100000.0f;

// The clamp keeps the value within what an int can hold. Rounding picks pixels by their centres:
// edges 2.3 and 5.6 give [2, 6), whose centres run from 2.5 to 5.5.
int Edge(float v) { return static_cast<int>(std::lround(std::clamp(v, -kLimit, kLimit))); }

void Add(std::vector<SpanRaster::Span>& row, float left, float right) {
    const int x0 = Edge(left), x1 = Edge(right);
    if (x1 > x0) row.push_back({x0, x1});
}

// Rows whose centres lie inside [y0, y1).
void Rows(float y0, float y1, int& first, int& last) {
    // Taking off a half before ceil gives the first row whose centre is not above the edge: 2.5 to
    // 5.5 gives rows 2, 3 and 4, as row 5 has its centre on the open end.
    first = Edge(std::ceil(std::clamp(y0, -kLimit, kLimit) - 0.5f));
    last = Edge(std::ceil(std::clamp(y1, -kLimit, kLimit) - 0.5f));
}

template <typename RowFn>
SpanRaster::Coverage Sweep(const Rect& area, RowFn fill) {
    SpanRaster::Coverage coverage;
    int first = 0, last = 0;
    Rows(area.y, area.YMax(), first, last);
    coverage.top = first;
    if (last > first) coverage.rows.resize(static_cast<std::size_t>(last - first));
    for (int y = first; y < last; ++y) fill(static_cast<float>(y) + 0.5f, coverage.rows[static_cast<std::size_t>(y - first)]);
    return coverage;
}

// How far a row's ends move in at the rounded corners: with radius 5 and a row 3 above the
// corner's centre, 5 - sqrt(25 - 9) = 1.
float RoundInset(float centre, float top, float bottom, float radius) {
    float d = 0.0f;
    if (centre < top + radius) d = top + radius - centre;
    else if (centre > bottom - radius) d = centre - (bottom - radius);
    else return 0.0f;
    return radius - std::sqrt(std::max(0.0f, radius * radius - d * d));
}

}  // namespace

bool SpanRaster::Coverage::Covers(int x, int y) const {
    if (y < top || y >= top + static_cast<int>(rows.size())) return false;
    for (const Span& span : rows[static_cast<std::size_t>(y - top)]) {
        if (x >= span.x0 && x < span.x1) return true;
    }
    return false;
}

SpanRaster::Coverage SpanRaster::Cover(const ShapePart& part, const Rect& area) {
    if (area.width <= 0.0f || area.height <= 0.0f) return {};
    switch (part.form) {
        case ShapePart::Form::Box:
            return Sweep(area, [&](float, std::vector<Span>& row) { Add(row, area.x, area.XMax()); });
        case ShapePart::Form::RoundBox: {
            const float radius = part.roundness * std::min(area.width, area.height);
            return Sweep(area, [&](float y, std::vector<Span>& row) {
                const float inset = RoundInset(y, area.y, area.YMax(), radius);
                Add(row, area.x + inset, area.XMax() - inset);
            });
        }
        case ShapePart::Form::Ellipse: {
            const Vector2 centre = area.Center();
            const float rx = area.width * 0.5f, ry = area.height * 0.5f;
            return Sweep(area, [&](float y, std::vector<Span>& row) {
                const float dy = (y - centre.y) / ry;
                const float half = rx * std::sqrt(std::max(0.0f, 1.0f - dy * dy));
                Add(row, centre.x - half, centre.x + half);
            });
        }
        case ShapePart::Form::Polygon: {
            std::vector<Vector2> corners;
            corners.reserve(part.points.size());
            // The start values are reversed, so without points the height is negative and Sweep
            // makes no rows.
            float top = kLimit, bottom = -kLimit;
            for (const Vector2& p : part.points) {
                corners.push_back({area.x + p.x * area.width, area.y + p.y * area.height});
                top = std::min(top, corners.back().y);
                bottom = std::max(bottom, corners.back().y);
            }
            std::vector<float> crossings;
            return Sweep({area.x, top, area.width, bottom - top}, [&](float y, std::vector<Span>& row) {
                crossings.clear();
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const Vector2& a = corners[i];
                    const Vector2& b = corners[(i + 1) % corners.size()];
                    // An edge counts when just one end is at or above y. That skips level edges,
                    // which would divide by zero, and keeps the number of crossings even for the
                    // pairing below.
                    if ((a.y <= y) == (b.y <= y)) continue;
                    crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
                }
                std::sort(crossings.begin(), crossings.end());
                for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) Add(row, crossings[i], crossings[i + 1]);
            });
        }
    }
    return {};
}

// Needs other sorted left to right and appends to out without clearing it. For span [0, 10) and
// runs [2, 4) and [6, 12) it adds [0, 2) and [4, 6), then stops because from has passed the end.
void SpanRaster::Uncovered(const Span& span, const std::vector<Span>& other, std::vector<Span>& out) {
    int from = span.x0;
    for (const Span& cover : other) {
        if (cover.x1 <= from) continue;
        if (cover.x0 >= span.x1) break;
        if (cover.x0 > from) out.push_back({from, cover.x0});
        from = std::max(from, cover.x1);
        if (from >= span.x1) return;
    }
    if (from < span.x1) out.push_back({from, span.x1});
}

}  // namespace engine
