/*
 * Runs a three-level game about full hours. BuildScene() makes the objects and binds their events;
 * Deal() then sets up one level's board, Ask() speaks the instruction and unlocks it, and the
 * bound handlers judge what the child does. A touched digital clock, a joined pair and a released
 * hour hand all lead to OnDropCorrect() or OnDropWrong(), which record the answer and play its
 * sound. The first and third levels share their clocks, so the handlers check currentLevel as well
 * as IsAsking() before they act.
 */
#include "games/space_time/clock/clock.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/helpers/string_utils.h"
#include "games/space_time/clock/analog_clock.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

// Where the speaker of the turning level stands, and the digital clock beside it, in design units
// from the middle: the clock, 74 wide, and the speaker, 40, 12 apart, centred as a pair.
constexpr float kDigitalWidth = 74;
// The pair is 74 + 12 + 40 = 126 wide, so it runs from -63 to 63: the clock's middle lies at -63 +
// 37 = -26 and the speaker's at 63 - 20 = 43. If one size changes, both offsets have to be worked
// out again.
constexpr float kSpeakerAt = 43;
constexpr float kDigitalBesideSpeaker = -26;

using Game = Challenge_MAT_VIS_Time_Orientation_Clock;
using PairedTerms::PairedColumn;
using PairedTerms::PairedType;

constexpr std::string_view kPrefix = "mvtoc";
// Twelve has to stay out: the hands start there, and a hand dragged to the top reads as hour 0,
// which would never equal a target of 12.
constexpr int kHoursToSet[] = {2, 4, 7, 8, 9, 11};
/// Right pairs that end a question of the second level.
constexpr int kPairsToWin = 2;
constexpr Color kDigitalFace{0.17f, 0.18f, 0.26f, 1};
constexpr Color kDigitalText{0.55f, 0.95f, 0.55f, 1};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

/// As large as the clock's face, which it turns about the middle of.
Ref<Object> AddHand(Object& clock, std::string name) {
  Image& hand = theme::AddPicture(clock, std::move(name));
  // The hands cover the whole face, so one that took touches would keep them from the face, where
  // AnalogClock listens.
  hand.takesTouches = false;
  return hand.object;
}

void SetSprite(Object& image, Asset<Sprite> sprite) {
  image.Get<Image>()->sprite = std::move(sprite);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  Object& clocks = theme::AddBox(board.area, "Clocks");
  Object& pairs = theme::AddBox(board.area, "Pairs");
  game.levelGroups = {clocks, pairs, clocks};

  Image& face = theme::AddPicture(clocks, "AnalogClock", {}, {.y = 0.64f, .w = 150, .h = 150});
  face.takesTouches = true;
  AnalogClock& clock = face.object->Add<AnalogClock>();
  // Later children are drawn over earlier ones, so the hour hand lies over the minute hand and the
  // pin over both.
  clock.minuteHandTransform = AddHand(*face.object, "MinuteHand");
  clock.hourHandTransform = AddHand(*face.object, "HourHand");
  AddHand(*face.object, "Pin");
  clock.OnEndMoveClockHands.Bind(game, &Game::OnEndMoveClockHour);
  game.analogClock = clock;

  Object& row = *theme::AddGrid(clocks, "DigitalClocks", {.y = 0.17f, .w = 180, .h = 56},
                                {.cell = {kDigitalWidth, 46}, .columns = 2, .spacing = 14})
                     .object;
  Image& digital = theme::AddPanel(row, "DigitalClock", {}, {.color = kDigitalFace, .radius = 9});
  theme::AddLabel(*digital.object, "Text", "", {.w = -10, .h = -6},
                  {.size = 20, .color = kDigitalText, .font = Typeface::PrintBold});
  digital.object->Add<Button>().onClick.Bind(game, &Game::OnPressDigitalClock,
                                             Ref<Object>(digital.object));
  game.digitalClocks = kit::AddDealer(*digital.object);
  game.digitalRow = row;

  Button& phrase = theme::AddIconButton(
      clocks, "btn", "speaker", {.y = 0.17f, .w = 40, .h = 40, .dx = kSpeakerAt}, theme::kBlue);
  phrase.onClick.Bind(game, &Game::OnPressDigitalClock, Ref<Object>(phrase.object));
  game.uiButtonClockDigitalPhrase = phrase.object;

  game.m_pairedTermsController = PairedTerms::AddPairedTerms(pairs, {ClockPairs()});
  game.m_pairedTermsController->OnCorrectPair.Bind(game, &Game::OnPairCorrect);
  game.m_pairedTermsController->OnFailedPair.Bind(game, &Game::OnPairFailed);

  game.companionEnd =
      theme::AddBox(*board.canvas.object, "CompanionEnd", {.y = 0.42f, .w = 150, .h = 200});
  Companion_Tovi::AddView(*game.companionEnd, {});
  game.companionEnd->SetActive(false);
}

}  // namespace

