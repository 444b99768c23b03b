/*
 * Shows a 3D object with its word cut into syllable slots, one of them empty, and has the child
 * drag in the right one of two syllables. Deal splits the word, picks the slot to empty, fills the
 * others and creates the object. The empty slot is marked by its enabled collider, the state that
 * EmptySlot searches for and OnDrop clears. Slots are dealt under their syllable and pieces under
 * their option, so Ask can find the matching piece by the slot's name.
 */
#include "games/reading/completed_words_bl/completed_words_bl.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "platform/text/text_style.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::completed_words_bl {
namespace {

using Game = Challenge_LIN_VIS_Completed_Words_Bl_1;

constexpr CardCode kCard{"COWBL1"};
constexpr std::string_view kInstruction = "companion_complete_word_drag_syllable";
// Shared by the slots that Deal fills and the one that OnDrop completes, so a finished word has
// one colour throughout.
constexpr Color kFilled = theme::kMint;

// Impermeable parts as im-per-me-a-ble, so its syllable with bl is the fifth.
constexpr SentenceComplete kSentences[] = {
    {1, "blouse", 0, {"blu", "blo"}},     {1, "wire", 1, {"bli", "ble"}},
    {1, "town", 1, {"blo", "blu"}},       {1, "board", 1, {"ble", "bla"}},
    {1, "saber", 1, {"bli", "ble"}},      {1, "block_toy", 0, {"blo", "blu"}},
    {2, "saber", 1, {"ble", "blo"}},      {2, "tummy", 1, {"bli", "ble"}},
    {2, "wood_table", 1, {"blo", "bla"}}, {2, "white", 0, {"blan", "blen"}},
    {2, "tummy", 1, {"ble", "bli"}},      {2, "bible", 1, {"blio", "blia"}},
    {3, "cloudy", 1, {"bla", "blo"}},     {3, "white", 0, {"blan", "blen"}},
    {3, "furniture", 1, {"bla", "ble"}},  {3, "raincoat", 4, {"bla", "ble"}},
    {3, "library", 1, {"blie", "blio"}},  {3, "sunscreen", 0, {"bla", "blo"}}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Image& frame =
      theme::AddPanel(board.area, "Frame", {.y = 0.75f, .w = 132, .h = 108}, {.color = kWhite});
  game.view = theme::AddView3D(*frame.object, "Object", {.w = -8, .h = -8});

  Object& row = *theme::AddGrid(board.area, "Slots", {.y = 0.45f, .w = -4, .h = 40},
                                {.cell = {33, 34}, .spacing = 3})
                     .object;
  // Each syllable becomes a copy of this drop zone, the filled ones too; Deal then disables the
  // collider on those that must not take a piece.
  Image& slot = theme::AddDropZone(row, "Slot");
  theme::AddLabel(*slot.object, "Text", {}, {}, {.size = 15, .font = Typeface::PrintBold});
  game.slots = kit::AddDealer(*slot.object);

  game.pieces = board.Pills({.y = 0.18f, .h = 44}, {.cell = {64, 40}, .columns = 2, .spacing = 20},
                            {.size = 18});
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySyllable);
  piece.onDrop.Bind(game, &Game::OnDrop);
}

/// The row's slot, or where its word has one of its pieces should its syllables ever part
/// otherwise, so that a round can always be completed.
int EmptyAt(const SentenceComplete& sentence, const std::vector<Text>& syllables) {
  const auto fits = [&](int j) {
    return std::ranges::count(sentence.options, std::string_view(syllables[j].Utf8())) > 0;
  };
  // The bound is tested first because `fits` indexes the syllables directly. For im-per-me-a-ble
  // with hideAt 4 and the options bla and ble, the fifth syllable fits and 4 is returned.
  if (sentence.hideAt < Count(syllables) && fits(sentence.hideAt)) return sentence.hideAt;
  // Were the same word cut in four, as im-per-mea-ble, hideAt 4 would lie outside, and this search
  // would find "ble" at 3.
  for (int j = 0; j < Count(syllables); ++j) {
    if (fits(j)) return j;
  }
  // With no match the configured place is kept, limited to the last syllable. A word without
  // syllables gives -1, which matches no slot.
  return std::min(sentence.hideAt, Count(syllables) - 1);
}

}  // namespace

std::span<const SentenceComplete> Sentences() {
  return kSentences;
}

