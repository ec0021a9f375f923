/*
 * Wraps one texture of fixed size and encodes its pixels as image files.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/ImageCodec.h"

#include <algorithm>

namespace Engine {

// Sides are forced into 1 to Bitmap::maxSide, so a width of 0 gives one pixel.
RenderTarget::RenderTarget(int width, int height)
    : texture(std::make_shared<Texture>(
          Bitmap(std::clamp(width, 1, Bitmap::maxSide), std::clamp(height, 1, Bitmap::maxSide)))) {}

std::string RenderTarget::EncodePng() const {
    return ImageCodec::EncodePng(ReadPixels());
}

std::string RenderTarget::EncodeJpg(int quality) const {
    return ImageCodec::EncodeJpg(ReadPixels(), quality);
}

}  // namespace Engine
