/*
 * Draws a label by stripping the tags at each draw and converting rectangle, colour and font size
 * through the draw context; without a rectangle or text it draws nothing.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RectTransform.h"
#include "engine/render/RichText.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

std::string Label::PlainText() const { return RichText::Strip(text_); }

void Label::Draw(UiDrawContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect || text_.empty()) return;
    context.Target().DrawText(PlainText(), context.ToTarget(*rect), context.Tinted(color),
                              context.FontPixels(*rect, fontSize), alignment);
}

}  // namespace engine