// The cut comes from the word table and not from kSentences, which is why `hideAt` is checked
// against it wherever it is used.
std::vector<Text> SyllablesOf(const SentenceComplete& sentence) {
  return kit::WordTable::SpanishSylWord(sentence.level, std::string(sentence.id), false).syllables;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const SentenceComplete& sentence : kSentences) {
    const std::vector<Text> syllables = SyllablesOf(sentence);
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", sentence.level, sentence.id),
                       .clips = {std::string(sentence.id), std::string(kInstruction)}});
    for (std::string_view option : sentence.options) {
      round.options.emplace_back(option);
      // Looks at `hideAt` alone, without the search that EmptyAt makes, so `right` stays empty
      // when neither option is the syllable at that place.
      if (sentence.hideAt < Count(syllables) && syllables[sentence.hideAt] == option) {
        round.right.emplace_back(option);
      }
    }
  }
  return rounds;
}

Ref<Object> Game::EmptySlot() const {
  // Returns null once OnDrop has filled the gap, or when Deal left no slot empty.
  for (const Ref<Object>& slot : slots->Dealt()) {
    if (slot->Get<Collider2D>()->IsEnabled()) return slot;
  }
  return nullptr;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  sentences = kit::Deck<SentenceComplete>(kSentences);
}

void Game::Deal() {
  current = sentences.Take(LevelNumber());
  const std::vector<Text> syllables = SyllablesOf(current);
  // Five syllables still fit across a phone.
  slots->object->Get<GridLayout>()->cellSize = {Count(syllables) > 4 ? 33.0f : 42.0f, 36};
  const int emptyAt = EmptyAt(current, syllables);
  for (int j = 0; j < Count(syllables); ++j) {
    const bool empty = j == emptyAt;
    // The empty slot is dealt under its missing syllable as well; its text is blank, but its name
    // still holds the answer.
    slots->Deal(syllables[j].Utf8(), [&](Object& slot) {
      kit::SetText(slot, empty ? Text() : syllables[j]);
      slot.Get<Image>()->color = empty ? kWhite : kFilled;
      slot.Get<Collider2D>()->SetEnabled(empty);
    });
  }
  for (std::string_view option : current.options) {
    pieces->Deal(std::string(option), [&](Object& piece) {
      // The shown text is looked up and put in lower case, while the piece's name stays the plain
      // option used for matching and for the clip.
      kit::SetText(piece, Texts::GetTextNameCharacter(option).ToLower());
    });
  }
  // The object goes into the view's stage before FrameThing is called, so there is something to
  // frame.
  obj3d = WordObjects::CreateExperience(current.id, {.vfs = &vfs, .container = view->Stage()});
  view->FrameThing(0.8f);
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  slots->Freeze();
  pieces->Freeze();
  ShowBoard();
  // The instruction is not waited for, so the pieces unlock while it may still be playing.
  Instruct(kInstruction);
  const Ref<Object> empty = EmptySlot();
  // Without an empty slot there is no name to search for, so the hint is left out.
  if (empty) Hint(pieces->Find(empty->name), empty);
  Unlock();
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  // The 3D object hangs in the view's stage and not under the slots or pieces, so it is removed
  // here; otherwise it would stay beside the next word's object.
  view->Stage().DestroyChildren();
}

void Game::PlaySyllable(const std::string& syllable) {
  Say({kit::WordTable::SyllableClip(syllable, {})});
}

void Game::OnDrop(kit::Piece& piece, Object& slot) {
  const bool right = piece.Fits(slot);
  Record(current.id, right, kCard.Unique());
  // A wrong piece changes nothing on the board, which stays unlocked for another try.
  if (!right) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // The other piece takes nothing more until the next word.
  Lock();
  // The text is taken from the piece's name, so it must be set before the piece is destroyed.
  kit::SetText(slot, Texts::GetTextNameCharacter(piece.object->name).ToLower());
  slot.Get<Image>()->color = kFilled;
  slot.Get<Collider2D>()->SetEnabled(false);
  piece.object->Destroy();
  WordObjects::AnimateExperience(obj3d);
  PlayRight({Sound(WordObjects::NormalizeId(current.id))});
  // The delay is a fixed 3 and does not follow the value that PlayRight returns.
  Win(3);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Completed_Words_Bl_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 15),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Completed_Words_Bl_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Completed_Words_Bl_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::completed_words_bl
