/*
 * Runs a game in which some of eight colours vanish from a circle and are dragged back. BuildScene
 * lays out a slot for each colour in table order; a round then goes from Deal, which picks the
 * lost colours and the buttons, to Ask, which shows the circle, makes the lost ones vanish and
 * opens input. OnDrop sends a drop to CorrectAnswer or WrongAnswer, and AnimateCorrectAnswer ends
 * the round once currentLostColors is zero, leaving the next button to start another. The
 * difficulty, held in level and currentLevelRepeats, lasts from round to round.
 */
#include "games/music/chromatic_circle/chromatic_circle.h"

#include <cmath>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "games/music/stage/heard_seconds.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko {

namespace BulkAssigner::BulkTasks {
void Spr2Img(const Asset<Sprite>& sprite, std::span<const Ref<Image>> images) {
  for (const Ref<Image>& image : images)
    image->sprite = sprite;
}
}  // namespace BulkAssigner::BulkTasks

namespace chromatic_circle {
namespace {

using Game = Challenge_VIS_KIN_Chromatic_Circle_1;

constexpr CardCode kCard{"CHCIRC"};
constexpr std::string_view INTRO_CLIP = "companion_help_me_complete_chromatic_circle";
constexpr std::string_view QUESTION_1_CLIP = "companion_find_missing_color";
constexpr std::string_view kTryAgain = "companion_oh_try_again";
constexpr std::string_view kComplementing = "COMPLEMENTING_COLOR";
// Both tables by level in Game must have this many entries.
constexpr int kLevels = 4;
// Seconds from the start of the spin until the last colour is gone: with 3 lost, 7 of looking and
// then one for each colour.
constexpr float kRoundSeconds = 10;
constexpr float kSlotRadius = 0.36f;
constexpr float kSaySeconds = 0.25f;

// An index must equal its place in the table, because colorsDropSpace is filled in this order and
// read by index. The colorId names the slot and the button and, in lower case, the sound clip.
const DroppingColor kColors[] = {
    {0, Color::Hex(0xF0C760), "YELLOW", "UAC_RCECH"},
    {1, Color::Hex(0xFBAE64), "ORANGE", "UAC_RCECH"},
    {2, Color::Hex(0xFA7478), "RED", "UAC_RCECH"},
    {3, Color::Hex(0xDD99FB), "VIOLET", "UAC_RCECH"},
    {4, Color::Hex(0x5292F1), "BLUE", "UAC_RCECH"},
    {5, Color::Hex(0x35CA92), "DARK_GREEN", "UAC_RCECH"},
    {6, Color::Hex(0x6FEE59), "GREEN", "UAC_RCECH"},
    {7, Color::Hex(0xB5DB68), "LIGHT_GREEN", "UAC_RCECH"},
};

// Slow at first, then faster: 0 gives 0, 0.5 gives about 0.29 and 1 gives 1.
float Ease(float t) {
  return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  Game& game = board.Add<Game>();
  Image& palette = theme::AddPanel(board.area, "PaintBoard", {.y = 0.67f, .w = 164, .h = 164},
                                   {.color = Color::Hex(0xE9C79A), .radius = 82});
  game.paintBoard = palette.object;
  game.chromaticCircle =
      theme::AddPicture(*palette.object, "ChromaticCircle", {}, {.w = 78, .h = 78});
  for (const DroppingColor& color : kColors) {
    // Steps of 45 degrees from a quarter turn: index 0 stands at (0.5, 0.86) of the panel, index 2
    // at (0.86, 0.5) and index 4 at (0.5, 0.14).
    const float angle = std::numbers::pi_v<float> * (0.5f - static_cast<float>(color.index) / 4);
    Object& place = theme::AddBox(*palette.object, color.colorId,
                                  {.x = 0.5f + kSlotRadius * std::cos(angle),
                                   .y = 0.5f + kSlotRadius * std::sin(angle),
                                   .w = 38,
                                   .h = 38});
    place.Add<BoxCollider2D>();
    // Where a lost colour goes back: a pale drop, under the colour's own.
    game.emptySlots.push_back(theme::AddPicture(place, "Empty"));
    game.emptySlots.back()->color = kWhite.WithAlpha(0.75f);
    Image& slot = theme::AddPicture(place, "Color");
    slot.color = color.color;
    ColorDropSpace& space = place.Add<ColorDropSpace>();
    space.image = slot;
    space.color = color.color;
    game.colorsDropSpace.push_back(space);
  }
  game.buttons =
      board.Cards({.y = 0.16f, .w = -10, .h = 96}, {.cell = {44, 44}, .columns = 3, .spacing = 6});
  Object& model = *game.buttons->model;
  kit::Piece& piece = kit::MakePiece(model);
  piece.onPress.Bind(game, &Game::SayColor);
  piece.onDrop.Bind(game, &Game::OnDrop);
  game.checkmark =
      theme::AddIcon(*palette.object, "check", {.w = 60, .h = 60}, theme::kGreen).object;
  game.checkmark->SetActive(false);
  Button& next = theme::AddIconButton(*board.area.Parent(), "NextButton", "next",
                                      {.y = 0.14f, .w = 60, .h = 60}, theme::kGreen);
  next.onClick.Bind(game, &Game::PressNext);
  next.object->SetActive(false);
  game.nextButton = next.object;
}

}  // namespace

std::span<const DroppingColor> Colors() {
  return kColors;
}

std::vector<DroppingColor> PrepareOptionsToPlay(int level) {
  LogInfo(">> PrepareOptionToDisplay()");
  std::vector<DroppingColor> colors(std::begin(kColors), std::end(kColors));
  Random::Shuffle(colors);
  // Keeps the front of the shuffled copy, so level 2 loses three colours. The level must be 0 to
  // 3, and the order here is the order in which Ask makes them vanish.
  colors.resize(Game::lostColorsByLevel[level]);
  return colors;
}

std::vector<DroppingColor> ButtonsFor(int level, const std::vector<DroppingColor>& lost) {
  std::vector<DroppingColor> candidates;
  for (const DroppingColor& color : kColors) {
    if (std::ranges::count(lost, color.colorId, &DroppingColor::colorId) == 0)
      candidates.push_back(color);
  }
  Random::Shuffle(candidates);
  std::vector<DroppingColor> list = lost;
  // Level 2 has 6 buttons for 3 lost colours, so 3 others join them, drawn from the 5 still in the
  // circle. The sum relies on `lost` holding that level's number of colours.
  const int complementing = Game::buttonsByLevel[level] - Game::lostColorsByLevel[level];
  list.insert(list.end(), candidates.begin(), candidates.begin() + complementing);
  Random::Shuffle(list);
  return list;
}

void Game::Prepare() {
  // A single entry of 12 steps, one for each round; the difficulty is counted apart, in `level`.
  levels = {timesToRepeatLevels * kLevels};
  aEnv = object->Add<AudioSource>();
  aEnv->playOnWake = false;
  chromaticCircle->sprite = Picture("textures/chromatic_circle_gradient_noshadow");
  std::vector<Ref<Image>> slots;
  for (const Ref<ColorDropSpace>& space : colorsDropSpace)
    slots.push_back(space->image);
  slots.insert(slots.end(), emptySlots.begin(), emptySlots.end());
  BulkAssigner::BulkTasks::Spr2Img(Picture("textures/icon_drop"), slots);
}

void Game::Deal() {
  optionsToPlay = PrepareOptionsToPlay(level);
  currentLostColors = Count(optionsToPlay);
  dealt.clear();
  const Asset<Sprite> drop = Picture("textures/icon_drop");
  for (const DroppingColor& color : ButtonsFor(level, optionsToPlay)) {
    const bool lost = std::ranges::count(optionsToPlay, color.colorId, &DroppingColor::colorId) > 0;
    // A colour still in the circle fits no slot.
    Object& button =
        buttons->Deal(lost ? color.colorId : fmt::format("{}:{}", kComplementing, color.colorId));
    const Ref<Image> face = button.Get<Image>();
    face->color = color.color;
    if (const Ref<Image> picture =
            button.Find("Picture") ? button.Find("Picture")->Get<Image>() : Ref<Image>()) {
      picture->sprite = drop;
      picture->color = color.color;
      face->color = kWhite;
    }
    // OnDrop shrinks and fades a button that was placed right, so both are set back here.
    button.GetOrAdd<CanvasGroup>().alpha = 1;
    button.SetLocalScale(1);
    dealt.emplace_back(button, color);
  }
}

// Returns the clip's heard length so that the caller can wait for it; Ask does so for the
// introduction only. Without a clip the banner is still shown and nothing plays.
float Game::ShowCompanionBanner(std::string_view id) {
  const kit::Clip clip = Sound(fmt::format("Instructions/{}", id));
  const float seconds = music::HeardSeconds(clip);
  Banner().SetLinesByLeght(Texts::GetTextActivities(id));
  Banner().ShowMessage(seconds);
  if (clip) aEnv->PlayOneShot(clip);
  return seconds;
}

Task Game::Ask() {
  buttons->object->SetActive(false);
  ShowBoard();
  // The exchange sets the flag as it reads it, so only the first round has the introduction.
  if (!std::exchange(introduced, true)) co_await Seconds(ShowCompanionBanner(INTRO_CLIP));
  ShowCompanionBanner(QUESTION_1_CLIP);
  // A turn still running is stopped and the board set upright, so the new one starts from zero.
  Tween::Cancel(paintBoard);
  paintBoard->SetLocalEuler(Vec3(0));
  Tween::Rotate(paintBoard, {0, 0, 360}, 2).Easing(Ease::InOutSine);
  aEnv->PlayOneShot(Sound("magic_wand"));
  co_await Seconds(kRoundSeconds - static_cast<float>(optionsToPlay.size()));
  // Vanish lasts about a second and isn't awaited, so each colour starts to go about when the one
  // before it is gone.
  for (const DroppingColor& color : optionsToPlay) {
    Run(Vanish(colorsDropSpace[color.index]));
    co_await Seconds(1);
  }
  Run(FadeCircle(0));
  buttons->object->SetActive(true);
  buttons->Freeze();
  co_await NextFrame();
  Unlock();
}

// Grows the drop to one and a half times its size while it fades, baring the pale one under it;
// halfway the scale is about 1.15 and the alpha 0.71. Clamping t makes the last frame land on the
// end values.
Task Game::Vanish(Ref<ColorDropSpace> slot) {
  aEnv->PlayOneShot(Sound("disappear"));
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta(), 1.0f);
    slot->image->object->SetLocalScale(Lerp(1.0f, 1.5f, Ease(t)));
    slot->image->color = slot->color.WithAlpha(1 - Ease(t));
    co_await NextFrame();
  }
}

