/*
 * Turns a window dump into an RGBA texture. ReadXwd loads the whole file, decodes the header
 * fields, checks the format and the sizes against the bytes it really got, then maps each pixel
 * through the header's colour masks. The pixel loop indexes the buffer with no checks of its own,
 * so it relies on those made before it.
 */
#include "tests/e2e/XwdPicture.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace vestique_test {

namespace {

// The dump's header: 25 big-endian 32-bit fields, the window's name up to headerSize, then the
// colour map of ncolors 12-byte entries, then the rows.
enum Field {
    kHeaderSize = 0, kPixmapFormat = 2, kWidth = 4, kHeight = 5, kByteOrder = 7, kBitsPerPixel = 11,
    kBytesPerLine = 12, kVisualClass = 13, kRedMask = 14, kGreenMask = 15, kBlueMask = 16, kColours = 19,
    kFieldCount = 25
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr std::size_t kColourEntry = 12;

// Each byte is widened before its shift: left as a promoted int, a first byte of 0x80 or more
// would be shifted into the sign bit.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// With mask 0xFF00, pixel 0x123456 gives 0x3400, shifted by 8 to 0x34. An empty mask returns
// early, since its 32 trailing zeros would make the shift undefined.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

std::optional<engine::Texture2D> ReadXwd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened reads as no bytes and ends here too.
    if (bytes.size() < kFieldCount * 4) return std::nullopt;
    std::array<std::uint32_t, kFieldCount> header{};
    for (std::size_t i = 0; i < header.size(); ++i) header[i] = BigEndian(&bytes[i * 4]);
    const bool trueColour = header[kVisualClass] == kTrueColor || header[kVisualClass] == kDirectColor;
    if (header[kPixmapFormat] != kZPixmap || header[kBitsPerPixel] != 32 || !trueColour) return std::nullopt;
    const std::size_t width = header[kWidth];
    const std::size_t height = header[kHeight];
    const std::size_t pitch = header[kBytesPerLine];
    const std::size_t start = std::size_t{header[kHeaderSize]} + std::size_t{header[kColours]} * kColourEntry;
    // Rows may be padded, so the pitch can exceed width * 4 but never fall below it.
    if (width == 0 || height == 0 || pitch < width * 4 || bytes.size() < start + pitch * height) return std::nullopt;

    engine::Texture2D picture(static_cast<int>(width), static_cast<int>(height));
    std::vector<std::uint8_t>& rgba = picture.MutableRgba();
    // This order concerns the pixels only; the header was read big-endian either way.
    const bool leastFirst = header[kByteOrder] == 0;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &bytes[start + y * pitch + x * 4];
            const std::uint32_t pixel = leastFirst ? (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                                      std::uint32_t{p[1]} << 8 | p[0])
                                                   : BigEndian(p);
            // The texture's rows are packed without padding, unlike the dump's, which step by
            // pitch.
            std::uint8_t* out = &rgba[(y * width + x) * 4];
            out[0] = Channel(pixel, header[kRedMask]);
            out[1] = Channel(pixel, header[kGreenMask]);
            out[2] = Channel(pixel, header[kBlueMask]);
            out[3] = 255;
        }
    }
    return picture;
}

}  // namespace vestique_test
