#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What is handed to the share sheet: one file, a subject and a text.
struct ShareIntent {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

}  // namespace platform