Task Game::Appear(Ref<ColorDropSpace> slot) {
  // Vanish left the drop at 1.5 times its size.
  slot->image->object->SetLocalScale(1);
  const float from = slot->image->color.a;
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta(), 1.0f);
    slot->image->color = slot->color.WithAlpha(Lerp(from, 1.0f, Ease(t)));
    co_await NextFrame();
  }
}

Task Game::FadeCircle(float to) {
  const float from = chromaticCircle->color.a;
  float t = 0;
  while (t < 1) {
    t = std::min(t + Time::Delta(), 1.0f);
    chromaticCircle->color = kWhite.WithAlpha(Lerp(from, to, Ease(t)));
    co_await NextFrame();
  }
}

const DroppingColor* Game::ColorOf(const Object& button) const {
  for (const auto& [object, color] : dealt) {
    if (object.Get() == &button) return &color;
  }
  return nullptr;
}

// Takes what follows the colon, if there is one: "COMPLEMENTING_COLOR:BLUE" and "BLUE" both give
// "blue".
void Game::SayColor(const std::string& name) {
  const size_t colon = name.find(':');
  const std::string id = AsciiLower(colon == std::string::npos ? name : name.substr(colon + 1));
  After(kSaySeconds, [this, id] {
    // Tested when the delay is over, not at the press, so a sound begun in between also keeps the
    // colour from being said.
    if (aEnv->IsPlaying()) return;
    if (const kit::Clip clip = Sound(id)) aEnv->PlayOneShot(clip);
  });
}

