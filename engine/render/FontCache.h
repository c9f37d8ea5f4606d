#pragma once

#include <map>
#include <string>

#include "engine/render/TextCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opened fonts by pixel size, and the texts drawn with them. Without the font file text is not drawn,
// and that is logged once.
class FontCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FontCache(std::string path = kDefaultFont);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // None when the font cannot be opened.
    TTF_Font* Get(int pixelSize);
    TextCache& Texts() { return texts_; }

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    bool ready_ = false;
    bool failed_ = false;
    TextCache texts_;
};

}  // namespace engine
