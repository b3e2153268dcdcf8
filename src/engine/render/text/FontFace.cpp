/*
 * Opens one font file with FreeType and shapes text with HarfBuzz. Shape turns text into glyph
 * numbers and positions; Locate takes such a number and gives its picture from the atlas,
 * rasterising it on a miss. The FreeType face, the stroker and the shaping buffer are working
 * state that const methods change, so one face must not be used from two threads at once.
 */
#include "engine/render/text/FontFace.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFiles.h"
#include "engine/base/ScopeExit.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>

namespace Engine {
namespace {

constexpr int HighestResolution = 384;
/// Outline widths are told apart to this fraction of the font size.
constexpr float OutlineStep = 1.0f / 256;
constexpr float WidestOutline = 0.5f;
/// FreeType counts in these parts of a pixel.
constexpr int Subpixels = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Pointer, auto Release>
using Handle = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

/// White, with a clear pixel all round for the edge to fade into.
Bitmap ToBitmap(const FT_Bitmap& coverage) {
    const Vec2i size(coverage.width, coverage.rows);
    Bitmap bitmap(size + 2);
    for (int y = 0; y < size.y; ++y) {
        // One coverage value goes into all four channels, which is white with its alpha multiplied
        // in. A glyph without ink, such as a space, becomes 2 by 2 clear pixels.
        for (int x = 0; x < size.x; ++x)
            bitmap.At(x + 1, y + 1) = Pixel(coverage.buffer[y * coverage.pitch + x]);
    }
    return bitmap;
}

} // namespace

// Members are destroyed from last to first, and that order matters: the stroker and face go before
// the library, and the file's bytes go last because FreeType reads them in place.
struct FontFace::Handles {
    std::string file;
    Handle<FT_Library, FT_Done_FreeType> library;
    Handle<FT_Face, FT_Done_Face> face;
    Handle<FT_Stroker, FT_Stroker_Done> stroker;
    Handle<hb_font_t*, hb_font_destroy> shaper;
    Handle<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::string& path) : _handles(std::make_unique<Handles>(Handles{AssetFiles::Read(path)})) {
    const auto check = [&](FT_Error error) {
        if (error)
            throw AssetError(path + ": not a font that can be read");
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    _handles->library.reset(library);

    FT_Face face = nullptr;
    check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_handles->file.data()),
                             static_cast<FT_Long>(_handles->file.size()), 0, &face));
    _handles->face.reset(face);

    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(library, &stroker));
    _handles->stroker.reset(stroker);

    // Shaped in the font's own units, so that a layout is the same at every size.
    const Handle<hb_face_t*, hb_face_destroy> tables(hb_ft_face_create(face, nullptr));
    _handles->shaper.reset(hb_font_create(tables.get()));

    // Without an H the default stays. A bearing of 1400 in an em of 2048 units gives 0.68.
    if (Has('H') && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0)
        _capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t letter) const {
    return FT_Get_Char_Index(_handles->face.get(), letter) != 0;
}

void FontFace::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script, so direction and language are set first.
    hb_buffer_guess_segment_properties(buffer);
    // A caret has to be able to stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer, &noLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unit = 1 / static_cast<float>(_handles->face->units_per_EM);
    glyphs.clear();
    for (unsigned i = 0; i < hb_buffer_get_length(buffer); ++i) {
        // After shaping, `codepoint` holds a glyph index, and `cluster` a byte offset, as the text
        // was added as UTF-8.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * unit,
                          Vec2(positions[i].x_offset, positions[i].y_offset) * unit});
    }
}

const AtlasRegion& FontFace::Locate(Atlas& atlas, std::uint32_t glyph, float pixels, float outline) const {
    // An outline of 0.1 becomes 25.6 steps and is stored as 26; the widest is 128, which fits the
    // 16 bits.
    Atlas::Key key{_serial, glyph, Atlas::ChooseResolution(pixels, HighestResolution),
                   static_cast<std::uint16_t>(std::lround(std::clamp(outline, 0.0f, WidestOutline) / OutlineStep))};
    const AtlasRegion* region = atlas.FindAtLeast(key);
    return region ? *region : Rasterize(atlas, key);
}

const AtlasRegion& FontFace::Rasterize(Atlas& atlas, const Atlas::Key& key) const {
    FT_Face face = _handles->face.get();
    FT_Glyph glyph = nullptr;
    // Stroking and rendering replace `glyph`, so it is captured by reference and the last one is
    // freed.
    const ScopeExit release{[&] { FT_Done_Glyph(glyph); }};
    const auto resolution = static_cast<float>(key.resolution);

    const auto addOutline = [&] {
        const float radius = static_cast<float>(key.variant) * OutlineStep * resolution;
        FT_Stroker_Set(_handles->stroker.get(), std::lround(radius * Subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone gives the whole letter grown, not a ring.
        return FT_Glyph_StrokeBorder(&glyph, _handles->stroker.get(), false, true);
    };
    // Each step needs the one before it, and the first failure ends the chain. Embedded bitmaps
    // are refused, as the stroker needs an outline.
    const bool failed = FT_Set_Pixel_Sizes(face, 0, key.resolution) ||
                        FT_Load_Glyph(face, key.item, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
                        FT_Get_Glyph(face->glyph, &glyph) || (key.variant > 0 && addOutline()) ||
                        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // A failed glyph still gets a region, one clear pixel.
    if (failed)
        return atlas.Add(key, Bitmap({1, 1}));

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Bitmap bitmap = ToBitmap(rendered.bitmap);
    // `top` counts up from the baseline: 12 rows with the top at 10 make a bitmap 14 high, whose
    // lower edge is at 10 + 1 - 14 = -3, one pixel under the ink.
    const Vec2 bottomLeft(rendered.left - 1, rendered.top + 1 - bitmap.GetSize().y);
    const Rect extent{bottomLeft / resolution, (bottomLeft + Vec2(bitmap.GetSize())) / resolution};
    return atlas.Add(key, std::move(bitmap), extent);
}

} // namespace Engine
