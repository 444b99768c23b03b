/*
 * Pairs a sea animal whose Spanish name begins with P with one whose name does not, and asks for
 * the first to be painted in its colour. PrepareWords fills and shuffles the two lists, so it has
 * to run before SetStep, which picks one animal from each by the turn's number and passes both to
 * NewGame. The shared TwoPictureGame calls these overrides, and Present adds the spoken word with
 * its first letter.
 */
#include "games/syllable_building/coloring_consonantal/coloring_consonantal.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "content/clips.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "theme/art.h"

namespace brinko::coloring_consonantal {
namespace {

using Game = Challenge_LIN_VIS_Coloring_Consonantal_1;
using kit::PaletteColor;

constexpr CardCode kCard{"RSICP"};
constexpr std::string_view kBanner = "companion_coloring_consonantal_1_intro";

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  kit::AddTwoPictures(board.area, board.Add<Game>());
}

}  // namespace

const std::vector<Animal>& GoodWords() {
  static const std::vector<Animal> words = {{"pelican", "Pelícano", PaletteColor::Orange},
                                            {"penguin", "Pingüino", PaletteColor::Black},
                                            {"fish", "Pez", PaletteColor::Yellow},
                                            {"octopus", "Pulpo", PaletteColor::Purple}};
  return words;
}

const std::vector<Animal>& BadWords() {
  // These leave their colour at -1, since SetStep reads the colour of the right animal alone.
  static const std::vector<Animal> words = {
      {"dolphin", "Delfín"}, {"jellyfish", "Medusa"}, {"stingray", "Mantarraya"}};
  return words;
}

Game::Challenge_LIN_VIS_Coloring_Consonantal_1() {
  card = kCard.Unique();
  presentsBoth = false;
}

std::vector<Text> Game::PartsOf(const Animal& animal) {
  // The split leaves two parts, the first being the letter to light: "Pez" becomes "P" and "EZ".
  const Text name = Text(animal.name).ToUpper();
  return {name.Substring(0, 1), name.Substring(1)};
}

void Game::PrepareWords() {
  steps = GoodWords();
  bads = BadWords();
  // The lists are shuffled apart, so the pairs change from play to play. They are copies, so the
  // static word lists keep their order.
  Random::Shuffle(steps);
  Random::Shuffle(bads);
}

kit::TwoPictureGame::Word Game::WordOf(const Animal& animal) const {
  return {.id = std::string(animal.id),
          .picture = vfs.Require<Sprite>(fmt::format("Images/{}_line", animal.id)),
          .parts = PartsOf(animal),
          .clips = {Clips::GetExperienceNameAudio(animal.id, "ES")}};
}

void Game::SetStep(int id) {
  // The modulo wraps the shorter list: with four right animals and three wrong ones, id 3 takes
  // steps[3] and bads[0] again. Neither list may be empty, as that would be a modulo by zero.
  const Animal& right = steps[id % Count(steps)];
  const Animal& wrong = bads[id % Count(bads)];
  NewGame({.right = WordOf(right),
           .wrong = WordOf(wrong),
           .color = right.color,
           .pattern = vfs.Require<Texture>(fmt::format("Images/{}_fill", right.id)),
           .banner = Texts::GetTextActivities(kBanner).Replace("$color$", ColorWord(right.color))});
}

Task Game::Present(int /*slot*/) {
  co_await syllabeView->PlayFirstLetterSequence();
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Coloring_Consonantal_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 4),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ1_CC1"}},
                        .books = {TQMODE::ZUQ1}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::coloring_consonantal
