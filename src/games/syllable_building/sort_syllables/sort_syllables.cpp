/*
 * Runs five activities from one table: the child drags syllables onto the slots that bear them
 * until the word is formed. Prepare finds the variant by its slug and shuffles its words; Deal
 * lays the slots in reading order and the pieces in another, both named by the upper-case
 * syllable. Validate compares those names and hands over to OnCorrect or OnWrong. A slot counts as
 * filled once its text is visible, and syllableCount tells when the word is complete. A mistake
 * leaves a delayed instruction waiting, which has to be stopped before the word ends or changes.
 */
#include "games/syllable_building/sort_syllables/sort_syllables.h"

#include <map>
#include <numeric>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "games/syllable_building/word_levels.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::sort_syllables {
namespace {

using Game = Challenge_LIN_VIS_Form_Words_Contain_1;

constexpr std::string_view kInstruction = "companion_sort_syllables_and_form_words";
constexpr std::string_view kTryAgain = "companion_oh_try_again";

// Built on the first call, so Register can use it during start-up whatever the order of
// initialisation. It lives for the rest of the run, so the pointer a game keeps to its variant
// stays valid. Each word is dealt once in a play, so a level must list at least as many words as
// it asks wins: the third activity's last level has five for five.
const std::vector<Variant>& Table() {
  static const std::vector<Variant> variants = {
      {"LIN_VIS_Form_Words_Contain_1",
       "UAC_FOWC1",
       {2, 2, 2},
       {{"thread", "ice_cream", "leaf", "smoke"},
        {"hammock", "rocket", "bone", "ant"},
        {"home", "egg_s", "footprints", "ice", "flour"}}},
      {"LIN_VIS_Form_Words_Contain_2",
       "UAC_FOWC2",
       {3, 3, 4},
       {{"coat", "ball", "robot"},
        {"drum", "bee", "bamboo"},
        {"dragonfly", "tray", "shark", "whistle"}}},
      {"LIN_VIS_Form_Words_Contain_3",
       "UAC_FOWC3",
       {3, 4, 5},
       {{"feather_s", "beach", "silver", "plate", "plane", "iron"},
        {"planet", "plantation", "hotdog_cl", "explosion", "duster", "banana", "plastic", "clap"},
        {"airplane_2", "clay", "birthday", "canteen", "explorer"}}},
      {"LIN_VIS_Form_Words_Contain_4",
       "UAC_FOWC4",
       {2, 2, 2},
       {{"taxi", "explosion", "sixth", "text", "toxic"},
        {"boxer", "extinguisher", "xylophone", "saxophone"},
        {"hexagon", "squeezer", "alien", "experiment"}}},
      {"LIN_VIS_Form_Words_Contain_5",
       "UAC_FOWC5",
       {3, 4, 5},
       {{"pineapple", "nest", "leaf", "cat", "pear", "bed", "house", "moon", "soup"},
        {"blackboard", "sailboat", "lettuce", "grater", "tree", "bamboo", "tomato", "chain",
         "backpack", "heart", "orange", "star"},
        {"umbrella", "orange", "school", "microscope", "butterfly", "turtle", "curtain", "baggage",
         "stair", "banana", "bus_cl", "organ", "tambourine_cl", "bat", "elephant"}}},
  };
  return variants;
}

// Words shown by another word's picture. An id that isn't here uses its own.
const std::map<std::string_view, std::string_view, std::less<>> kPictures = {
    {"smoke", "volcano"}, {"explosion", "volcano"},  {"feather_s", "wing"},
    {"beach", "sea"},     {"sailboat", "boat"},      {"tambourine_cl", "tambourine"},
    {"bus_cl", "bus"},    {"airplane_2", "airplane"}};

// Kept apart from the pictures because the two differ: "flour" has its own picture but another
// object, while "sailboat" borrows only a picture.
const std::map<std::string_view, std::string_view, std::less<>> kObjects = {
    {"smoke", "volcano"}, {"explosion", "volcano"}, {"feather_s", "wing"},
    {"beach", "sea"},     {"flour", "flour_2"},     {"airplane_2", "airplane"}};

constexpr float kSpacing = 6;
/// The slot row, as a share of the board's height from its foot, and its height; the picture's
/// side and the gap between its foot and the row.
constexpr float kSlotsAt = 0.45f;
constexpr float kSlotsRow = 60;
constexpr float kPictureSide = 112;
constexpr float kUnderPicture = 6;
/// Kept clear at the board's two sides, together.
constexpr float kMargin = 12;
constexpr float kTextSize = 20;

/// Between the slots and pieces of a word of five syllables, which fill the phone's width: closer
/// together, each is wide enough for its syllable at a size that a child reads.
constexpr float kTightSpacing = 2;

// Four syllables are set 6 units apart, five or more 2 units apart.
float SpacingFor(int syllables) {
  return syllables >= 5 ? kTightSpacing : kSpacing;
}

/// The side of a slot and of a piece, by the word's syllables: smaller as the word grows, and
/// never so large that the row leaves one line of the board.
float CellSide(int syllables, float rowWidth) {
  // Indexed by the number of syllables less one; a count above five uses the last side. The width
  // wins where it is tighter: five syllables in a row 160 units wide get (160 - 12 - 4 * 2) / 5 =
  // 28, not 32.
  constexpr float kSides[] = {58, 58, 50, 40, 32};
  const float fits =
      (rowWidth - theme::Units(kMargin) - (syllables - 1) * theme::Units(SpacingFor(syllables))) /
      syllables;
  return std::min(theme::Units(kSides[std::clamp(syllables, 1, 5) - 1]), fits);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  // The picture stands a little above the slots, whatever the board's height: on the tablet's
  // shorter board a share of it put the slots over the picture's foot.
  const theme::Place picture{.y = kSlotsAt, .dy = kSlotsRow / 2 + kUnderPicture + kPictureSide / 2};
  // The picture's centre is 30 + 6 + 56 = 92 units above the row's. Half the card's height down
  // from there is 36, which leaves 6 units over the row's upper edge. Card, object and burst share
  // this centre, so the object appears where the picture was.
  theme::Place cardPlace = picture;
  cardPlace.w = cardPlace.h = kPictureSide;
  const theme::Card card = theme::AddCard(board.area, "Picture", cardPlace);
  game.card = card.object;
  game.cardImage = card.picture;
  theme::Place objectPlace = picture;
  objectPlace.w = 150;
  objectPlace.h = 120;
  theme::View3D& view = theme::AddView3D(board.area, "Object", objectPlace);
  game.objectView = view;
  theme::Place burstPlace = picture;
  burstPlace.w = burstPlace.h = 1;
  game.burst = AddStarBurst(board.area, "Burst", burstPlace);

  // The cell and spacing here are only starting values: Deal sets both for each word.
  Object& row = *theme::AddGrid(board.area, "Slots", {.y = kSlotsAt, .h = kSlotsRow},
                                {.cell = {50, 50}, .spacing = kSpacing})
                     .object;
  Image& slot = theme::AddDropZone(row, "Slot", {.w = 50, .h = 50});
  slot.color = kWhite.WithAlpha(0.92f);
  // Transparent, not absent: the slot holds its syllable from the start, and IsFilled reads the
  // alpha of this colour.
  theme::AddLabel(*slot.object, "Text", {}, {.w = -2, .h = -2},
                  {.size = kTextSize, .color = kClear, .font = Typeface::PrintBold});
  game.slots = kit::AddDealer(*slot.object);

  game.pieces = board.Pills({.y = 0.17f, .h = 60}, {.cell = {50, 50}, .spacing = kSpacing},
                            {.color = theme::kYellow, .size = kTextSize});
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySyllable);
  piece.onDrop.Bind(game, &Game::Validate);
}

}  // namespace