void Game::OnDrop(kit::Piece& piece, Object& slot) {
  // A drop while input is closed, or on something that is no slot, counts neither as right nor as
  // wrong.
  if (!IsAsking()) return;
  if (!slot.Get<ColorDropSpace>()) return;
  if (!piece.Fits(slot)) return WrongAnswer(slot.name);
  piece.Retire();
  const Ref<Object> button = piece.object;
  Tween::Scale(button, Vec3(0), 0.25f);
  if (const Ref<CanvasGroup> group = button->Get<CanvasGroup>()) Ui::FadeGroup(group, 0, 0.25f);
  CorrectAnswer(slot.name);
}

void Game::CorrectAnswer(const std::string& slot) {
  Say({kit::Effect("Touch/card_success")});
  // Only the last lost colour locks the board and takes a step on the bar; until then the others
  // can still be dropped.
  if (--currentLostColors == 0) {
    Lock();
    LevelBar().IncreaseLevelBar();
  }
  LogInfo("<challenge> = CORRECT: {}", slot);
  Record(AsciiLower(slot), true, kCard.Unique());
  // The search finds its colour, since BuildScene gives a ColorDropSpace only to boxes named from
  // this table.
  const auto found = std::ranges::find(kColors, slot, &DroppingColor::colorId);
  Run(Appear(colorsDropSpace[found->index]));
  Run(AnimateCorrectAnswer());
}

