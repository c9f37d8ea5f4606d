/*
 * Turns rich-text markup into terminal escape codes, or strips it. Coloured walks the text once
 * and asks RichText::TagEnd at each position whether a tag starts there; tags go to a Painter,
 * which appends the matching code, and other characters are copied. ColourCode resolves colour
 * values, first by name and then as hex. The Painter remembers the open colours between tags, so
 * each text needs its own, closed by End.
 */
#include "engine/log/TerminalText.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/render/RichText.h"

namespace engine {

namespace {

constexpr const char* kReset = "\x1b[0m";

struct Named {
    const char* name;
    const char* code;
};
constexpr std::array<Named, 10> kNamed{{{"black", "30"},
                                         {"red", "31"},
                                         {"green", "32"},
                                         {"yellow", "33"},
                                         {"blue", "34"},
                                         {"magenta", "35"},
                                         {"cyan", "36"},
                                         {"white", "37"},
                                         {"grey", "90"},
                                         {"orange", "38;5;208"}}};

// The digit's value, or -1 for anything else. The casts matter because the ctype functions are
// undefined for negative char values.
int Hex(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The SGR colour of "#RGB", "#RRGGBB" or "#RRGGBBAA", or empty.
std::string HexColour(std::string_view value) {
    if (value.empty() || value.front() != '#') return {};
    value.remove_prefix(1);
    for (const char c : value) {
        if (Hex(c) < 0) return {};
    }
    int rgb[3];
    if (value.size() == 3) {
        // Times 17 repeats the digit: F gives 255 and 8 gives 136, the same as FF and 88.
        for (int i = 0; i < 3; ++i) rgb[i] = Hex(value[i]) * 17;
    } else if (value.size() == 6 || value.size() == 8) {
        // Alpha digits were checked as hex above but are not used: "#FF8000CC" gives 255, 128, 0.
        for (int i = 0; i < 3; ++i) rgb[i] = Hex(value[2 * i]) * 16 + Hex(value[2 * i + 1]);
    } else {
        return {};
    }
    // The longest code, "38;2;255;255;255", takes 16 characters and the terminator.
    char code[24];
    std::snprintf(code, sizeof code, "38;2;%d;%d;%d", rgb[0], rgb[1], rgb[2]);
    return code;
}

std::string ColourCode(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const Named& named : kNamed) {
        if (value == named.name) return named.code;
    }
    return HexColour(value);
}

std::string Sgr(const std::string& code) { return "\x1b[" + code + "m"; }

// Turns tags into escape codes; colours nest, so closing one brings back the one outside it.
class Painter {
public:
    void Tag(std::string_view tag, std::string& out) {
        if (tag.starts_with("color=")) {
            // An unknown colour is pushed too, as an empty string, so that its closing tag removes
            // its own entry and not the outer colour.
            colours_.push_back(ColourCode(tag.substr(6)));
            Apply(out);
        } else if (tag == "/color") {
            if (!colours_.empty()) colours_.pop_back();
            Apply(out);
        } else if (tag == "b") {
            out += "\x1b[1m";
            styled_ = true;
        } else if (tag == "/b") {
            out += "\x1b[22m";
        } else if (tag == "i") {
            out += "\x1b[3m";
            styled_ = true;
        } else if (tag == "/i") {
            out += "\x1b[23m";
        }
    }
    void End(std::string& out) const {
        // Keeps the styling from running into later output; text in which no code was written gets
        // no reset.
        if (styled_) out += kReset;
    }

private:
    void Apply(std::string& out) {
        styled_ = true;
        // The innermost known colour wins, so an unknown one inside red stays red. With none left,
        // 39 restores the default text colour and leaves bold and italic on, which a full reset
        // would end.
        for (auto it = colours_.rbegin(); it != colours_.rend(); ++it) {
            if (!it->empty()) {
                out += Sgr(*it);
                return;
            }
        }
        out += "\x1b[39m";
    }
    std::vector<std::string> colours_;
    bool styled_ = false;
};

}  // namespace

std::string TerminalText::Coloured(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    Painter painter;
    std::size_t i = 0;
    while (i < text.size()) {
        // Zero means no tag starts here. Otherwise end is just past the closing bracket: for "<b>"
        // at 0 it is 3, and substr(1, 1) passes "b".
        if (const std::size_t end = RichText::TagEnd(text, i)) {
            painter.Tag(text.substr(i + 1, end - i - 2), out);
            i = end;
            continue;
        }
        out.push_back(text[i++]);
    }
    painter.End(out);
    return out;
}

std::string TerminalText::Plain(std::string_view text) { return RichText::Strip(text); }

}  // namespace engine
