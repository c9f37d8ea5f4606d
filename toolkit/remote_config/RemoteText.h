#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NqToolKit {

// Numbers and flags as remote texts, read and written the same way on every device whatever its
// number format.
class RemoteText {
public:
    // Optional blanks around an optional sign and digits.
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    // A finite decimal number with a point, optionally with an exponent.
    static std::optional<double> ParseDouble(std::string_view text);
    // "True" or "False" in any case.
    static std::optional<bool> ParseBool(std::string_view text);

    // The float as the double its shortest text names, so 0.1f registers as "0.1" and 5 as "5".
    static double FloatAsDouble(float value);
};

}  // namespace NqToolKit
