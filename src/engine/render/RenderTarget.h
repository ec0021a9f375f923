#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Engine {

// A picture that a camera draws into instead of the screen, in every frame in which that camera is on. Where nothing
// can draw, as in a run without graphics, it gets the camera's background colour.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }

    // Always the same texture, holding the last picture.
    const TexturePtr& GetTexture() const { return texture; }
    const Bitmap& ReadPixels() const { return texture->Pixels(); }
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

private:
    TexturePtr texture;
};

}  // namespace Engine
