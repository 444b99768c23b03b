/*
 * Deals a word's syllables as shuffled pieces and has the child drop them in reading order onto
 * slots that already hold the same text, drawn clear. Prepare fills the deck, Deal lays out one
 * word, and Ask introduces it and unlocks the board. From then on the pieces drive the game: a
 * press goes to SelectSyllable, a drop on a slot to Validate and a drop elsewhere to OnMiss.
 * syllableIndex ties them together, as it names the one slot that accepts a drop. When it reaches
 * the syllable count, CompleteSyllable locks the board and NextWordTransition replays the word and
 * wins the round.
 */
#include "games/syllable_building/build_words/build_words.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::build_words {
namespace {

using Game = Challenge_LIN_VIS_Build_Words_Syllables_1;

constexpr CardCode kCard{"CCPPS"};
constexpr std::string_view kInstruction = "companion_LIN_VIS_Build_Words_Syllables_1_instruction";
constexpr std::string_view kFirstSyllableFirst =
    "companion_LIN_VIS_Build_Words_Syllables_1_drag_initial_syllable_first";
// Levels 1 and 2 use two of their three table words, level 3 uses all three of its own: seven
// words in all.
constexpr int kPerLevel[] = {2, 2, 3};
constexpr float kBannerSeconds = 4;

// The list is a function static, so the span that Words() returns stays valid for the whole run.
// "RÓN#ron" is a piece that shows RÓN and takes its sound from the name ron.
const std::vector<Word>& Table() {
  static const std::vector<Word> words = {
      {1, "camel", {"CA", "ME", "LLO"}},  {1, "jellyfish", {"ME", "DU", "SA"}},
      {1, "worm", {"GU", "SA", "NO"}},    {2, "shark", {"TI", "BU", "RÓN#ron"}},
      {2, "cookie", {"GA", "LLE", "TA"}}, {2, "tomato", {"TO", "MA", "TE"}},
      {3, "horse", {"CA", "BA", "LLO"}},  {3, "bill", {"BI", "LLE", "TE"}},
      {3, "raccoon", {"MA", "PA", "CHE"}}};
  return words;
}

// Makes the slot from which the others are dealt. Deal, SelectSyllable, Validate and
// CompleteSyllable look its children up as "Text", "Hint" and "Checkmark", so the names must stay
// in step; that is why the badge, made as "check", is renamed.
Object& AddSlot(Object& row) {
  Image& zone = theme::AddDropZone(row, "Slot", {.w = 52, .h = 44});
  zone.color = kWhite.WithAlpha(0.92f);
  // The text is there from the start but has a clear colour; a right drop reveals it by changing
  // the colour alone.
  theme::AddLabel(*zone.object, "Text", {}, {.w = -6, .h = -4},
                  {.size = 20, .color = kClear, .font = Typeface::PrintBold});
  Image& hint = theme::AddPanel(*zone.object, "Hint", {.w = 6, .h = 6},
                                {.color = theme::kYellow.WithAlpha(0.45f), .shadow = false});
  hint.object->SetActive(false);
  Object& tick = *theme::AddBadge(*zone.object, "check", theme::kGreen).object;
  theme::PlaceAt(tick, {.x = 1, .y = 1, .w = 20, .h = 20});
  tick.name = "Checkmark";
  tick.SetActive(false);
  return *zone.object;
}

// Sets up one model piece and one model slot for the two dealers. The piece's three events are
// bound on the model, before anything is dealt.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  // A soft light behind the thing while its finished word is celebrated.
  Image& light = theme::AddPanel(
      board.area, "Highlight", {.y = 0.74f, .w = 140, .h = 140},
      {.color = theme::kYellow.WithAlpha(0.4f), .radius = theme::kRound, .shadow = false});
  light.object->SetActive(false);
  game.modelHighlight = light.object;
  theme::View3D& view = theme::AddView3D(board.area, "Object", {.y = 0.74f, .w = 160, .h = 130});
  view.object->Get<Image>()->takesTouches = true;
  view.object->Add<Button>().onClick.Bind(game, &Game::OnTouchExperience);
  game.objectView = view;

  game.pieces = board.Pills({.y = 0.38f, .h = 48}, {.cell = {50, 42}, .columns = 3, .spacing = 8},
                            {.color = theme::kYellow, .size = 20});
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.onPress.Bind(game, &Game::SelectSyllable);
  piece.onDrop.Bind(game, &Game::Validate);
  piece.onMiss.Bind(game, &Game::OnMiss);

