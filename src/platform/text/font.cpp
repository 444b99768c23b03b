#include "platform/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include <array>
#include <string>

#include "platform/assets/resources.h"
#include "platform/base/errors.h"

namespace brinko {
namespace {

struct Design {
  std::string_view resource;
  float scale;
  float ascent;
  float descent;
  /// Added to the strokes all round, in ems.
  float weight;
};

// The fonts' own line metrics leave room for stacks of accents that our languages never use. These
// are tighter, and put the optical middle of a word at the middle of its line. The handwriting has
// long loops and a fine pen, so it is drawn smaller and heavier to sit well beside print.
constexpr std::array<Design, 3> kDesigns{{
    {"Fonts/Print", 1, 0.94f, 0.31f, 0},
    {"Fonts/PrintBold", 1, 0.94f, 0.31f, 0},
    {"Fonts/Handwriting", 0.8f, 0.98f, 0.52f, 0.005f},
}};

const Design& DesignOf(Typeface typeface) {
  return kDesigns[static_cast<size_t>(typeface)];
}

template <auto Free>
struct Freer {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Freer<Free>>;

FT_F26Dot6 ToFixed(float pixels) {
  return RoundToInt(pixels * 64);
}

void MergeInto(GlyphBitmap& target, const FT_BitmapGlyphRec& source) {
  const int left = source.left - static_cast<int>(target.bearing.x);
  const int top = source.top - static_cast<int>(target.bearing.y) - 1;
  for (int row = 0; row < static_cast<int>(source.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(source.bitmap.width); ++column) {
      const int x = left + column;
      const int y = top - row;
      if (x < 0 || x >= target.width || y < 0 || y >= target.height) continue;
      uint8_t& pixel = target.coverage[y * target.width + x];
      pixel = std::min(255, pixel + source.bitmap.buffer[row * source.bitmap.pitch + column]);
    }
  }
}

/// The glyph in the slot as pixels: its inside, or with a stroker the band along its edge.
Handle<FT_GlyphRec, FT_Done_Glyph> Render(FT_GlyphSlot slot, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
  if (stroker) FT_Glyph_Stroke(&glyph, stroker, true);
  const bool rendered =
      glyph && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  Handle<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
  return rendered ? std::move(owned) : nullptr;
}

}  // namespace

struct Font::Handles {
  std::string file;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec_, FT_Done_Face> face;
  Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Handle<hb_font_t, hb_font_destroy> shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer;
};

Font& Font::Get(Typeface typeface) {
  static std::array<std::unique_ptr<Font>, kDesigns.size()> fonts;
  auto& font = fonts[static_cast<size_t>(typeface)];
  if (!font) font = std::make_unique<Font>(typeface);
  return *font;
}

float Font::Ascent(Typeface typeface) {
  return DesignOf(typeface).ascent;
}

float Font::Descent(Typeface typeface) {
  return DesignOf(typeface).descent;
}

Font::Font(Typeface typeface) : typeface(typeface), handles(std::make_unique<Handles>()) {
  const std::string_view resource = DesignOf(typeface).resource;
  const std::vector<AssetEntry> entries = Resources::Find(resource);
  if (entries.empty()) ThrowAbsent(resource);
  handles->file = entries.front().Read();

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) ThrowAbsent(resource);
  handles->library.reset(library);

  FT_Face face = nullptr;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(handles->file.data());
  if (FT_New_Memory_Face(library, bytes, Count(handles->file), 0, &face) != 0) {
    ThrowAbsent(resource);
  }
  handles->face.reset(face);

  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  handles->stroker.reset(stroker);

  const Handle<hb_face_t, hb_face_destroy> tables(hb_ft_face_create(face, nullptr));
  handles->shaper.reset(hb_font_create(tables.get()));
  handles->buffer.reset(hb_buffer_create());
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
  // A child who is learning letters must see an f and an i, not one sign for both, and a small l
  // with its tail, not the bar of a capital I.
  static constexpr hb_feature_t kLetterForms[] = {
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'v', '3', '9'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
  hb_buffer_t* buffer = handles->buffer.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), Count(run), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(handles->shaper.get(), buffer, kLetterForms, std::size(kLetterForms));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float toEms = DesignOf(typeface).scale / handles->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {.id = infos[i].codepoint,
                 .character = static_cast<int>(infos[i].cluster),
                 .offset = Vec2(places[i].x_offset, places[i].y_offset) * toEms,
                 .advance = places[i].x_advance * toEms};
  }
  return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float spread) const {
  const Design& design = DesignOf(typeface);
  FT_Face face = handles->face.get();
  if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm * design.scale), 72, 72) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  std::vector<Handle<FT_GlyphRec, FT_Done_Glyph>> layers;
  // A band thinner than a pixel would count the glyph's soft edge twice, and a glyph that is
  // emboldened by much grows spikes.
  const FT_F26Dot6 radius = ToFixed(spread + design.weight * pixelsPerEm);
  if (radius < ToFixed(1)) {
    FT_Outline_Embolden(&face->glyph->outline, 2 * radius);
    FT_Outline_Translate(&face->glyph->outline, -radius, -radius);
  } else {
    FT_Stroker stroker = handles->stroker.get();
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    layers.push_back(Render(face->glyph, stroker));
  }
  layers.push_back(Render(face->glyph, nullptr));
  std::erase(layers, nullptr);
  if (layers.empty()) return {};

  const auto& widest = *reinterpret_cast<FT_BitmapGlyph>(layers.front().get());
  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(widest.bitmap.width);
  bitmap.height = static_cast<int>(widest.bitmap.rows);
  bitmap.bearing = Vec2(widest.left, widest.top - bitmap.height);
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (const auto& layer : layers)
    MergeInto(bitmap, *reinterpret_cast<FT_BitmapGlyph>(layer.get()));
  return bitmap;
}

}  // namespace brinko
