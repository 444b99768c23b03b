/*
 * Asks the child to paint the picture whose word ends in a given vowel, next to one that ends in
 * another. Both pictures come from the same country's words: PrepareWords copies them into two
 * lists and shuffles each, and SetStep takes the right word by the turn's number and lets WrongFor
 * look for a partner. The plain vowel kept in `group` decides that match and is also what the
 * banner and the extra sound name.
 */
#include "games/syllable_building/coloring_final_vowel/coloring_final_vowel.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/kit/word_game/country_rows.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::coloring_final_vowel {
namespace {

using Game = Challenge_LIN_VIS_Coloring_Final_Syllable_1;
using kit::PaletteColor;

constexpr CardCode kCard{"RSVFV"};
constexpr std::string_view kBanner = "companion_coloring_final_syllable_1";

using kit::Usage;
using Row = kit::CountryRow<WI>;

// Ñandú and brócoli keep their accents, as the child is to learn them.
const std::vector<Row>& Rows() {
  // Each row gives the id, the word book's entry, the stem, the ending as it is written, the same
  // vowel without its accent, and the colour. The plain vowel is what WrongFor compares, so "Ají"
  // and "Yeti" both count as ending in i and can't be paired.
  static const std::vector<Row> rows = {
      {{"fox", "fox", "Zorr", "o", "o", PaletteColor::Orange}},
      {{"avocado", "avocado", "Palt", "a", "a", PaletteColor::Coffee}, Usage::Chile},
      {{"ball", "ball_pelota", "Pelot", "a", "a", PaletteColor::Red}},
      {{"bamboo", "bamboo", "Bamb", "ú", "u", PaletteColor::Green}},
      {{"chili", "chili", "Aj", "í", "i", PaletteColor::Green}, Usage::Chile},
      {{"crocodile", "crocodile", "Cocodril", "o", "o", PaletteColor::Green}},
      {{"igloo", "igloo", "Igl", "ú", "u", PaletteColor::Blue}},
      {{"nnandu", "nnandu", "Ñand", "ú", "u", PaletteColor::Coffee}},
      {{"peanut", "peanut", "Man", "í", "i", PaletteColor::LightBrown}, Usage::Chile},
      {{"rhino", "rhino", "Rinoceront", "e", "e", PaletteColor::Gray}},
      {{"rocket", "rocket", "Cohet", "e", "e", PaletteColor::Yellow}},
      {{"tomato", "tomato", "Tomat", "e", "e", PaletteColor::Red}},
      {{"broccoli", "broccoli", "Brócol", "i", "i", PaletteColor::Green}, Usage::Latam},
      {{"chair", "chair", "Sill", "a", "a", PaletteColor::LightBrown}, Usage::Latam},
      {{"yeti", "yeti", "Yet", "i", "i", PaletteColor::Blue}, Usage::Latam},
  };
  return rows;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  kit::AddTwoPictures(board.area, board.Add<Game>(), true);
}

}  // namespace

std::vector<WI> WordsOf(bool chile) {
  return kit::ItemsFor<WI>(Rows(), chile);
}

// Starts at `from` and goes round the list until the vowel differs. With endings o, a, e in
// `bads`, a right word in a and `from` 1, it passes over index 1 and returns index 2. The result
// refers into `bads`, so it holds only while that list is left alone.
const WI& WrongFor(const WI& right, const std::vector<WI>& bads, int from) {
  for (int walked = 0; walked < Count(bads); ++walked) {
    const WI& candidate = bads[(from + walked) % Count(bads)];
    if (candidate.group != right.group) return candidate;
  }
  // Reached after a full lap without another vowel; the word at `from` is then returned though it
  // shares the ending. `bads` must hold at least one word, or the modulo divides by zero.
  return bads[from % Count(bads)];
}

Game::Challenge_LIN_VIS_Coloring_Final_Syllable_1() {
  card = kCard.Unique();
}

void Game::PrepareWords() {
  // Both lists hold the same words, so the right word is among the wrong ones too. WrongFor passes
  // over it, as its ending equals itself.
  steps = bads = WordsOf(Country::FromChile());
  Random::Shuffle(steps);
  Random::Shuffle(bads);
}

kit::TwoPictureGame::Word Game::WordOf(const WI& word) const {
  // The id names the line drawing, while `picture` names the spoken clip; the two differ for the
  // ball, whose clip goes by "ball_pelota".
  return {.id = std::string(word.id),
          .picture = vfs.Require<Sprite>(fmt::format("Images/{}_line", word.id)),
          .parts = {Text(word.name0).ToUpper(), Text(word.name1).ToUpper()},
          .clips = {Clips::GetExperienceNameAudio(word.picture, "ES")}};
}

void Game::SetStep(int id) {
  // Turns() is fixed at TOTAL_STEPS, so a play needn't go through the whole list; the modulo keeps
  // the index in range if the country has fewer words than turns.
  const WI& right = steps[id % Count(steps)];
  const WI& wrong = WrongFor(right, bads, id % Count(bads));
  // Capital for the banner only; the letter's sound is looked up with the group as it stands in
  // the row.
  const Text vowel = Text(right.group).ToUpper();
  NewGame({.right = WordOf(right),
           .wrong = WordOf(wrong),
           .color = right.color,
           .pattern = vfs.Require<Texture>(fmt::format("Images/{}_fill", right.id)),
           .banner = Texts::GetTextActivities(kBanner)
                         .Replace("$1$", ColorWord(right.color))
                         .Replace("$2$", vowel),
           .alsoSay = {kit::WordTable::LetterSoundClip(Text(right.group))}});
}

Task Game::Present(int /*slot*/) {
  // Awaited, so this task ends only once the sequence for the last letter has.
  co_await syllabeView->PlayLastLetterSequence();
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Coloring_Final_Syllable_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 15),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ2_COS1"}},
                        .books = {TQMODE::ZUQ2}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::coloring_final_vowel
