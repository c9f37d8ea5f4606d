/*
 * Turns a file URL into a local path and reads that file whole into a response. PathOf checks the
 * prefix and host, cuts off query and fragment, then decodes the escapes. Read refuses what is not
 * a regular file or is too large before it opens anything, and reports these cases as failed
 * responses.
 */
#include "engine/net/FileUrlReader.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%4" ends too early and fails, while "%41" becomes 4 * 16 + 1
        // = 65, 'A'.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const char decoded = static_cast<char>(high * 16 + low);
        // A zero byte would end the path early in system calls that take C strings.
        if (decoded == '\0') return std::nullopt;
        out += decoded;
        i += 2;
    }
    return out;
}

}  // namespace

std::optional<std::filesystem::path> FileUrlReader::PathOf(const std::string& url) {
    constexpr std::string_view kPrefix = "file://";
    if (url.size() < kPrefix.size()) return std::nullopt;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kPrefix[i]) return std::nullopt;
    }
    const std::string_view rest = std::string_view(url).substr(kPrefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    std::string_view path = rest.substr(slash);
    path = path.substr(0, path.find_first_of("?#"));
    auto decoded = PercentDecoded(path);
    if (!decoded) return std::nullopt;
    return std::filesystem::path(*decoded);
}

WebResponse FileUrlReader::Read(const std::string& url) {
    const auto path = PathOf(url);
    if (!path) return WebResponse::Failure("Malformed file URL: " + url);
    std::error_code ec;
    // The error_code form returns false for a missing file instead of throwing; directories are
    // refused here too.
    if (!std::filesystem::is_regular_file(*path, ec)) return WebResponse::Failure("Cannot read file: " + path->string());
    if (std::filesystem::file_size(*path, ec) > kMaxBytes) return WebResponse::Failure("File too large: " + path->string());
    std::ifstream in(*path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return WebResponse::Failure("Cannot read file: " + path->string());
    return WebResponse::Success(std::move(text));
}

}  // namespace engine
