/*
 * Turns PNG, JPG and SVG data into bitmaps, and bitmaps into PNG or JPG data, through SDL_image.
 * Decoding goes from a memory stream to a surface and on to an RGBA bitmap; encoding goes from
 * bitmap to surface to a stream that fills a string. Bitmaps keep their bottom row first, so rows
 * are turned over both ways. Input that cannot be decoded gives an empty optional, while a failed
 * encoding throws.
 */
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Engine::ImageCodec {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL takes the size as an int, so longer data gives a null stream rather than a wrong size. The
// stream reads `data` in place, which must outlive it.
Stream OpenForReading(std::string_view data) {
    const bool fits = data.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
    return {fits ? SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())) : nullptr, SDL_RWclose};
}

// Surfaces keep their top row first.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by the pitch, since a surface may pad its rows. With a height of 4, y = 0 gives the
    // last row in memory, row 3.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> ToBitmap(const Surface& loaded) {
    if (!loaded || loaded->w < 1 || loaded->h < 1) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::copy_n(RowFromBottom(*rgba, y), bitmap.Row(y).size(), bitmap.Row(y).begin());
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
    if (bitmap.Empty() || bitmap.Format() != PixelFormat::Rgba) {
        throw std::invalid_argument("Only a bitmap with colour pixels can be encoded");
    }
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.Height(); ++y) std::ranges::copy(bitmap.Row(y), RowFromBottom(*surface, y));
    return surface;
}

// Runs an encoder against a stream that appends to a string.
template <class Save> std::string Encode(const Bitmap& bitmap, Save save) {
    std::string file;
    SDL_RWops stream{};
    // The callbacks are plain function pointers and can capture nothing, so the string travels
    // inside the stream.
    stream.hidden.unknown.data1 = &file;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Whatever is asked, the position stays at the end and the length so far is reported. An
    // encoder can learn where it is, but cannot go back and overwrite.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The temporary surface lives until the end of this whole expression, so the raw pointer holds
    // throughout the save.
    if (save(ToSurface(bitmap).get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
    return file;
}

bool IsAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= Bitmap::maxSide && height <= Bitmap::maxSide;
}

}  // namespace

std::optional<Bitmap> Decode(std::string_view file) {
    const auto size = ReadSize(file);
    // Checked before decoding, so that a small file that claims huge sides is turned away before
    // its pixels take up memory.
    if (!size || !IsAllowed(size->width, size->height)) return std::nullopt;
    const Stream stream = OpenForReading(file);
    if (!stream) return std::nullopt;
    const bool isJpg = file.front() == '\xFF';
    return ToBitmap({isJpg ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface});
}

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) {
    const Stream stream = OpenForReading(svg);
    if (!stream || !IsAllowed(width, height)) return std::nullopt;
    return ToBitmap({IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface});
}

std::string EncodePng(const Bitmap& bitmap) {
    // The 0 tells SDL_image not to close the stream, which lies on Encode's stack and has no close
    // function.
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string EncodeJpg(const Bitmap& bitmap, int quality) {
    return Encode(bitmap,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace Engine::ImageCodec