std::span<const int> HoursToSet() {
  return kHoursToSet;
}

// Built on the first call and kept for the rest of the run, so the reference stays good. Both
// halves of a pair carry the hour as their id: "3" is the id of the face for three and of the text
// for hour 3, minute 0.
const PairedTerms::PairedTermsDataset& ClockPairs() {
  static const PairedTerms::PairedTermsDataset items = [] {
    PairedTerms::PairedTermsDataset pairs;
    for (int hour = 1; hour <= 12; ++hour) {
      const std::string id = std::to_string(hour);
      pairs.push_back({.column = PairedColumn::LEFT, .id = id, .imgVariant = Id("clock_")});
      pairs.push_back({.type = PairedType::TEXT,
                       .column = PairedColumn::RIGHT,
                       .id = id,
                       .value = StringUtils::ToClockFormat(hour, 0),
                       .colorBg = kDigitalFace,
                       .colorText = kDigitalText});
    }
    return pairs;
  }();
  return items;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  hand = 0;
  companionEnd->SetActive(false);
  Object& face = *analogClock->object;
  SetSprite(face, Picture(Id("face")));
  SetSprite(*analogClock->hourHandTransform, Picture(Id("hour_hand")));
  SetSprite(*analogClock->minuteHandTransform, Picture(Id("minute_hand")));
  SetSprite(*face.Find("Pin"), Picture(Id("pin")));
  m_pairedTermsController->Initialize(canvas->object->Rect().Size().x, vfs);
  PlayMusic("babys_adventure");
}

void Game::Deal() {
  for (const Ref<Object>& group : levelGroups)
    group->SetActive(false);
  // Switched on after the loop has switched each group off: the clocks stand in the list twice, so
  // setting each entry by its own index would turn them off again at the first level.
  levelGroups[currentLevel]->SetActive(true);
  correctCount = 0;
  const bool speaks = currentLevel == 2;
  uiButtonClockDigitalPhrase->SetActive(speaks);
  // Beside the speaker the one digital clock steps left, so that the two stand as far from either
  // side of the phone, and the hint's hand that taps the speaker stays within its width.
  RectTransform& row = digitalRow->Rect();
  row.SetAnchoredPosition(
      {theme::Units(speaks ? kDigitalBesideSpeaker : 0), row.AnchoredPosition().y});
  if (currentLevel == 0) {
    std::vector<int> hours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Random::Shuffle(hours);
    targetHour = hours[0];
    analogClock->RotateClockHands(targetHour, targetMinute);
    // The other hour always differs from the one asked; which comes first is left to chance.
    std::vector<int> shown{hours[0], hours[1]};
    Random::Shuffle(shown);
    for (const int hour : shown) {
      // The hour in digits is the clock's name, which OnPressDigitalClock() compares with the
      // target.
      kit::SetText(digitalClocks->Deal(std::to_string(hour)), StringUtils::ToClockFormat(hour, 0));
    }
  } else if (currentLevel == 1) {
    m_pairedTermsController->Show(0, kPairsToWin, -1);
  } else {
    std::vector<int> hours(std::begin(kHoursToSet), std::end(kHoursToSet));
    Random::Shuffle(hours);
    targetHour = hours[0];
    analogClock->RotateClockHands(0, 0);
    analogClock->canMoveHourHand = true;
    kit::SetText(digitalClocks->Deal(std::to_string(targetHour)),
                 StringUtils::ToClockFormat(targetHour, 0));
  }
}