std::span<const Variant> Variants() {
  return Table();
}

// "smoke" gives "volcano_1", and "leaf", which isn't in the map, gives "leaf_1".
std::string PictureOf(std::string_view id) {
  const auto found = kPictures.find(id);
  return fmt::format("{}_1", found == kPictures.end() ? id : found->second);
}

// Unlike a picture, an object gets no suffix, and an id outside the map goes through NormalizeId.
std::string ObjectOf(std::string_view id) {
  const auto found = kObjects.find(id);
  return found == kObjects.end() ? WordObjects::NormalizeId(id) : std::string(found->second);
}

// A shuffle can land on the reading order, so the ends are then swapped: {0, 1, 2} becomes {2, 1,
// 0}. Two syllables therefore always come out as {1, 0}, and a single one stays {0}.
std::vector<int> PieceOrder(int syllables) {
  std::vector<int> order(syllables);
  std::iota(order.begin(), order.end(), 0);
  Random::Shuffle(order);
  if (syllables > 1 && std::ranges::is_sorted(order)) std::swap(order.front(), order.back());
  return order;
}

std::vector<kit::WordRound> Rounds(const Variant& variant) {
  syllable_building::WordLevels levels(variant.words.begin(), variant.words.end());
  return syllable_building::RoundPerWord(
      levels, [](int /*level*/, const SylWord& word, kit::WordRound& round) {
        // Each syllable has a slot that takes it.
        for (const Text& syllable : word.syllables) {
          round.options.push_back(syllable.ToUpper().Utf8());
          round.right.push_back(syllable.ToUpper().Utf8());
        }
        round.needed = Count(word.syllables);
        round.pictures = {PictureOf(word.id)};
        // The word has two sounds here: Ask plays the one for the id as written, and OnCorrect the
        // one for the normalized id.
        round.clips = {word.id, WordObjects::NormalizeId(word.id), std::string(kInstruction)};
      });
}

