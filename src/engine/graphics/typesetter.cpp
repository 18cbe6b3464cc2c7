/*
 * Turns raw bytes into text that the game's two fonts can show, and shapes it with Pango at one
 * fixed em. Clean comes first: Shape expects its text to be valid UTF-8. The remaining functions
 * change a finished layout through its attribute list, which holds byte ranges of that text. Every
 * call shares one Pango context, built at first use with a font configuration of its own.
 */
#include "engine/graphics/typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/platform/language.h"

namespace bw::typesetter {
namespace {

// Counts characters, not bytes, and includes those that Clean drops.
constexpr int kMostCharacters = 4000;
constexpr gunichar kBox = U'□';

// The system's caches spare reading the large font files at every launch.
constexpr char kFontConfig[] = R"(<fontconfig>
  <dir>/usr/share/fonts</dir> <dir>/usr/local/share/fonts</dir> <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir> <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont><glob>*/Vollkorn*.?tf</glob><glob>*/NotoSerifCJK*.??c</glob><glob>*/NotoSerifCJK*.otf</glob></acceptfont>
    <rejectfont><glob>*.ttf</glob><glob>*.ttc</glob><glob>*.otf</glob><glob>*.pfb</glob><glob>*.gz</glob></rejectfont>
  </selectfont>
</fontconfig>)";

PangoContext* CreateContext() {
  // A configuration of its own, filled from memory, keeps the desktop's font settings out.
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  // An accepted pattern wins over a rejected one, so of the .ttf, .ttc and .otf files only those
  // named as accepted remain. The rules must be in place before the fonts are built from them.
  FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(kFontConfig), FcTrue);
  FcConfigBuildFonts(config.get());
  const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  // The font map takes its own reference, so releasing `config` at the end of this function is
  // fine.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config.get());
  for (const auto& font : {PrimaryFont(), CjkFont()}) {
    // A missing font is reported but does not stop the start; its characters then count as missing
    // in Has.
    if (!pango_font_map_get_family(fonts.get(), font->family().c_str()))
      ReportProblem("missing font: " + font->family());
  }

  PangoContext* context = pango_font_map_create_context(fonts.get());
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  // Hinting and rounding would fit glyphs to the pixels of the em used here, and the error would
  // show once the layout is scaled to another size.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

// Kept for the process.
PangoContext* Context() {
  static PangoContext* const context = CreateContext();
  return context;
}

Owned<PangoFontDescription, pango_font_description_free> Describe(const std::string& families, bool bold, bool italic) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families.c_str());
  // An absolute size is in Pango units and ignores the screen's resolution: 100 * 1024 = 102400.
  pango_font_description_set_absolute_size(description, kEm * PANGO_SCALE);
  // The regular weight is too thin on a dark ground.
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return Owned<PangoFontDescription, pango_font_description_free>(description);
}

// Each font is loaded only when it is first asked.
template <const std::shared_ptr<const Font>& (*BuiltIn)()>
bool Has(gunichar character) {
  // One static for each font the template is used with. The regular upright face answers for bold
  // and italic too, and a font that failed to load stays null and has no characters.
  static PangoFont* const font = pango_context_load_font(Context(), Describe(BuiltIn()->family(), false, false).get());
  return font && pango_font_has_char(font, character);
}

}  // namespace

CleanText Clean(std::string_view bytes) {
  constexpr std::size_t kLongestCharacter = 4;
  // Cuts long input before the costly work: 4000 characters of at most 4 bytes need no more than
  // 16000 bytes. The cut may split a character, which the next line repairs.
  const std::string head(bytes.substr(0, kMostCharacters * kLongestCharacter));
  const Owned<char, g_free> valid(g_utf8_make_valid(head.c_str(), static_cast<gssize>(head.size())));
  CleanText clean;
  int count = 0;
  for (const char* at = valid.get(); *at && count < kMostCharacters; at = g_utf8_next_char(at), ++count) {
    gunichar character = g_utf8_get_char(at);
    const GUnicodeType type = g_unichar_type(character);
    // Has to come before the control test below, which would drop a tab and join the words on
    // either side of it.
    if (character == '\t' || type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR) {
      character = ' ';
    } else if (character != '\n' && character != kPhraseEndCharacter) {
      if (type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT) continue;
      // The second font is asked, and so loaded, only for a character that the first one lacks.
      if (!Has<PrimaryFont>(character) && !Has<CjkFont>(character)) {
        if (!clean.missing) clean.missing = character;
        character = kBox;
      }
    }
    char utf8[6];
    // g_unichar_to_utf8 writes no terminating null, so the length it returns is what bounds the
    // append.
    clean.text.append(utf8, g_unichar_to_utf8(character, utf8));
  }
  return clean;
}