  Object& row = *theme::AddRow(board.area, "Slots", {.y = 0.14f, .h = 48}, 8).object;
  game.slots = kit::AddDealer(AddSlot(row));
}

}  // namespace

std::span<const Word> Words() {
  return Table();
}

std::span<const int> WordsPerLevel() {
  return kPerLevel;
}

// Without a "#", find gives npos and substr keeps the whole entry, so "CA" stays "CA" while
// "RÓN#ron" gives "RÓN".
Text GetSyllableText(std::string_view entry) {
  return Text(entry.substr(0, entry.find('#')));
}

// "RÓN#ron" gives "ron"; an entry without a mark, such as "CA", names its own sound.
Text GetSyllableAudio(std::string_view entry) {
  const size_t mark = entry.find('#');
  return Text(mark == std::string_view::npos ? entry : entry.substr(mark + 1));
}

// If the shuffle returns CA, ME, LLO unchanged, the swap makes it LLO, ME, CA. This relies on the
// first and last entries being different, as they are in the table's words. A single entry comes
// back as it is.
std::vector<std::string_view> Shuffled(const std::vector<std::string_view>& entries) {
  std::vector<std::string_view> order = entries;
  Random::Shuffle(order);
  if (order == entries && order.size() > 1) std::swap(order.front(), order.back());
  return order;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Word& word : Table()) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {} {}", word.level, word.id), .clips = {std::string(word.id)}});
    // The round's one answer is the whole word in its order.
    Text built;
    for (const std::string_view entry : word.syllables)
      built += GetSyllableText(entry);
    round.options.push_back(built.ToLower().Utf8());
    // The joined syllables count as right only if they spell the word's name: CA, ME and LLO must
    // give the name of "camel" in lower case. A misspelt entry therefore leaves its round with no
    // right answer.
    if (built.ToLower() == Game::Name(word.id)) round.right.push_back(built.ToLower().Utf8());
    round.clips.emplace_back(kInstruction);
    round.clips.emplace_back(kFirstSyllableFirst);
  }
  return rounds;
}

void Game::Prepare() {
  levels = Levels(std::vector<int>(std::begin(kPerLevel), std::end(kPerLevel)));
  words = kit::Deck<Word>(Table());
}

void Game::Deal() {
  // Numbers the words within a level: 0 when the level has changed since the last deal, otherwise
  // one more. levelShown begins at -1, so the first deal gives 0.
  optionIndex = currentLevel == levelShown ? optionIndex + 1 : 0;
  levelShown = currentLevel;
  current = words.Take(LevelNumber());
  syllableIndex = 0;
  modelHighlight->SetActive(false);
  model = syllable_building::ShowWordObject(*objectView, std::string(current.id), vfs);
  // Pieces and slots are both dealt under the syllable's shown text. Validate compares these two
  // names, and Ask finds the first piece by its name.
  for (const std::string_view entry : Shuffled(current.syllables)) {
    pieces->Deal(GetSyllableText(entry).Utf8(),
                 [&](Object& piece) { kit::SetText(piece, GetSyllableText(entry)); });
  }
  // Slots are dealt in reading order, since SlotAt takes a position in the dealt list to be a
  // position in the word.
  for (const std::string_view entry : current.syllables) {
    slots->Deal(GetSyllableText(entry).Utf8(), [&](Object& slot) {
      kit::SetText(slot, GetSyllableText(entry));
      slot.Find("Text")->Get<Label>()->color = kClear;
      slot.Find("Hint")->SetActive(false);
      slot.Find("Checkmark")->SetActive(false);
    });
  }
}

// The instruction is shown and spoken on a level's first word, and the board stays locked until it
// has been said. Later words of the level go straight to the word's own sound.
Task Game::Ask() {
  co_await Seconds(0.1f);
  pieces->Freeze();
  slots->Freeze();
  ShowBoard();
  objectView->FrameThing(0.8f);
  if (optionIndex == 0) {
    Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
    Banner().ShowMessage(kBannerSeconds);
    co_await Seconds(Say({Sound(kInstruction)}));
  }
  OnTouchExperience();
  Unlock();
  if (IsFirstWord()) {
    Hint(pieces->Find(GetSyllableText(current.syllables.front()).Utf8()), SlotAt(0));
  }
}

