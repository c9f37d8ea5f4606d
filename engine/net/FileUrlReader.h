#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// Answers file:// requests from the local disk.
class FileUrlReader {
public:
    static constexpr std::size_t kMaxBytes = 32u << 20;

    static WebResponse Read(const std::string& url);
    // The local path of file:///path or file://localhost/path (percent escapes decoded), or none.
    static std::optional<std::filesystem::path> PathOf(const std::string& url);
};

}  // namespace engine
