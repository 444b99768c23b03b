/*
 * Asks for the synonym of a word by dragging an option onto an empty piece beside it. Deal takes
 * an entry from the deck, names the drop zone after the right word and deals the options under
 * their ids, so the answer travels as an object name. Ask hints at the match and unlocks, and
 * OnRelease judges the drop. A right one fills the empty piece, and JoinPieces knocks the two
 * together before the win.
 */
#include "games/grammar/synonyms/synonyms.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "core/texts.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::synonyms {
namespace {

using Game = Challenge_LIN_VIS_Identifies_Synonyms_1;

constexpr CardCode kCard{"ISYN1"};
// Half the space between the two pieces. They are 80 wide with centres at -43 and 43, so their
// inner edges lie at -3 and 3.
constexpr float kPieceGap = 3;

// The right word must also stand in the list of options, or no option could match the drop zone.
// Options number 2, 3 and 4 at levels 1, 2 and 3, and their order here doesn't matter, as Deal
// shuffles them.
const SynonymWord kWords[] = {
    {1, "cute", "beautiful", {"beautiful", "ugly"}},
    {1, "cheerful", "pleased", {"pleased", "grieved"}},
    {1, "road", "path", {"path", "channel"}},
    {1, "fight", "brawl", {"brawl", "party"}},
    {2, "reserved", "silent", {"silent", "talker", "angry_2"}},
    {2, "delicious", "exquisite", {"exquisite", "sweet", "tasteless"}},
    {2, "angry", "furious", {"furious", "calm", "happy_2"}},
    {2, "dirty", "grimy", {"grimy", "clean", "rough"}},
    {2, "break", "broke", {"broke", "join", "shake"}},
    {3, "small", "tiny", {"tiny", "thin", "large", "delicate"}},
    {3, "affectionate", "loving", {"loving", "unfriendly", "kind", "cheerful"}},
    {3, "murmur", "whisper", {"whisper", "shout", "hum", "sing"}},
    {3, "cold_frio", "icy", {"hot", "warm", "icy", "brittle"}},
    {3, "excuse", "forgive", {"forgive", "accuse", "avoid", "ignore"}},
    {3, "warlock", "sorcerer", {"sorcerer", "joker", "monk", "leader"}},
    {3, "fierce", "cruel", {"cruel", "gentle", "noisy", "silent"}},
};

Text NameOf(const std::string& id) {
  return Texts::GetTextNameCharacter(id).Capitalized();
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.baseWord =
      theme::AddPill(board.area, "Base", {}, {.y = 0.74f, .w = 80, .h = 46, .dx = -40 - kPieceGap},
                     {.color = theme::kBlue, .size = 15, .radius = 10})
          .label;
  game.synonymWord = board.DropText({.y = 0.74f, .w = 80, .h = 46, .dx = 40 + kPieceGap});
  game.uiPsfx = AddStarBurst(theme::AddBox(board.area, "Joint", {.y = 0.74f, .w = 40, .h = 40}));
  game.options = board.Pills({.y = 0.36f, .h = 80}, {.cell = {78, 34}, .columns = 2, .spacing = 8},
                             {.radius = 10});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onPress.Bind(game, &Game::PlaySound);
  option.onDrop.Bind(game, &Game::OnRelease);
}

}  // namespace

std::span<const SynonymWord> Words() {
  return kWords;
}

void Game::Prepare() {
  levels = {2, 3, 4};
  words = kit::Deck<SynonymWord>(kWords);
}

void Game::Deal() {
  SynonymWord item = words.Take(currentLevel + 1);
  Random::Shuffle(item.synonyms);
  baseWord->text = NameOf(item.word);
  synonymWord->text = "";
  // OnRelease records and displays the answer from this name, and Ask finds the option to hint at
  // by it, so it has to be set before either runs.
  synonymWord->object->Parent()->name = item.correct;
  for (const std::string& id : item.synonyms) {
    kit::SetText(options->Deal(id), NameOf(id));
  }
}

Task Game::Ask() {
  // The instruction's length isn't awaited, so the board can appear while it is still being
  // spoken.
  Instruct("companion_join_the_word_whit_his_synonym");
  co_await Seconds(0.2f);
  options->Freeze();
  ShowBoard(0.5f);
  // The answer's name is the drop's.
  Hint(options->Find(synonymWord->object->Parent()->name), synonymWord->object);
  Unlock();
}

void Game::OnRelease(kit::Piece& option, Object& zone) {
  // Recorded before the verdict, so misses count too. A miss doesn't lock the board, and the child
  // can try again.
  Record(zone.name, option.Fits(zone), kCard.Unique());
  if (!option.Fits(zone)) {
    PlayWrong();
    return;
  }
  Lock();
  // The word now shows in the joined piece, so the option is hidden to avoid showing it twice.
  synonymWord->text = NameOf(zone.name);
  option.object->SetActive(false);
  JoinPieces();
  PlayRight();
  Win(3);
}

void Game::JoinPieces() {
  const auto nudge = [](const Label& word, float by) {
    // The label's parent is moved, not the label, so that the coloured piece travels with its
    // text.
    const Ref<Object> piece = word.object->Parent();
    return Tween::MoveLocalAxis(piece, 0, piece->LocalPosition().x + theme::Units(by), 0.2f)
        .Easing(Ease::InOutSine)
        .PingPong(1);
  };
  nudge(*baseWord, kPieceGap);
  // Each piece moves 3 units inwards, which closes the gap of 6. The sound and the burst hang on
  // one of the two tweens, so they play once.
  nudge(*synonymWord, -kPieceGap).Then(*this, [this] {
    PlaySound("switch22");
    uiPsfx->Play();
  });
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Identifies_Synonyms_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kWords))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::synonyms
