#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace NqToolKit {

// The MD5 digest of a byte string.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(const std::vector<std::uint8_t>& bytes);

private:
    static void Block(std::array<std::uint32_t, 4>& state, const std::uint8_t* block);
};

}  // namespace NqToolKit
