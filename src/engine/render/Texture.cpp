/*
 * Turns encoded image data into a shared texture with mipmaps switched on, or null when decoding
 * fails.
 */
#include "engine/render/Texture.h"

#include "engine/render/ImageCodec.h"

namespace Engine {

TexturePtr Texture::Decode(std::string_view file) {
    auto bitmap = ImageCodec::Decode(file);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
    texture->mipmaps = true;
    return texture;
}

}  // namespace Engine
