/*
 * Runs RichText::Strip over a table of texts: complete tags vanish, while lone angle brackets, an
 * unclosed tag and an empty text come back unchanged.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTextTest, StripsTagsAndKeepsEverythingElse) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<color=#FFD700>1,000</color> coins", "1,000 coins"},
        {"<sprite name=coin> 50", " 50"},
        {"<b>Win</b> <size=40>2</size>", "Win 2"},
        {"a < b and c > d", "a < b and c > d"},
        {"<3 you", "<3 you"},
        {"open <color=red", "open <color=red"},
        {"<<b>x>", "<x>"},
        {"", ""},
    };
    // In the nested case the inner b tag goes and the brackets around x stay, though together they
    // now look like a tag themselves.
    for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace engine
