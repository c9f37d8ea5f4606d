#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

// Downloads one text file (the external ad order).
class FileLoader {
public:
    FileLoader();

    // A routine that sends a GET to the address and resumes when it has answered. On a failure the
    // result stays none and, with debug, a warning is written.
    engine::Routine LoadFile(std::string url, bool debug);
    const std::optional<std::string>& GetResult() const { return result; }

    // The address as it may appear in a log line: without user information and query.
    static std::string Redacted(const std::string& url);

    std::optional<std::string> result;

private:
    struct Answer {
        bool done = false;
        bool ok = false;
        std::string text;
    };
    std::shared_ptr<Answer> answer_;
};
