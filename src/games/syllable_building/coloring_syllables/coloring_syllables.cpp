/*
 * Shows a garment of two syllables beside one with more, and has the child paint the first.
 * GarmentsOf sorts the country's words by their number of syllables, PrepareWords shuffles the two
 * halves, and SetStep draws one from each by the turn's number. WordOf builds each word's parts
 * and clips together, one of each per syllable, so that the spoken syllables match the written
 * ones.
 */
#include "games/syllable_building/coloring_syllables/coloring_syllables.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/word_game/country_rows.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/country.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/widgets/palette/color_palette.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::coloring_syllables {
namespace {

using Game = Challenge_LIN_VIS_Coloring_Syllables_1;
using kit::PaletteColor;

constexpr CardCode kCard{"SOSC1"};
constexpr std::string_view kBanner = "companion_coloring_syllables_1_intro";

using kit::Usage;
using Row = kit::CountryRow<Garment>;

const std::vector<Row>& Rows() {
  // The colour is given just for the two-syllable garments, the ones that are painted; the rest
  // stay at -1. A new row of two syllables needs a colour, because SetStep looks it up in the
  // palette.
  static const std::vector<Row> rows = {
      {{"blouse", "blouse", {"BLU", "SA"}, PaletteColor::Yellow}},
      {{"necklace", "necklace", {"CO", "LLAR"}, PaletteColor::Blue}},
      {{"glasses", "glasses", {"LEN", "TES"}, PaletteColor::Coffee}},
      {{"skirt", "skirt", {"FAL", "DA"}, PaletteColor::Pink}},
      {{"sandals", "sandals", {"CHA", "LAS"}, PaletteColor::Green}, Usage::Chile},
      {{"pants", "pants", {"PAN", "TA", "LÓN"}}},
      {{"bag", "purse", {"CAR", "TE", "RA"}}, Usage::Chile},
      {{"shoes", "sneakers", {"ZA", "PA", "TI", "LLAS"}}, Usage::Chile},
      {{"dress", "dress", {"VES", "TI", "DO"}}},
      {{"socks", "socks", {"CAL", "CE", "TI", "NES"}}, Usage::Latam},
      {{"earring", "earring", {"A", "RE", "TE"}}, Usage::Latam},
  };
  return rows;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  kit::AddTwoPictures(board.area, board.Add<Game>());
}

}  // namespace

Garments GarmentsOf(bool chile) {
  Garments garments;
  // The count of syllables alone decides the side: "FAL", "DA" goes to the right ones, and "PAN",
  // "TA", "LÓN" to the wrong ones.
  for (const Garment& garment : kit::ItemsFor<Garment>(Rows(), chile))
    (garment.syllables.size() == 2 ? garments.right : garments.wrong).push_back(garment);
  return garments;
}

Text ColorWord(int color, const Text& colorName, bool chile, LANGUAGE language) {
  // Pink in Spanish skips the palette's name, because the word depends on the country: "rosado" in
  // Chile and "rosa" elsewhere.
  if (color == PaletteColor::Pink && language == LANGUAGE::ES) return chile ? "rosado" : "rosa";
  // Lowered once for the lookup and again on what comes back, so the banner's word is in lower
  // case whatever the lookup returns.
  return kit::WordText(colorName.ToLower().Utf8()).ToLower();
}

Game::Challenge_LIN_VIS_Coloring_Syllables_1() {
  card = kCard.Unique();
}

void Game::PrepareWords() {
  Garments garments = GarmentsOf(Country::FromChile());
  steps = std::move(garments.right);
  bads = std::move(garments.wrong);
  Random::Shuffle(steps);
  Random::Shuffle(bads);
}

kit::TwoPictureGame::Word Game::WordOf(const Garment& garment) const {
  Word word{.id = std::string(garment.id),
            .picture = vfs.Require<Sprite>(fmt::format("Images/{}_line", garment.id))};
  // Gathers the syllables already passed, as each clip is asked for with what precedes it. For
  // PANTALÓN the pairs are "PAN" after nothing, "TA" after "PAN", and "LÓN" after "PANTA".
  Text before;
  for (std::string_view syllable : garment.syllables) {
    word.parts.emplace_back(syllable);
    word.clips.push_back(kit::WordTable::SyllableClip(Text(syllable), before));
    before = before + Text(syllable);
  }
  return word;
}

void Game::SetStep(int id) {
  // Turns() is the number of right garments, so the wrong list may be longer or shorter; the
  // modulo wraps it. Both lists need at least one garment.
  const Garment& right = steps[id % Count(steps)];
  const Garment& wrong = bads[id % Count(bads)];
  // The namespace is spelled out so that the function of four arguments above is the one found,
  // whatever names the class inherits.
  const Text colour =
      coloring_syllables::ColorWord(right.color, colorPalette->colors.at(right.color).color_name,
                                    Country::FromChile(), Language::Current());
  NewGame({.right = WordOf(right),
           .wrong = WordOf(wrong),
           .color = right.color,
           .pattern = vfs.Require<Texture>(fmt::format("Images/{}_fill", right.id)),
           .banner = Texts::GetTextActivities(kBanner).Replace("$color$", colour)});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Coloring_Syllables_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 5),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ1_CNS1"}},
                        .books = {TQMODE::ZUQ1}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::coloring_syllables
