/*
 * Draws the controls that active GUI components recorded in their last pass. Render walks the
 * components, brings each control's area from screen pixels to target pixels, and hands it to the
 * button or label helper. The pass only reads the recorded controls, so it keeps nothing from one
 * frame to the next.
 */
#include "engine/ui/ImmediateGuiPass.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/GuiBehaviour.h"

namespace engine {

namespace {

constexpr Color kButtonFill{0.16f, 0.16f, 0.2f, 0.9f};
constexpr Color kButtonEdge{0.85f, 0.85f, 0.9f, 1.0f};
constexpr Color kLabelBand{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kEdge = 1.0f;
constexpr float kButtonFontShare = 0.3f;
constexpr float kLabelFontPixels = 16;

Rect Scaled(const Rect& area, float sx, float sy) {
    return {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
}

void DrawButton(RenderContext& context, const Rect& area, const std::string& text) {
    context.FillRect(area, kButtonEdge);
    // The order matters: the opaque edge box goes down first and the inset fill leaves a one-pixel
    // rim of it showing.
    context.FillRect({area.x + kEdge, area.y + kEdge, area.width - 2 * kEdge, area.height - 2 * kEdge}, kButtonFill);
    // A box 60 pixels high gets font size 18; one 20 high would get 6 and is raised to 8.
    const int font = std::max(8, static_cast<int>(area.height * kButtonFontShare));
    context.DrawText(text, area, kInk, font);
}

void DrawLabel(RenderContext& context, const Rect& area, const std::string& text, float sy) {
    context.FillRect(area, kLabelBand);
    context.DrawText(text, area, kInk, std::max(8, static_cast<int>(kLabelFontPixels * sy)), TextAlign::Left);
}

}  // namespace

void ImmediateGuiPass::Render(RenderContext& context) {
    // A 540-pixel target for a 1080-pixel screen gives 0.5, so x 100 lands at 50. The max keeps a
    // zero screen size from dividing by zero.
    const float sx = static_cast<float>(context.Width()) / static_cast<float>(std::max(1, Screen::Width()));
    const float sy = static_cast<float>(context.Height()) / static_cast<float>(std::max(1, Screen::Height()));
    for (const GuiBehaviour* gui : engine_->FindAll<GuiBehaviour>()) {
        if (!gui->IsActiveAndEnabled()) continue;
        for (const ImmediateGui::Control& control : gui->LastPass().Controls()) {
            const Rect area = Scaled(control.area, sx, sy);
            if (control.kind == ImmediateGui::Control::Kind::Button) {
                DrawButton(context, area, control.text);
            } else {
                DrawLabel(context, area, control.text, sy);
            }
        }
    }
}

}  // namespace engine
