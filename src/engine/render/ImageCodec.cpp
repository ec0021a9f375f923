/*
 * Reads the claimed size of a PNG or JPG straight from the header bytes, without decoding any
 * pixels. ReadSize picks the format by the first bytes and passes on what follows them; a header
 * cut short gives nothing.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <limits>

// Only the file headers are read here; the coding itself is the host's (SdlImageCodec.cpp).
namespace Engine::ImageCodec {
namespace {

// The length is given because the zero bytes inside would otherwise end the string.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpgStart = "\xFF\xD8";

int BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The bytes 01 02 give 258. The cast keeps bytes from 0x80 up from being sign-extended where
    // char is signed.
    for (const char byte : bytes) value = value << 8U | static_cast<std::uint8_t>(byte);
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

std::optional<Size> ReadPngSize(std::string_view header) {
    if (header.size() < 8) return std::nullopt;
    return Size{BigEndian(header.substr(0, 4)), BigEndian(header.substr(4, 4))};
}

bool StartsJpgFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Anything else could make the decoder find another frame header than the one checked here.
bool IsSkippableJpgSegment(int marker) {
    return marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker <= 0xFE);
}

std::optional<Size> ReadJpgSize(std::string_view rest) {
    constexpr std::size_t frameHeaderLength = 9;
    while (rest.size() >= frameHeaderLength && rest[0] == '\xFF') {
        const int marker = BigEndian(rest.substr(1, 1));
        if (StartsJpgFrame(marker)) return Size{BigEndian(rest.substr(7, 2)), BigEndian(rest.substr(5, 2))};
        const bool isPadding = marker == 0xFF;
        if (!isPadding && !IsSkippableJpgSegment(marker)) break;
        // The length field counts itself but not the two marker bytes: a value of 16 skips 18.
        // Padding moves on by one byte, as the next 0xFF may start the marker.
        const std::size_t length = isPadding ? 1 : 2 + BigEndian(rest.substr(2, 2));
        // A claimed length may run past the end; the rest is then empty and the loop stops.
        rest.remove_prefix(std::min(length, rest.size()));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> ReadSize(std::string_view file) {
    if (file.starts_with(pngStart)) return ReadPngSize(file.substr(pngStart.size()));
    if (file.starts_with(jpgStart)) return ReadJpgSize(file.substr(jpgStart.size()));
    return std::nullopt;
}

}  // namespace Engine::ImageCodec
