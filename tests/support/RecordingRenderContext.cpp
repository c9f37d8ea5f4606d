/*
 * Turns drawing calls into a list that tests can query. The drawing methods build a Call and pass
 * it to Record, which stamps it with the innermost clip before storing it. PushClip and PopClip
 * keep the clip stack that Record reads, and the query methods scan the stored calls in drawing
 * order.
 */
#include "tests/support/RecordingRenderContext.h"

#include <algorithm>

namespace engine {

namespace {
// Intersects two rectangles. An outer span of 0 to 100 and an inner one of 80 to 130 give x 80 and
// width 20; without overlap the size is clamped to 0 instead of going negative.
Rect Narrowed(const Rect& outer, const Rect& inner) {
    const float x = std::max(outer.x, inner.x);
    const float y = std::max(outer.y, inner.y);
    return {x, y, std::max(0.0f, std::min(outer.XMax(), inner.XMax()) - x),
            std::max(0.0f, std::min(outer.YMax(), inner.YMax()) - y)};
}
RecordingRenderContext::Call MakeCall(RecordingRenderContext::Kind kind, const Rect& area = {},
                                      const Color& color = {}, std::string name = {}) {
    RecordingRenderContext::Call call;
    call.kind = kind;
    call.area = area;
    call.color = color;
    call.name = std::move(name);
    return call;
}
}  // namespace

void RecordingRenderContext::Record(Call call) {
    if (!clips_.empty()) call.clip = clips_.back();
    calls_.push_back(std::move(call));
}

void RecordingRenderContext::FillRect(const Rect& area, const Color& color) { Record(MakeCall(Kind::Fill, area, color)); }

void RecordingRenderContext::DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint,
                                         float fill, PictureKind kind) {
    Call call = MakeCall(Kind::Picture, area, tint, pictureName);
    call.fill = fill;
    call.pictureKind = kind;
    Record(std::move(call));
}

void RecordingRenderContext::DrawShape(const std::string& name, const Shape& /*shape*/, const Rect& area,
                                       const Paint& paint, const Color& tint) {
    // Using the Picture kind lets Find and DrawnNames see shapes too; the shape flag tells them
    // apart.
    Call call = MakeCall(Kind::Picture, area, tint, name);
    call.shape = true;
    call.paint = paint;
    Record(std::move(call));
}

void RecordingRenderContext::DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                                      TextAlign align) {
    Call call = MakeCall(Kind::Text, area, color, text);
    call.fontSize = fontSize;
    call.align = align;
    Record(std::move(call));
}

void RecordingRenderContext::PushClip(const Rect& area) {
    // Recorded before the push, so this call carries the enclosing clip and the area as requested,
    // not narrowed.
    Record(MakeCall(Kind::PushClip, area));
    clips_.push_back(clips_.empty() ? area : Narrowed(clips_.back(), area));
}

void RecordingRenderContext::PopClip() {
    // Recorded before the pop, so it still carries the clip that is ending.
    Record(MakeCall(Kind::PopClip));
    if (!clips_.empty()) clips_.pop_back();
}

std::vector<RecordingRenderContext::Call> RecordingRenderContext::CallsOf(Kind kind) const {
    std::vector<Call> found;
    for (const Call& c : calls_) {
        if (c.kind == kind) found.push_back(c);
    }
    return found;
}

// The pointer refers into calls_, so a later drawing call or Clear can invalidate it.
const RecordingRenderContext::Call* RecordingRenderContext::Find(const std::string& name) const {
    for (const Call& c : calls_) {
        if ((c.kind == Kind::Picture || c.kind == Kind::Text) && c.name == name) return &c;
    }
    return nullptr;
}

std::vector<std::string> RecordingRenderContext::DrawnNames() const {
    std::vector<std::string> names;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Picture || c.kind == Kind::Text) names.push_back(c.name);
    }
    return names;
}

void RecordingRenderContext::Clear() {
    calls_.clear();
    clips_.clear();
}

}  // namespace engine
