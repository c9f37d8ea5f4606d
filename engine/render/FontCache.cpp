/*
 * Starts the font library, opens each pixel size on its first request and keeps it open until the
 * cache is destroyed.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

FontCache::FontCache(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
        failed_ = true;
        return;
    }
    ready_ = true;
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    // Each cache holds one start of the font library.
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize) {
    if (failed_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) {
        Log::Warning("Text is not drawn: font not found: " + path_);
        // One failed open turns off text at each size, even those already open, since Get tests
        // failed_ first.
        failed_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

}  // namespace engine
