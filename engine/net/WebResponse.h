#pragma once

#include <string>

namespace engine {

// The end of one web request. ok: an answer arrived and it is not an error status.
struct WebResponse {
    // What a request that cannot reach its host ends with.
    static constexpr const char* kUnknownHost = "Cannot resolve destination host";
    static constexpr const char* kAborted = "Transfer aborted";

    long status = 0;
    std::string text;
    std::string error;
    bool ok = false;

    static WebResponse Success(std::string text, long status = 200) { return {status, std::move(text), {}, true}; }
    static WebResponse Failure(std::string error, long status = 0) { return {status, {}, std::move(error), false}; }
};

}  // namespace engine
