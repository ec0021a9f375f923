/*
 * Finds the fonts through Fontconfig, opens them with FreeType, and turns characters into glyphs
 * and glyphs into coverage pixels. All calls share one set of open faces, made by whichever call
 * comes first; Load only makes that happen at a chosen moment. Looked-up glyphs are cached here,
 * rasterised ones are not. Rasterising changes the shared face's size and glyph slot, so its
 * result must be copied before the next call.
 */
#include "engine/canvas/text/Fonts.h"

#include "engine/canvas/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine::Fonts {
namespace {

constexpr float subpixels = 64;  // The rasteriser counts in these.

template <auto Release> struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release> using Handle = std::unique_ptr<T, Releaser<Release>>;

struct FontFile {
    std::string path;
    std::string family;
};

// Fontconfig answers with the nearest font it has, even of another family, so a caller that
// insists on one must compare the returned family. A property that is not found comes back empty.
FontFile BestMatch(FcConfig& config, const char* description) {
    const Handle<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
    FcConfigSubstitute(&config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Handle<FcPattern, FcPatternDestroy> match(FcFontMatch(&config, wanted.get(), &result));
    const auto property = [&](const char* name) -> std::string {
        FcChar8* value = nullptr;
        if (!match || FcPatternGetString(match.get(), name, 0, &value) != FcResultMatch) return {};
        return reinterpret_cast<const char*>(value);
    };
    return {property(FC_FILE), property(FC_FAMILY)};
}

// The open font files and the glyphs looked up so far. Neither depends on the game, so they last for the process.
class Typefaces {
public:
    Typefaces() {
        FT_Library opened = nullptr;
        const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        if (!config || FT_Init_FreeType(&opened) != 0) throw std::runtime_error("The font system does not start");
        // Owned before anything below can throw, so that a failed start still closes the library.
        library.reset(opened);

        const FontFile medium = BestMatch(*config, "Quicksand Medium,Quicksand:medium");
        if (!medium.family.starts_with("Quicksand")) {
            throw std::runtime_error("The font Quicksand is not installed (package fonts-quicksand)");
        }
        // The order must follow the enum Face, whose values index this array. Asking for the
        // character fffd favours a fallback that can draw the replacement mark.
        faces = {Open(medium), Open(BestMatch(*config, "Quicksand:bold")),
                 Open(BestMatch(*config, "sans\\-serif:charset=fffd"))};
    }

    FT_Face Get(Face face) const { return faces.at(static_cast<std::size_t>(face)).get(); }

    const Glyph& Find(char32_t character, bool bold) {
        // The weight takes the lowest bit of the key: 'A' (65) is stored under 130 for medium and
        // 131 for bold.
        const auto [entry, isNew] = known.try_emplace(character * 2 + (bold ? 1 : 0));
        if (isNew) entry->second = LookUp(character, bold ? Face::Bold : Face::Medium);
        return entry->second;
    }

private:
    using FaceHandle = Handle<FT_FaceRec, FT_Done_Face>;

    FaceHandle Open(const FontFile& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("The font file " + file.path + " cannot be read");
        }
        return FaceHandle(face);
    }

    Glyph LookUp(char32_t character, Face wanted) const {
        // Index 0 is FreeType's sign for a missing glyph. The search goes from the wanted face to
        // the fallback, then to the fallback's replacement mark.
        Glyph glyph{wanted, FT_Get_Char_Index(Get(wanted), character)};
        if (glyph.index == 0) glyph = {Face::Fallback, FT_Get_Char_Index(Get(Face::Fallback), character)};
        if (glyph.index == 0) glyph.index = FT_Get_Char_Index(Get(Face::Fallback), Utf8::replacementMark);

        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 600 in a face with 1000 units per em becomes 0.6 of
        // the font size.
        FT_Get_Advance(Get(glyph.face), glyph.index, FT_LOAD_NO_SCALE, &advance);
        glyph.advance = static_cast<float>(advance) / static_cast<float>(Get(glyph.face)->units_per_EM);
        return glyph;
    }

    // Declared before the faces so that it is destroyed after them; closing the library first
    // would free faces that their handles free again.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<FaceHandle, 3> faces;
    std::unordered_map<char32_t, Glyph> known;
};

Typefaces& Loaded() {
    // If the constructor throws, the next call tries again.
    static Typefaces typefaces;
    return typefaces;
}

}  // namespace

void Load() {
    Loaded();
}

Glyph Find(char32_t character, bool bold) {
    return Loaded().Find(character, bold);
}

GlyphPixels Rasterise(const Glyph& glyph, float pixelSize, float shift) {
    FT_Face face = Loaded().Get(glyph.face);
    // With no resolution given, a point equals a pixel, so 12.5 pixels are passed as 800. Failures
    // here and below give an empty glyph.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * subpixels), 0, 0) != 0) return {};
    // Light hinting leaves horizontal positions alone, which the shift relies on, and embedded
    // bitmaps are refused because only an outline can be shifted.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * subpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {.width = static_cast<int>(bitmap.width),
            .height = static_cast<int>(bitmap.rows),
            .left = face->glyph->bitmap_left,
            .top = face->glyph->bitmap_top,
            .pitch = bitmap.pitch,
            .coverage = {bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}};
}

}  // namespace Engine::Fonts