void Game::Prepare() {
  // The same class serves all five activities; the slug of the one being played decides the words
  // and the card.
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = Levels(variant->wins);
  words.clear();
  for (int level = 0; level < Count(variant->words); ++level) {
    // The table counts levels from 0, while Deal compares a word's level with LevelNumber, which
    // counts from 1.
    for (const std::string_view id : variant->words[level])
      words.push_back(kit::WordTable::SpanishSylWord(level + 1, std::string(id)));
  }
  Random::Shuffle(words);
}

void Game::ClearGame() {
  // A try again that is still waiting would name the word that follows.
  delayedInstruction.Stop();
  syllableCount = 0;
  // OnCorrect hid the card to make room for the object, so it has to come back for the next word.
  card->SetActive(true);
  objectView->ClearStage();
  TurnGame::ClearGame();
}

void Game::Deal() {
  // Takes the first word of this level not yet used, and marks it in the list so that it isn't
  // dealt again. The list is shuffled, so the choice is random.
  for (SylWord& word : words) {
    if (word.picked || word.level != LevelNumber()) continue;
    word.picked = true;
    current = word;
    break;
  }
  cardImage->sprite = Picture(PictureOf(current.id));
  const int count = Count(current.syllables);
  // Both rows get the side worked out from the slots' width, so a piece is as big as the slot it
  // goes to.
  const Vec2 cell(CellSide(count, slots->object->Rect().Width()));
  for (kit::Dealer* dealer : {&*slots, &*pieces}) {
    GridLayout& grid = *dealer->object->Get<GridLayout>();
    grid.cellSize = cell;
    grid.spacing = Vec2(theme::Units(SpacingFor(count)));
  }
  std::vector<Ref<Label>> labels;
  for (const Text& syllable : current.syllables) {
    slots->Deal(syllable.ToUpper().Utf8(), [&](Object& slot) {
      // The hidden text is set now so that its label can share in the common text size below;
      // OnCorrect only has to colour it.
      kit::SetText(slot, syllable.ToUpper());
      slot.Find("Text")->Get<Label>()->color = kClear;
      slot.Rect().SetSize(cell);
      labels.push_back(slot.Find("Text")->Get<Label>());
    });
  }
  // PieceOrder gives places in the word, so each index picks the syllable for the next piece in
  // the row.
  for (const int index : PieceOrder(count)) {
    const Text syllable = current.syllables[index].ToUpper();
    pieces->Deal(syllable.Utf8(), [&](Object& piece) {
      kit::SetText(piece, syllable);
      piece.Rect().SetSize(cell);
      labels.push_back(piece.Find("Text")->Get<Label>());
    });
  }
  // One size on its slots and its pieces alike.
  theme::OneTextSize(labels, kTextSize);
  // The word's object plays once the word is formed: it is made with the board, hidden.
  wordObject = syllable_building::ShowWordObject(*objectView, ObjectOf(current.id), vfs);
  wordObject->SetActive(false);
}

Text Game::InstructionText() const {
  return fmt::format("{} <b>{}</b>.", Texts::GetTextActivities(kInstruction).Utf8(),
                     Texts::GetTextNameCharacter(current.id).ToLower().Utf8());
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  slots->Freeze();
  pieces->Freeze();
  ShowBoard();
  // Run doesn't wait for the instruction, so the board unlocks at once and the child can begin
  // while it is being said.
  Run(ShowInstructionCR(true, 0));
  Unlock();
  co_await Seconds(1);
  // Slots and pieces are named in upper case, so the syllable must be too for Find to match.
  const Text first = current.GetFirstSyllable().ToUpper();
  Hint(pieces->Find(first.Utf8()), slots->Find(first.Utf8()));
}

