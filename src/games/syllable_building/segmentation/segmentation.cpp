/*
 * Plays a round in which the child rubs circles from the left, one for each syllable of the word
 * on show. BuildScene sets up one circle with its touch and completion callbacks and gives it to a
 * dealer; Prepare shuffles the words and Deal lays out the circles for one of the current level. A
 * circle's name carries its syllable and place, and the callbacks read both back from it.
 * currentIndex is the state they share: it is the place that is due, and also the number of
 * circles already filled. Rounds lists the same words and circle names for WordRounds.
 */
#include "games/syllable_building/segmentation/segmentation.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::segmentation {
namespace {

using Game = Challenge_LIN_VIS_Identifying_Syllabic_Segmentation;
using syllable_building::TouchImageFill;

constexpr CardCode kCard{"IDSS"};
constexpr std::string_view kInstruction = "lviss_instruction";
constexpr std::string_view kInstructionEnd = "lviss_instruction_end";
// The fewest circles a word gets: a word with more syllables than this gets one for each.
constexpr int kCircles = 5;
constexpr float kSpacing = 6;
/// The word's middle, as a share of the board's height, and its height.
constexpr float kWordAt = 0.45f;
constexpr float kWordHeight = 44;

// One row for each level, read as kWords[level - 1]. An id is the key to the word's syllables and
// also names its sound and its 3D object.
constexpr std::string_view kWords[][6] = {
    {"pig", "bear", "zebra", "monkey", "cat", "dog"},
    {"penguin", "horse", "camel", "snail", "crab", "rabbit"},
    {"butterfly", "bat", "crocodile", "elephant", "dragonfly", "unicorn"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  game.syllables = board.canvas.object->Add<SyllableController>();
  // Over the word, clear of it on the tablet's shorter board too.
  const float height = board.area.Rect().Size().y / theme::Units(1);
  // Sizes are in theme units here, so the share and the fixed height can be added. On a board 400
  // units high the word's upper edge is at 0.45 * 400 + 22 = 202, and the view goes above that.
  game.objectView =
      theme::AddView3D(board.area, "Object",
                       syllable_building::ViewAbove(board, kWordAt * height + kWordHeight / 2));

  const theme::Pill word =
      theme::AddPill(board.area, "Word", {}, {.y = kWordAt, .w = 124, .h = kWordHeight, .dx = -16},
                     {.color = theme::kInk, .size = 26});
  game.uiTextExperience = word.label;
  Button& speaker = theme::AddIconButton(board.area, "ButtonWord", "speaker",
                                         {.y = 0.45f, .w = 32, .h = 32, .dx = 66});
  speaker.onClick.Bind(game, &Game::PlayAudio);
  game.uiButtonWord = speaker.object;

  // Five circles, four gaps and 12 units of margin have to fit the width. A board 320 units wide
  // would allow (320 - 12 - 24) / 5 = 56.8, so the cap of 52 holds; one of 280 gives 48.8.
  const float side = std::min(
      52.0f,
      (board.area.Rect().Size().x / theme::Units(1) - 12 - kSpacing * (kCircles - 1)) / kCircles);
  Object& row = *theme::AddRow(board.area, "Circles", {.y = 0.17f, .h = side + 4}, kSpacing).object;
  Image& circle = theme::AddPanel(row, "Circle", {.w = side, .h = side},
                                  {.color = kWhite, .radius = theme::kRound});
  circle.takesTouches = true;
  Object& hint = *theme::AddBorder(*circle.object, theme::kOrange, theme::kRound, 4).object;
  hint.name = "Hint";
  // CircleOnTouch fades the ring through this group, and finds the ring by the name "Hint".
  hint.Add<CanvasGroup>();
  hint.SetAsFirstSibling();
  Image& fill = theme::AddPanel(*circle.object, "Fill", {},
                                {.color = Color::Hex(0x16CC90), .radius = theme::kRound});
  fill.fillMethod = FillMethod::Clockwise;
  theme::AddBorder(*circle.object, theme::kSoftInk, theme::kRound, 2);
  TouchImageFill& rub = circle.object->Add<TouchImageFill>();
  rub.m_image = fill;
  rub.OnTouch.Bind(game, &Game::CircleOnTouch);
  rub.OnComplete.Bind(game, &Game::CircleOnComplete);
  game.circles = kit::AddDealer(*circle.object);
}

// The place keeps names distinct when a word repeats a syllable or has several blank circles: "SO"
// at 1 becomes "SO|1", and a blank at 3 becomes " |3".
std::string CircleName(const Text& syllable, int position) {
  return fmt::format("{}|{}", syllable.IsEmpty() ? " " : syllable.Utf8(), position);
}

}  // namespace

// A word of three syllables gives five options, of which the first three are right, and needs
// three. The names come from CircleName, as in Deal, so they match the circles on the board.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 1; level <= 3; ++level) {
    for (const std::string_view id : kWords[level - 1]) {
      const std::vector<Text> syllables = kit::WordTable::SpanishSyllables(id);
      kit::WordRound& round =
          rounds.emplace_back(kit::WordRound{.label = fmt::format("level {} {}", level, id)});
      for (int position = 0; position < std::max(kCircles, Count(syllables)); ++position) {
        const Text syllable = position < Count(syllables) ? syllables[position] : Text();
        round.options.push_back(CircleName(syllable, position));
        if (!syllable.IsEmpty()) round.right.push_back(round.options.back());
      }
      round.needed = Count(syllables);
      round.clips = {std::string(id), std::string(kInstruction), std::string(kInstructionEnd)};
    }
  }
  return rounds;
}

