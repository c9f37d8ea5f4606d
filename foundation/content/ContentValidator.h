#pragma once

#include <string>
#include <vector>

#include "foundation/content/ContentSet.h"

// Checks what the game expects of its authored content; each problem is logged as an error.
class ContentValidator {
public:
    static constexpr std::size_t BotNameCount = 37;

    static std::vector<std::string> Validate(const ContentSet& content);

private:
    static void CheckWardrobe(const ContentSet& content, std::vector<std::string>& problems);
    static void CheckCities(const ContentSet& content, std::vector<std::string>& problems);
    static void CheckRanks(const ContentSet& content, std::vector<std::string>& problems);
    static void CheckThemes(const ContentSet& content, std::vector<std::string>& problems);
    static void CheckSuits(const ContentSet& content, std::vector<std::string>& problems);
};
