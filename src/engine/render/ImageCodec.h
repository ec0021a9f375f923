#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

// Picture files to pixels and back. File contents are held in strings. Needs no window and no graphics device.
namespace Engine::ImageCodec {

struct Size {
    int width = 0;
    int height = 0;
};

// The size that a PNG or JPG file claims in its header; nothing for any other data.
std::optional<Size> ReadSize(std::string_view file);

// Nothing unless the file is a sound PNG or JPG of at most Bitmap::maxSide pixels a side.
std::optional<Bitmap> Decode(std::string_view file);

// The drawing at the largest size that fits into width x height without distorting it.
std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height);

// Both throw when the bitmap is empty.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpg(const Bitmap& bitmap, int quality = 75);

}  // namespace Engine::ImageCodec