// Cuts at the last bar, the one CircleName wrote. A blank circle gives a space, not an empty
// string.
std::string Game::SyllableOf(const Object& circle) {
  return circle.name.substr(0, circle.name.rfind('|'));
}

// Only for names made by CircleName: std::stoi throws if no number follows the bar.
int Game::PositionOf(const Object& circle) {
  return std::stoi(circle.name.substr(circle.name.rfind('|') + 1));
}

// Rebuilding the list also resets every picked mark. The shuffle is what makes the order random,
// since Deal takes the first word that fits.
void Game::Prepare() {
  levels = {2, 2, 2};
  data.clear();
  for (int level = 1; level <= 3; ++level) {
    for (const std::string_view id : kWords[level - 1])
      data.push_back(
          {level, std::string(id), kit::WordTable::SpanishSylWord(level, std::string(id))});
  }
  Random::Shuffle(data);
}

// The next word has to start at its first circle, and Ask also reads 0 as "nothing filled yet".
void Game::ClearGame() {
  WordGame::ClearGame();
  currentIndex = 0;
}

// Gives an empty Ref once the index is past the last circle, as after a word with a syllable for
// every circle.
Ref<Object> Game::HintOf(int index) const {
  const std::vector<Ref<Object>> dealt = circles->Dealt();
  return index < Count(dealt) ? Ref<Object>(dealt[index]->Find("Hint")) : Ref<Object>();
}

void Game::Deal() {
  // The result is used as an index at once, so an unpicked word of this level must remain. Each
  // level has six words and asks for two.
  const auto next = std::ranges::find_if(
      data, [&](const CircleWord& word) { return word.level == LevelNumber() && !word.picked; });
  current = static_cast<int>(next - data.begin());
  data[current].picked = true;
  const SylWord& word = Current().sw;

  Text shown;
  for (int position = 0; position < std::max(kCircles, word.GetSyllablesCount()); ++position) {
    const Text syllable = position < word.GetSyllablesCount() ? word.syllables[position] : Text();
    Object& circle = circles->Deal(CircleName(syllable, position));
    circle.Find("Hint")->SetActive(false);
    // Blank circles add nothing to the word and take no colour.
    if (!syllable.IsEmpty())
      shown += fmt::format("<color=#{}>{}</color>", syllables->GetSecuencialColor().ToHex(),
                           syllable.Utf8());
  }
  circles->Freeze();
  uiTextExperience->text = shown;
  obj3d = syllable_building::ShowWordObject(*objectView, Current().id, vfs);
  uiButtonWord->name = Current().id;
}

