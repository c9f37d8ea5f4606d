/*
 * Lays out JSON in a single pass that tracks the nesting level and whether the current character
 * is inside a string. It does not check the syntax, and blanks or line breaks already in the input
 * are copied along with the rest.
 */
#include "ads/samples/CPrettyJSON.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace NqToolKit {

namespace {

// Only the indent is capped, not the level: at level 70 a line gets 64 indents, and the closers
// still count back down correctly.
void NewLine(std::string& out, int level) {
    out += '\n';
    for (int i = 0; i < std::min(level, CPrettyJSON::MAX_INDENT_LEVELS); ++i) out += CPrettyJSON::INDENT_STRING;
}

}  // namespace

std::string CPrettyJSON::FormatJson(std::string_view str) {
    std::string out;
    out.reserve(std::min(str.size() * 2, MAX_OUTPUT_LENGTH));
    int level = 0;
    bool quoted = false;
    // Backslashes right before the current character: an odd run escapes a quote.
    std::size_t backslashes = 0;
    for (const char ch : str) {
        if (out.size() > MAX_OUTPUT_LENGTH) {
            engine::Log::Error("[CPrettyJSON] Text of " + std::to_string(str.size()) +
                               " characters left as it is: laid out it would pass " +
                               std::to_string(MAX_OUTPUT_LENGTH) + " characters");
            return std::string(str);
        }
        out += ch;
        // A quote after one backslash is part of the string, while a quote after two ends it,
        // because the two are an escaped backslash.
        if (ch == '"' && backslashes % 2 == 0) quoted = !quoted;
        backslashes = ch == '\\' ? backslashes + 1 : 0;
        if (quoted) continue;
        switch (ch) {
            case '{':
            case '[': NewLine(out, ++level); break;
            case '}':
            case ']':
                // The closer was already appended above, so it is taken off and put back after the
                // line break.
                out.pop_back();
                // A closer without its opener stays at the left edge.
                level = std::max(level - 1, 0);
                NewLine(out, level);
                out += ch;
                break;
            case ',': NewLine(out, level); break;
            case ':': out += ' '; break;
            default: break;
        }
    }
    return out;
}

}  // namespace NqToolKit
