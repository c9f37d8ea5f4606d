#include "engine/render/PictureWords.h"

#include <cctype>

namespace engine {
namespace {

enum class Sort { Upper, Lower, Digit, Other };

Sort SortOf(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isupper(u)) return Sort::Upper;
    if (std::islower(u) || u >= 0x80) return Sort::Lower;
    if (std::isdigit(u)) return Sort::Digit;
    return Sort::Other;
}

// A new word starts at a lower-to-upper change, between letters and digits, and at the last capital of
// a run of capitals followed by a small letter ("UIButton": "UI Button").
bool Breaks(std::string_view text, std::size_t i) {
    const Sort before = SortOf(text[i - 1]), here = SortOf(text[i]);
    if (before == Sort::Lower && here == Sort::Upper) return true;
    if ((before == Sort::Digit) != (here == Sort::Digit)) return true;
    return before == Sort::Upper && here == Sort::Upper && i + 1 < text.size() && SortOf(text[i + 1]) == Sort::Lower;
}

}  // namespace

std::vector<std::string> PictureWords::Of(std::string_view pictureName) {
    const auto slash = pictureName.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? pictureName : pictureName.substr(slash + 1);
    if (last.empty()) last = pictureName;
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (SortOf(last[i]) == Sort::Other) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        if (!word.empty() && Breaks(last, i)) {
            words.push_back(std::move(word));
            word.clear();
        }
        word += last[i];
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace engine