std::string Game::Instruction() const {
  return Id(fmt::format("instruction_{}", currentLevel));
}

// Each hint is shown once: hand goes from 0 to 1 on the first reading board and from 1 to 2 on the
// first setting board. The board is unlocked after the wait for the instruction; at the third
// level the time asked for starts playing just before that and isn't waited for.
Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard(1);
  if (currentLevel == 0 && hand == 0) {
    hand = 1;
    hint.Show(digitalClocks->object, digitalClocks->object);
  } else if (currentLevel == 2 && hand == 1) {
    hand = 2;
    // On the speaker, which says the time as the digital clock does, so the time stays in sight.
    hint.Show(uiButtonClockDigitalPhrase, uiButtonClockDigitalPhrase);
  }
  co_await Seconds(Instruct(Instruction()));
  if (currentLevel == 2) Say({Sound(Id(fmt::format("p_{}", targetHour)))});
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  hint.Hide();
  m_pairedTermsController->Clear();
  uiButtonClockDigitalPhrase->SetActive(false);
}

Task Game::OnLevelWon() {
  // The farewell plays only once currentLevel has reached the number of levels; after an earlier
  // level there is nothing to do.
  if (currentLevel < levels.Count()) co_return;
  companionEnd->SetActive(true);
  co_await Seconds(Instruct(Id("instruction_end")) + 1);
  companionEnd->SetActive(false);
  Banner().HideMessageNow();
}

void Game::OnPressDigitalClock(Ref<Object> clock) {
  if (!IsAsking()) return;
  if (currentLevel == 0) {
    if (clock->name == std::to_string(targetHour)) {
      OnDropCorrect(clock->name);
    } else {
      OnDropWrong(clock->name);
    }
  } else if (currentLevel == 2) {
    // The first press at the third level moves the hint from the speaker to the face, where the
    // hand has to be turned next.
    if (hand == 2) {
      hand = 3;
      hint.Show(analogClock->object, analogClock->object);
    }
    Say({Sound(Id(fmt::format("p_{}", targetHour)))});
  }
}

// Each release while a question is open counts as an answer: with a target of 8, letting go at 9
// goes down as a wrong "9".
void Game::OnEndMoveClockHour() {
  if (!IsAsking() || currentLevel != 2) return;
  if (analogClock->currentHour == targetHour) {
    OnDropCorrect(std::to_string(targetHour));
  } else {
    OnDropWrong(std::to_string(analogClock->currentHour));
  }
}

void Game::OnPairCorrect() {
  if (IsAsking() && currentLevel == 1) OnDropCorrect(m_pairedTermsController->pairId);
}

void Game::OnPairFailed() {
  if (IsAsking() && currentLevel == 1) OnDropWrong(m_pairedTermsController->pairId);
}

void Game::OnDropCorrect(const std::string& id) {
  hint.Hide();
  Record(id, true, kNoCard);
  const float said = PlayRight({Sound(id)});
  // Only the clock that was asked for stays in sight.
  for (const Ref<Object>& clock : digitalClocks->Dealt()) {
    if (clock->name != std::to_string(targetHour)) clock->Destroy();
  }
  // At the second level the first right pair makes the count 1 and returns with the board still
  // open; the second makes it 2 and wins. The other levels never touch the count here, as && stops
  // at the level test, and they win at once.
  if (currentLevel == 1 && ++correctCount < kPairsToWin) return;
  correctCount = 0;
  Lock();
  Win(said + 1);
}

void Game::OnDropWrong(const std::string& id) {
  hint.Hide();
  // A line let go over no dot names no hour.
  if (id.empty()) {
    PlayWrong();
    return;
  }
  Record(id, false, kNoCard);
  PlayWrong({Sound(id)});
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Time_Orientation_Clock", .build = BuildScene, .recordsNoAnswers = true});
}

// Building this object while the program's statics are set up hands Register over, so nothing else
// here has to call it.
const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