Layout Shape(const std::string& cleanText, const std::string& families, bool bold, bool italic,
             const std::string& language) {
  Layout layout(pango_layout_new(Context()));
  pango_layout_set_font_description(layout.get(), Describe(families, bold, italic).get());
  // New attributes cover the whole text until their indexes are set, so neither of these needs a
  // range.
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // Old-style figures would make 10 read as IO.
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
  pango_attr_list_insert(attributes.get(), pango_attr_language_new(pango_language_from_string(language.c_str())));
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_text(layout.get(), cleanText.c_str(), -1);
  return layout;
}

// Puts a no-break attribute on each run between separators. In "ab cd" the runs are bytes 0 to 2
// and 3 to 5; the space at 2 stays outside, so a line may still break there.
void KeepPhrasesWhole(const Layout& layout) {
  // Setting attributes replaces the whole list, so the copy carries over the figures and language
  // from Shape.
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(
      pango_attr_list_copy(pango_layout_get_attributes(layout.get())));
  const std::string_view text = pango_layout_get_text(layout.get());
  for (std::size_t start = 0; start < text.size();) {
    // find gives npos, the largest value, for a separator that does not occur, so the minimum
    // falls back to the end of the text.
    const std::size_t end =
        std::min({text.find(' ', start), text.find('\n', start), text.find(kPhraseEnd, start), text.size()});
    // Adjacent separators leave an empty run, which needs no attribute.
    if (end > start) {
      PangoAttribute* phrase = pango_attr_allow_breaks_new(FALSE);
      phrase->start_index = static_cast<guint>(start);
      phrase->end_index = static_cast<guint>(end);
      pango_attr_list_insert(attributes.get(), phrase);
    }
    // Steps over all bytes of a phrase end, or over the one byte of a space or line break. At the
    // end of the text it lands one past it and ends the loop.
    start = end + (text.substr(end).starts_with(kPhraseEnd) ? kPhraseEnd.size() : 1);
  }
  pango_layout_set_attributes(layout.get(), attributes.get());
}

void ForgetPhrases(const Layout& layout) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(
      pango_attr_list_copy(pango_layout_get_attributes(layout.get())));
  // A layout without attributes gives a null copy, and there is nothing to undo.
  if (!attributes) return;
  const auto isPhrase = [](PangoAttribute* attribute, gpointer) -> gboolean {
    return attribute->klass->type == PANGO_ATTR_ALLOW_BREAKS;
  };
  // The filter takes the matching attributes out of `attributes` and returns them; they are held
  // here only to be freed.
  const Owned<PangoAttrList, pango_attr_list_unref> phrases(
      pango_attr_list_filter(attributes.get(), isPhrase, nullptr));
  pango_layout_set_attributes(layout.get(), attributes.get());
}

void MakeTitle(const Layout& layout, std::size_t bytes, float scale) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(
      pango_attr_list_copy(pango_layout_get_attributes(layout.get())));
  for (PangoAttribute* attribute : {pango_attr_weight_new(PANGO_WEIGHT_BOLD), pango_attr_scale_new(scale)}) {
    // The start index is 0 by default and the end is exclusive, so exactly the first `bytes` bytes
    // are covered. The list then owns the attribute.
    attribute->end_index = static_cast<guint>(bytes);
    pango_attr_list_insert(attributes.get(), attribute);
  }
  pango_layout_set_attributes(layout.get(), attributes.get());
}

}  // namespace bw::typesetter