// Records the slot's colour, not that of the piece. Nothing is retired or counted down, so the
// round goes on as it was.
void Game::WrongAnswer(const std::string& slot) {
  const auto found = std::ranges::find(kColors, slot, &DroppingColor::colorId);
  LogInfo("<challenge> = WRONG: {} {}", slot,
          found == std::end(kColors) ? "" : found->acchievementId);
  Record(AsciiLower(slot), false, kCard.Unique());
  PlayWrong();
  Banner().SetLinesByLeght(Texts::GetTextCompanion(kTryAgain));
  Banner().ShowMessage(2);
}

Task Game::AnimateCorrectAnswer() {
  // Run after each right drop, but only the last one of the round gets past here.
  if (currentLostColors > 0) co_return;
  EndHint();
  checkmark->SetActive(true);
  Run(FadeCircle(1));
  co_await Seconds(1);
  buttons->object->SetActive(false);
  Say({Congratulations::GetAudioClipRandomCongratulation()});
  co_await Seconds(1);
  // Rounds 1 to 3 play level 0; the third brings the count to 3, which raises the level and starts
  // the count over.
  if (++currentLevelRepeats == timesToRepeatLevels) {
    ++level;
    currentLevelRepeats = 0;
  }
  checkmark->SetActive(false);
  nextButton->SetActive(true);
  waitingForNext = true;
}

bool Game::IsWaitingForNext() const {
  return waitingForNext && nextButton->IsActiveSelf();
}

void Game::PressNext() {
  // The exchange clears the flag at the first press, so a second press can't start another round.
  if (!std::exchange(waitingForNext, false)) return;
  aEnv->PlayOneShot(Sound("button_next"));
  nextButton->SetActive(false);
  StartGame(0);
}

void Register() {
  Activities::Register({.slug = "VIS_KIN_Chromatic_Circle_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kColors))});
}

const Activities::Registration kRegistration(Register);

}  // namespace chromatic_circle
}  // namespace brinko