// Ask uses it at once and with sound; OnWrong uses it silently, after a delay, to put the
// instruction back on the banner.
Task Game::ShowInstructionCR(bool withAudio, float delay) {
  co_await Seconds(delay);
  if (withAudio) {
    Banner().ShowMessageWithAudio(InstructionText(), {Sound(kInstruction), Sound(current.id)},
                                  false);
  } else {
    Banner().SetLinesByLeght(InstructionText());
    Banner().ShowMessage(0);
  }
}

// Finds the piece's syllable in the word and gathers what comes before it, which SyllableClip
// takes as well. Where a syllable occurs twice, either piece says the first occurrence.
void Game::PlaySyllable(const std::string& piece) {
  Text before;
  for (const Text& syllable : current.syllables) {
    if (syllable.ToUpper() == Text(piece)) {
      Say({kit::WordTable::SyllableClip(syllable, before)});
      return;
    }
    before += syllable;
  }
}

// An alpha of 0 means empty. Anything that changes the label's alpha changes which slots accept a
// piece.
bool Game::IsFilled(const Object& slot) const {
  return slot.Find("Text")->Get<Label>()->color.a > 0;
}

// A drop outside the asking time or on a filled slot is ignored and records nothing. Matching goes
// by name, not by place, so either of two equal pieces fits either of their slots.
void Game::Validate(kit::Piece& piece, Object& slot) {
  if (!IsAsking()) return;
  // A filled slot takes nothing more: its twin syllable has a slot of its own.
  if (IsFilled(slot)) return;
  if (slot.name == piece.object->name) {
    OnCorrect(piece, slot);
  } else {
    OnWrong();
  }
}

void Game::OnCorrect(kit::Piece& piece, Object& slot) {
  Record(current.id, true, kit::CardNamed(variant->card));
  EndHint();
  slot.Find("Text")->Get<Label>()->color = theme::kInk;
  // The slot now shows the syllable in ink, so the piece is taken out of play and hidden.
  piece.Retire();
  piece.object->SetActive(false);
  // In a word of three syllables the first two end here with only the right sound; the third goes
  // on to finish the word.
  if (++syllableCount < Count(current.syllables)) {
    PlayRight();
    return;
  }
  Lock();
  // An instruction left over from a mistake would otherwise come up during the finish.
  delayedInstruction.Stop();
  const float said = PlayRight({Sound(WordObjects::NormalizeId(current.id))});
  card->SetActive(false);
  burst->Play();
  wordObject->SetActive(true);
  objectView->FrameThing(0.8f);
  const float played = WordObjects::AnimateExperience(wordObject, 0);
  // Leaves time for the longer of the two: a sound of 1.5 seconds and an animation of 3 give 5.
  Win(std::max(said, played) + 2);
}

void Game::OnWrong() {
  Record(current.id, false, kit::CardNamed(variant->card));
  const float said = PlayWrong();
  Banner().SetLinesByLeght(Texts::GetTextCompanion(kTryAgain));
  Banner().ShowMessage(said);
  // The earlier wait is stopped before its handle is replaced, so two quick mistakes leave one
  // instruction pending, not two. It comes a second after the wrong sound ends: at 3 seconds for a
  // sound of 2.
  delayedInstruction.Stop();
  delayedInstruction = Run(ShowInstructionCR(false, said + 1));
}

// The registered function takes no arguments, so the variant's index is built into the function
// itself.
template <int N>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(Variants()[N]);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // The card's total is the sum of the wins over the levels: {3, 4, 5}
                          // gives 12.
                          entry.cards = syllable_building::CardOf(
                              variant.card, std::reduce(variant.wins.begin(), variant.wins.end()));
                        });
  // Each variant needs its own line, because the index is fixed at compile time: a new row in the
  // table isn't picked up here by itself.
  kit::WordRounds::Register(std::string(Variants()[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(Variants()[1].slug), RoundsOf<1>);
  kit::WordRounds::Register(std::string(Variants()[2].slug), RoundsOf<2>);
  kit::WordRounds::Register(std::string(Variants()[3].slug), RoundsOf<3>);
  kit::WordRounds::Register(std::string(Variants()[4].slug), RoundsOf<4>);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::sort_syllables