// Gives an empty reference past the last slot, which is what Validate meets when no syllable is
// due any more.
Ref<Object> Game::SlotAt(int index) const {
  const std::vector<Ref<Object>> dealt = slots->Dealt();
  return index < Count(dealt) ? dealt[index] : Ref<Object>();
}

void Game::OnTouchExperience() {
  Tween::Scale(objectView->object, Vec3(1.08f), 0.15f).PingPong(1);
  Say({Sound(current.id)});
}

// Says the pressed syllable as it sounds in its word: for LLO in "camel" the clip is chosen with
// "came" as the text before it. The first syllable with that text is the one said.
void Game::SelectSyllable(const std::string& piece) {
  if (IsFirstWord() && syllableIndex == 0) SlotAt(0)->Find("Hint")->SetActive(true);
  for (size_t i = 0; i < current.syllables.size(); ++i) {
    if (GetSyllableText(current.syllables[i]) != Text(piece)) continue;
    Text before;
    for (size_t j = 0; j < i; ++j)
      before += GetSyllableText(current.syllables[j]);
    Say({kit::WordTable::SyllableClip(GetSyllableAudio(current.syllables[i]), before.ToLower())});
    return;
  }
}

// A drop counts if a slot is due, it is this very slot, and its name equals the piece's. The empty
// reference must be tested before it is compared. The first word, which has the hint, is left out
// of the records here and in Wrong.
void Game::Validate(kit::Piece& piece, Object& slot) {
  const std::string& text = piece.object->name;
  const Ref<Object> due = SlotAt(syllableIndex);
  if (!due || &*due != &slot || slot.name != text) {
    Wrong(&slot, text);
    return;
  }
  EndHint();
  slot.Find("Hint")->SetActive(false);
  if (!IsFirstWord()) Record(current.id, true, kCard.Unique());
  piece.Retire();
  piece.object->SetActive(false);
  // The next slot is due at once: a syllable dropped on it while this one is confirmed counts.
  ++syllableIndex;
  Run(CompleteSyllable(slot));
}

// With no slot, Wrong plays the error sound and leaves out the advice about the first syllable.
void Game::OnMiss() {
  Wrong(nullptr, {});
}

// The advice is for a piece other than the first syllable dropped on a slot while none is filled.
// In "camel", ME dropped first brings the banner; CA dropped on the second slot brings just the
// sound.
void Game::Wrong(const Object* slot, const std::string& piece) {
  if (!IsFirstWord()) Record(current.id, false, kCard.Unique());
  const bool notFirst = piece != GetSyllableText(current.syllables.front()).Utf8();
  if (slot && notFirst && syllableIndex == 0) {
    Banner().SetLinesByLeght(Texts::GetTextActivities(kFirstSyllableFirst));
    Banner().ShowMessage(kBannerSeconds);
    Say({kit::Effect("Touch/card_wrong"), Sound(kFirstSyllableFirst)});
    return;
  }
  Say({kit::Effect("Touch/card_wrong")});
}

// Takes the slot as a reference of its own, because the task outlives the call from Validate, and
// tests it again after the wait.
Task Game::CompleteSyllable(Ref<Object> slot) {
  slot->Find("Text")->Get<Label>()->color = theme::kInk;
  slot->Find("Checkmark")->SetActive(true);
  Say({kit::Effect("Touch/card_success")});
  // Validate has already counted this syllable, so the third of three arrives here with 3. The
  // board is locked before the replay starts.
  if (syllableIndex == Count(current.syllables)) {
    Lock();
    Run(NextWordTransition());
  }
  co_await Seconds(0.5f);
  if (slot) slot->Find("Checkmark")->SetActive(false);
}

Task Game::NextWordTransition() {
  modelHighlight->SetActive(true);
  co_await Seconds(0.5f);
  Text before;
  for (const std::string_view entry : current.syllables) {
    const Text shown = GetSyllableText(entry);
    co_await Seconds(
        Say({kit::WordTable::SyllableClip(GetSyllableAudio(entry), before.ToLower())}));
    before += shown;
  }
  // The word's sound and the animation start together, and the longer one sets the pause: 1.5 and
  // 3 seconds pass 4 to Win.
  const float said = PlayRight({Sound(current.id)});
  const float played = WordObjects::AnimateExperience(model, 0);
  Win(std::max(said, played) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Build_Words_Syllables_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_BWS"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Build_Words_Syllables_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::build_words
