/*
 * Runs a game of choosing between two Spanish articles for a picture, from the second level on
 * inside a phrase. Each table item supplies the right article, one distractor and the names from
 * which its phrase, audio and sprite are looked up. Deal lays out the card for the level and
 * offers both articles in random order, and Ask gives the level's instruction before it unlocks
 * input. OnOptionUp judges the drop by the option's name alone.
 */
#include "games/grammar/articles/definite_indefinite.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::articles {
namespace {

using Game = Challenge_LIN_VIS_Article_Definite_Indefinite;

// One instruction for each level, indexed by the zero-based currentLevel; a further level needs an
// entry here too.
constexpr std::string_view kInstructions[] = {"companion_look_complete_art_def",
                                              "companion_look_complete_art_indef",
                                              "companion_look_complete_art_any"};

// The last two columns are optional names for audio and sprite, in that order. For example, the
// level 2 "octopus" takes its phrase from "adi_p_octopus", its audio from "p_octopus_2" and its
// sprite from "octopus". An id may recur at another level, so it doesn't identify an item by
// itself.
const ArticleDefInf kItems[] = {
    {1, "dragon", "el", "la"},
    {1, "butterfly", "la", "el"},
    {1, "octopus", "el", "la"},
    {1, "ball", "la", "el", "", "ball_pelota"},
    {1, "palm", "la", "el"},
    {1, "car", "el", "la"},
    {1, "leaf_s", "las", "la"},
    {1, "cube_s", "los", "el"},
    {2, "duck_s", "unos", "unas"},
    {2, "motorcycle", "una", "unas"},
    {2, "octopus", "un", "unos", "octopus_2"},
    {2, "dragonflies", "unas", "una"},
    {2, "ball_pelota", "unas", "una", "", "ball_pelota_s"},
    {2, "drum", "un", "unos"},
    {2, "cow", "una", "unas"},
    {2, "horse_s", "unos", "uno"},
    {2, "dolphin", "un", "unos"},
    {2, "butterflies", "unas", "una"},
    {3, "apple", "una", "la", "", "shop_apples"},
    {3, "green_apple", "la", "una", "", "p_apple_green"},
    {3, "doll", "la", "una", "", "p_doll_red"},
    {3, "doll_dress", "una", "la", "", "p_doll_red"},
    {3, "trouser_lines", "el", "uno", "", "p_trouser_stripes"},
    {3, "trouser", "un", "el", "", "p_trouser_any"},
    {3, "hat_feather", "el", "un", "", "p_hat_feather"},
    {3, "hat", "un", "el", "", "p_hat_any"},
    {3, "pencil_red", "el", "un", "", "p_pencil_red"},
    {3, "pencil", "un", "el", "", "p_pencil_blue"},
    {3, "ring_white", "un", "el", "", "p_ring_any"},
    {3, "ring", "el", "un", "", "p_ring_pink"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card").object;
  // The collider lets the picture itself take a drop, which the first level depends on because its
  // phrase is hidden.
  game.card->Add<BoxCollider2D>();
  game.uiPhraseText = board.DropText({.y = 0.37f, .w = -20, .h = 52}, 14);
  game.options =
      board.Pills({.y = 0.13f, .h = 30}, {.cell = {62, 28}, .columns = 2, .spacing = 12});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onPress.Bind(game, &Game::PlaySound);
  option.onDrop.Bind(game, &Game::OnOptionUp);
}

}  // namespace

std::span<const ArticleDefInf> DefiniteItems() {
  return kItems;
}

// The key uses the plain id: the audio and sprite replacements have no effect on the phrase.
Text ArticleDefInf::GetPhrase() const {
  return Texts::GetTextActivities("adi_p_" + id);
}

// The gap is made in the full phrase at run time, so there is no second text to keep in step with
// it.
Text ArticleDefInf::GetPhraseIncomplete() const {
  return kit::WithGap(GetPhrase(), correct, kit::Gap(correct));
}

std::string ArticleDefInf::GetAudioString() const {
  return "p_" + (audioReplace.empty() ? id : audioReplace);
}

Asset<Sprite> ArticleDefInf::GetSprite(const VFS& vfs) const {
  return vfs.Require<Sprite>(spriteReplace.empty() ? id : spriteReplace);
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 4, 3};
  words = kit::Deck(DefiniteItems());
}

void Game::Deal() {
  current = words.Take(currentLevel + 1);
  const bool hasPhrase = currentLevel > 0;
  // Without a phrase the card grows from 112 to 140 and moves down into the room that is left
  // free.
  theme::PlaceAt(*card, hasPhrase ? theme::Place{.y = 0.74f, .w = 112, .h = 112}
                                  : theme::Place{.y = 0.62f, .w = 140, .h = 140});
  kit::SetPicture(*card, current.GetSprite(vfs));
  // The label's parent is switched, not just the label, so that the box around the text disappears
  // along with it.
  uiPhraseText->object->Parent()->SetActive(hasPhrase);
  if (hasPhrase) uiPhraseText->text = current.GetPhraseIncomplete();

  // The options are shuffled so that the position of the right one gives nothing away.
  std::array articles{current.correct, current.distractor};
  Random::Shuffle(articles);
  for (const std::string& article : articles) {
    // Only the shown text is capitalized. On the first two levels "la" reads "La", but the
    // option's name stays "la", and that is what OnOptionUp compares.
    kit::SetText(options->Deal(article),
                 currentLevel < 2 ? Text(article).Capitalized() : Text(article));
  }
}

Task Game::Ask() {
  ShowBoard(1);
  co_await Seconds(Instruct(kInstructions[currentLevel]));
  options->Freeze();
  Unlock();
}

// The drop target goes unused: the picture and the phrase count alike.
void Game::OnOptionUp(kit::Piece& option, Object&) {
  if (option.object->name != current.correct) {
    PlayWrong();
    return;
  }
  Lock();
  option.object->Destroy();
  // On the first level no phrase is on show, so there is none to complete.
  if (currentLevel > 0) uiPhraseText->text = current.GetPhrase();
  Win(PlayRight({Sound(current.GetAudioString())}) + 1);
}

void RegisterDefiniteIndefinite() {
  Activities::Register({.slug = "LIN_VIS_Article_Definite_Indefinite",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(RegisterDefiniteIndefinite);

}  // namespace brinko::articles