Task Game::Ask() {
  ShowBoard(0.5f);
  objectView->FrameThing(0.8f);
  const Ref<Object> first = circles->Dealt().front();
  Hint(first, first, HHMode::SCRAP);
  // Circles can be rubbed while the instruction is still being said, which is why currentIndex is
  // looked at after the wait.
  Unlock();
  co_await Seconds(Instruct(kInstruction));
  // A circle filled while the instruction was said has begun the round.
  if (currentIndex == 0) PlayAudio();
}

// Only the circle at currentIndex may fill. With currentIndex 1, touching the circle at 3 empties
// that one, shows the ring of the circle at 1 and records a mistake; touching the circle at 1
// hides the ring again.
void Game::CircleOnTouch(TouchImageFill& circle) {
  const Ref<Object> hint = HintOf(currentIndex);
  if (PositionOf(*circle.object) != currentIndex) {
    circle.ResetState();
    hint->SetActive(true);
    OnDropWrong(SyllableOf(*circle.object));
    // Repeated wrong touches must not start a second fade on a ring that is already pulsing.
    if (!Tween::IsTweening(hint)) Ui::FadeGroup(hint->Get<CanvasGroup>(), 0, 0.5f).PingPong();
  } else if (hint && hint->IsActiveSelf()) {
    hint->SetActive(false);
  }
}

void Game::CircleOnComplete(TouchImageFill& circle) {
  // Counted first, because OnDropCorrect reads currentIndex as the number of circles filled, this
  // one included.
  ++currentIndex;
  OnDropCorrect(SyllableOf(*circle.object));
}

void Game::OnDropCorrect(const std::string& syllable) {
  Record(syllable, true, kCard.Unique());
  EndHint();
  const Text before = [&] {
    Text joined;
    // Joins the syllables before the one just filled: after the third circle currentIndex is 3, so
    // those at 0 and 1. SyllableClip is given them along with the syllable.
    for (int index = 0; index < currentIndex - 1; ++index)
      joined += Current().sw.syllables[index];
    return joined;
  }();
  const float said =
      Say({kit::Effect("Touch/card_success"), kit::WordTable::SyllableClip(syllable, before),
           Congratulations::GetAudioClipRandomCongratulation()});
  // Blank circles never need filling: a word of three syllables is won at 3, with the circles at 3
  // and 4 untouched.
  if (currentIndex < Current().sw.GetSyllablesCount()) return;
  Lock();
  WordObjects::AnimateExperience(obj3d);
  Win(said + 1);
}

void Game::OnDropWrong(const std::string& syllable) {
  Record(syllable, false, kCard.Unique());
  PlayWrong();
}

// A call during the pulse leaves the animation alone but still says the word.
void Game::PlayAudio() {
  if (!Tween::IsTweening(uiButtonWord))
    Tween::Scale(uiButtonWord, Vec3(1.2f), 0.5f).Easing(Ease::InOutSine).PingPong(1);
  PlaySound(Current().id);
}

Task Game::OnLevelWon() {
  // The closing words are for the last level only; earlier levels go straight on.
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct(kInstructionEnd) + 1);
  Banner().HideMessageNow();
}

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Identifying_Syllabic_Segmentation",
       .build = BuildScene,
       .prepare = Game::PlayInSpanish,
       .cards = OneCard(kCard, 18),
       .hubs = {{CatalogueList::hubsDXQ3S, "LIN_VIS_Identifying_Syllabic_Segmentation"}},
       .books = {TQMODE::DXQ3S}});
  kit::WordRounds::Register("LIN_VIS_Identifying_Syllabic_Segmentation", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::segmentation
