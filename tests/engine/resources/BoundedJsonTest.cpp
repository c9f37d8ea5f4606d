/*
 * Checks that JSON nested beyond a fixed depth is refused, that accepted text gives the same
 * values as nlohmann's own parser, and that resource loading turns away what is not a regular,
 * well-formed file. The parser reports failure through a discarded value and an error text;
 * resource loading gives an empty result and a log line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Arrays(2) is "[[]]": the innermost array is empty, so the number is exactly the nesting depth.
std::string Arrays(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Pins the limit from both sides. An enclosing object counts as a level like an array does, so
// inside {"a": ...} only MAX_DEPTH - 1 arrays still fit.
TEST(BoundedJsonTest, RefusesOnlyWhatIsNestedTooDeep) {
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {Arrays(BoundedJson::MAX_DEPTH), true},
        {"{\"a\":" + Arrays(BoundedJson::MAX_DEPTH - 1) + "}", true},
        {Arrays(BoundedJson::MAX_DEPTH + 1), false},
        {"{\"a\":" + Arrays(BoundedJson::MAX_DEPTH) + "}", false},
        {Arrays(500000), false},
        {"{ not json", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = BoundedJson::Parse(c.text, &error);
        EXPECT_EQ(!parsed.is_discarded(), c.parses) << c.text.substr(0, 80);
        // The error text is filled exactly when parsing fails, so callers may test either one.
        // ParseOrdered has to agree on every case.
        EXPECT_EQ(error.empty(), c.parses) << error;
        EXPECT_EQ(BoundedJson::ParseOrdered(c.text).is_discarded(), !c.parses);
    }
    std::string error;
    BoundedJson::Parse(Arrays(100000), &error);
    // Fixes the limit named in the message at 64 levels; changing MAX_DEPTH means changing this
    // text too.
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

// The bounded parser builds what the library's own parser builds, for both kinds of object.
TEST(BoundedJsonTest, BuildsTheSameValuesAsTheLibrary) {
    // Two thousand elements only four levels deep: the bound is on depth, not on the size of the
    // document or the number of containers in it.
    std::string objects = "[";
    for (int i = 0; i < 2000; ++i) objects += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"w":[1,{"x":null}]})";
    objects += "]";
    // The value of u is the largest 64-bit unsigned integer, which would lose digits if it were
    // read as a double.
    const std::string texts[] = {
        objects,
        R"({"z":1,"a":[true,false,null],"m":{"s":"\u00e9\n","f":-1.5e3,"u":18446744073709551615,"i":-9}})",
        "[]", "{}", "0", "\"text\"", " [ 1 , [ 2 ] ] ",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(BoundedJson::Parse(text), nlohmann::json::parse(text)) << text.substr(0, 60);
        EXPECT_EQ(BoundedJson::ParseOrdered(text), nlohmann::ordered_json::parse(text)) << text.substr(0, 60);
        std::istringstream in(text);
        EXPECT_EQ(BoundedJson::Parse(in), nlohmann::json::parse(text));
    }
    // The ordered kind keeps the order of the text, so z stays first; the default kind sorts its
    // keys and would begin with a.
    EXPECT_EQ(BoundedJson::ParseOrdered(texts[1]).begin().key(), "z");
    // Text after the value, a trailing comma, empty input and a missing colon are each refused.
    for (const char* bad : {"[1] 2", "[1,]", "", "{\"a\" 1}"}) EXPECT_TRUE(BoundedJson::Parse(bad).is_discarded()) << bad;
}

// Reading /proc/self/mem from its start fails with an I/O error, which the file buffer throws.
TEST(BoundedJsonTest, AStreamThatFailsToReadIsReportedNotThrown) {
    std::ifstream in("/proc/self/mem", std::ios::binary);
    if (!in) GTEST_SKIP() << "no /proc here";
    std::string error;
    EXPECT_TRUE(BoundedJson::Parse(in, &error).is_discarded());
    EXPECT_FALSE(error.empty());
}

// Points resource loading at a temporary folder, so the tests decide exactly which files exist.
class ResourcesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataRoot(temp_.Path());
    }
    vestique_test::TempFolder temp_;
};

// Only a regular file is an asset: a folder is refused, and a pipe is refused without being opened
// (opening it would wait for a writer forever).
TEST_F(ResourcesFileTest, OnlyRegularWellFormedFilesLoad) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything loads it.
    std::ofstream(temp_ / "Good.json") << R"({"a": 1})";
    std::ofstream(temp_ / "Deep.json") << Arrays(300000);
    std::filesystem::create_directories(temp_ / "Folder.json");
    ASSERT_EQ(mkfifo((temp_ / "Pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Folder", "is not a regular file"},
        {"Pipe", "is not a regular file"},
        {"Deep", "nested deeper than"},
        {"Missing", "Resource not found: Missing"},
    };
    for (const auto& c : cases) {
        // Folder and Pipe expect the same message, so the log must be emptied or the first could
        // vouch for the second.
        Log::ClearCaptured();
        EXPECT_FALSE(Resources::Load(c.path)) << c.path;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.path;
    }
    // Resources are named without their extension: Good finds Good.json.
    EXPECT_EQ(Resources::Load("Good")->at("a"), 1);
}

}  // namespace
}  // namespace engine
