/*
 * Supplies textures for pictures that can be painted at many sizes. TextureFor turns the wanted
 * size into a stepped length of the longer side, looks for a painting of that length, and calls
 * Paint when there is none. A sprite made from a texture skips all this and returns that texture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

#include <bit>

namespace Engine {
namespace {

constexpr std::size_t paintingsKept = 12;
constexpr int stepsPerDoubling = 8;

// Steps grow with the size, so a picture that slowly grows is repainted now and then instead of at
// every pixel. For 100 the power of two below is 64 and the step 8, giving 104.
int RoundUpToStep(float pixels) {
    const int wanted = Clamp(RoundToInt(pixels), 2, Bitmap::maxSide);
    const int step = std::max(int(std::bit_floor(unsigned(wanted))) / stepsPerDoubling, 2);
    return (wanted + step - 1) / step * step;
}

// The numbers in an attribute of the drawing's root element.
std::vector<float> NumbersIn(std::string_view root, std::string_view attribute) {
    std::vector<float> numbers;
    const std::size_t start = root.find(attribute);
    if (start == std::string_view::npos) return numbers;
    // A copy, because strtof needs a terminating zero. The extra 1 skips the opening quote, and
    // the limit covers text that ends right after the attribute.
    const std::string value(root.substr(std::min(start + attribute.size() + 1, root.size())));
    char* end = nullptr;
    for (const char* at = value.c_str();; at = end + (*end == ',')) {
        const float number = std::strtof(at, &end);
        // Stops at the first thing that is no number: "24px" gives 24, and "0 0 24 24" gives all
        // four.
        if (end == at) return numbers;
        numbers.push_back(number);
    }
}

Vec2 SizeOfSvg(std::string_view svg) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    // The leading space keeps stroke-width from passing for width.
    const auto width = NumbersIn(root, " width="), height = NumbersIn(root, " height=");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto viewBox = NumbersIn(root, "viewBox=");
    return viewBox.size() == 4 ? Vec2{viewBox[2], viewBox[3]} : Vec2{};
}

}  // namespace

Sprite::Sprite(std::string name, Vec2 size, Painter painter)
    : name(std::move(name)), size(size), painter(std::move(painter)) {}

SpritePtr Sprite::FromSvg(std::string name, std::string svg) {
    const Vec2 size = SizeOfSvg(svg);
    // Put this way round, the test also turns away NaN, which strtof can return.
    if (!(size.x > 0 && size.y > 0)) return nullptr;
    // The painter owns the text, since painting happens later and possibly several times.
    return std::make_shared<Sprite>(std::move(name), size, [svg = std::move(svg)](int width, int height) {
        return ImageCodec::RasterizeSvg(svg, width, height).value_or(Bitmap{});
    });
}

SpritePtr Sprite::FromTexture(std::string name, TexturePtr texture) {
    // The size is read before the pointer is moved away. The missing painter is never called, as
    // TextureFor returns the fixed texture first.
    auto sprite = std::make_shared<Sprite>(std::move(name), Vec2(texture->Width(), texture->Height()), nullptr);
    sprite->fixedTexture = std::move(texture);
    return sprite;
}

TexturePtr Sprite::TextureFor(float pixelWidth, float pixelHeight) const {
    if (fixedTexture) return fixedTexture;
    // The larger ratio wins, so the painting covers both sides: a 20 by 10 sprite wanted at 40 by
    // 40 gets scale 4 and a long side of 80.
    const float scale = std::max(std::abs(pixelWidth) / size.x, std::abs(pixelHeight) / size.y);
    const int longSide = RoundUpToStep(scale * std::max(size.x, size.y));

    // The list runs from the painting used longest ago to the one used last.
    const auto found = std::ranges::find(paintings, longSide, &Painting::longSide);
    if (found != paintings.end()) {
        // Moves the match to the end and keeps the order of the rest.
        std::rotate(found, found + 1, paintings.end());
    } else {
        // A texture dropped here lives on while someone still holds its pointer.
        if (paintings.size() == paintingsKept) paintings.erase(paintings.begin());
        paintings.push_back({longSide, Paint(longSide)});
    }
    return paintings.back().texture;
}

TexturePtr Sprite::Paint(int longSide) const {
    const Vec2 pixels = size / std::max(size.x, size.y) * float(longSide);
    Bitmap picture = painter(std::max(RoundToInt(pixels.x), 1), std::max(RoundToInt(pixels.y), 1));
    // A failed painting becomes a single pixel and is kept like any other, so it is not tried
    // again at each request.
    return std::make_shared<Texture>(picture.Empty() ? Bitmap(1, 1) : std::move(picture));
}

}  // namespace Engine
