#pragma once

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A rich-text label. The text is kept as given, tags and inline sprites included; it is drawn
// without its tags.
class Label : public Graphic {
public:
    int fontSize = 36;
    TextAlign alignment = TextAlign::Center;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    std::string PlainText() const;

    void Draw(UiDrawContext& context) const override;

private:
    std::string text_;
};

}  // namespace engine
