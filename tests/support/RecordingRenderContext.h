#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A render target for tests: it keeps every draw call, with the clip in force when it was made.
class RecordingRenderContext : public RenderContext {
public:
    enum class Kind { Fill, Picture, Text, PushClip, PopClip };
    struct Call {
        Kind kind = Kind::Fill;
        Rect area;
        Color color;
        std::string name;  // picture, shape or text name
        PictureKind pictureKind = PictureKind::Plain;
        bool shape = false;  // a shape, recorded as a picture with its tint and paint
        Paint paint;
        float fill = 1.0f;
        int fontSize = 0;
        TextAlign align = TextAlign::Center;
        std::optional<Rect> clip;
    };

    RecordingRenderContext(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void FillRect(const Rect& area, const Color& color) override;
    void DrawPicture(const std::string& pictureName, const Rect& area, const Color& tint, float fill,
                     PictureKind kind) override;
    void DrawShape(const std::string& name, const Shape& shape, const Rect& area, const Paint& paint,
                   const Color& tint) override;
    void DrawText(const std::string& text, const Rect& area, const Color& color, int fontSize,
                  TextAlign align) override;
    void PushClip(const Rect& area) override;
    void PopClip() override;

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(Kind kind) const;
    // The first picture or text call with this name, or none.
    const Call* Find(const std::string& name) const;
    // Names of the picture and text calls, in drawing order.
    std::vector<std::string> DrawnNames() const;
    void Clear();
    int ClipDepth() const { return static_cast<int>(clips_.size()); }

private:
    void Record(Call call);
    int width_;
    int height_;
    std::vector<Call> calls_;
    std::vector<Rect> clips_;
};

}  // namespace engine
