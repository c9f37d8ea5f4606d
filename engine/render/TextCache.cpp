/*
 * Owns the surfaces put into it and frees them on replacement, on eviction and at destruction. A
 * hit or a Put stamps the entry with the next clock value, and DropOldest picks by those stamps. A
 * pointer from Find is only borrowed: a later Put may free it.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.surface);
}

bool TextCache::Find(const Key& key, SDL_Surface*& surface) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    it->second.lastUse = ++clock_;
    surface = it->second.surface;
    return true;
}

void TextCache::Put(Key key, SDL_Surface* surface) {
    if (entries_.size() >= kCapacity) DropOldest();
    auto [it, added] = entries_.try_emplace(std::move(key));
    if (!added) SDL_FreeSurface(it->second.surface);
    it->second = {surface, ++clock_};
}

void TextCache::DropOldest() {
    // Half at a time, so the scan is paid once per many texts.
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) uses.push_back(entry.lastUse);
    auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    // Stamps are distinct, so 512 entries lose exactly the 256 below the middle one. The list must
    // not be empty here; Put calls this only when the cache is full.
    const std::uint64_t cut = *middle;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse < cut) {
            SDL_FreeSurface(it->second.surface);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
