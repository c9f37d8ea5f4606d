#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Surface;

namespace engine {

// Drawn texts kept from frame to frame, by text, size, colour, wrap width and alignment, so a label that
// does not change is shaped once. The least recently used go when the cache is full.
class TextCache {
public:
    struct Key {
        std::string text;
        int fontSize = 0;
        std::uint32_t ink = 0;
        int wrap = 0;
        int align = 0;
        int fitHeight = 0;  // a name fitted into a box this high, or 0 for a label
        auto operator<=>(const Key&) const = default;
    };
    static constexpr std::size_t kCapacity = 512;

    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // None when not cached; a cached empty result (text that could not be drawn) is found as found.
    bool Find(const Key& key, SDL_Surface*& surface);
    // Takes the surface (may be none).
    void Put(Key key, SDL_Surface* surface);
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        std::uint64_t lastUse = 0;
    };
    void DropOldest();

    std::map<Key, Entry> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace engine
