#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Forward.h"
#include "engine/render/Uploadable.h"

#include <string_view>
#include <utility>

namespace Engine {

// A bitmap that can be drawn. Texture coordinate (0, 0) is its lower left corner.
class Texture : public Uploadable {
public:
    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    // Empty when the data is no usable PNG or JPG file.
    static TexturePtr Decode(std::string_view file);

    int Width() const { return bitmap.Width(); }
    int Height() const { return bitmap.Height(); }
    const Bitmap& Pixels() const { return bitmap; }

    // Call this for every change, so that the next frame shows it.
    Bitmap& EditPixels() {
        Touch();
        return bitmap;
    }

    bool repeats = false;
    bool mipmaps = false;  // For a texture that is also seen much smaller than it is.

private:
    Bitmap bitmap;
};

}  // namespace Engine
