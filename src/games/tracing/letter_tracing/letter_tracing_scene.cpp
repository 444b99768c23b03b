#include "games/tracing/letter_tracing/letter_tracing_scene.h"

#include "challenges/framework/activities.h"
#include "challenges/kit/board.h"
#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "content/clips.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"
#include "platform/ui/button.h"
#include "theme/theme.h"

namespace brinko::letter_tracing {
namespace {

/// The ink of a stroke being traced, of a right one and of a wrong one.
constexpr Color kInkStroke = Color::Hex(0x3D348B);
constexpr Color kInkRight = Color::Hex(0x12A86B);
constexpr Color kInkWrong = Color::Hex(0xE0452E);

/// A mark of the check that appears over the letter, grown by its animation.
AnimateScaleUpDown& AddCheck(Object& parent, std::string name, const theme::Place& place,
                             CanvasGroup*& group) {
  Object& holder = theme::AddBox(parent, std::move(name), place);
  group = &holder.Add<CanvasGroup>();
  Image& disc = theme::AddPanel(holder, "Disc", {}, {.color = theme::kGreen, .radius = theme::kRound});
  theme::AddIcon(*disc.object, "check", {.spanX = 0.62f, .spanY = 0.62f});
  AnimateScaleUpDown& scale = holder.Add<AnimateScaleUpDown>();
  scale.scaleSizeOrigin = 1;
  scale.scaleSizeTarget = 1.25f;
  scale.secondsToTarget = 0.6f;
  scale.secondsToOrigin = 0.6f;
  return scale;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  LetterTracingChallengeGeneric& game = board.canvas.object->Add<LetterTracingChallengeGeneric>();
  game.canvas = board.canvas;
  game.audioSource = board.canvas.object->Add<AudioSource>();
  game.audioSource->playOnWake = false;

  // The square on which the letter is traced; the game sizes it for each letter.
  Object& area = theme::AddBox(board.area, "TracingArea", {.y = 0.54f, .w = 180, .h = 180});
  game.dynamicTracingRect = area;
  theme::AddPanel(area, "Sheet", {}, {.color = theme::kPaper, .radius = 14});
  Object& surface = theme::AddBox(area, "Surface");
  DynamicFreeTracing& judge = surface.Add<DynamicFreeTracing>();
  judge.imageBase = theme::AddPicture(surface, "Base");
  judge.imageBase->takesTouches = false;
  Object& under = theme::AddBox(surface, "Under");
  Object& over = theme::AddBox(surface, "Over");
  judge.imageUnder = under.Add<Image>();
  judge.imageOver = over.Add<Image>();
  judge.imageUnder->takesTouches = false;
  judge.imageOver->takesTouches = false;
  judge.penThickness = 0.015f;
  judge.endingDistance = 0.08f;
  judge.reactionDuration = 0.5f;
  judge.animationVel = 0.6f;
  judge.colorStroke = kInkStroke;
  judge.colorRight = kInkRight;
  judge.colorWrong = kInkWrong;
  judge.audioRight = surface.Add<AudioSource>();
  judge.audioRight->playOnWake = false;
  judge.audioRight->clip = Clips::GetAudioClip("Touch/card_success", ClipKind::EN);
  judge.audioWrong = surface.Add<AudioSource>();
  judge.audioWrong->playOnWake = false;
  judge.audioWrong->clip = Clips::GetAudioClip("Touch/card_wrong", ClipKind::EN);

  Image& start = theme::AddPanel(surface, "StartDot", {.w = 14, .h = 14},
                                 {.color = theme::kGreen, .radius = theme::kRound});
  start.takesTouches = false;
  judge.drawIndicator = start.object;
  Object& circle = theme::AddBox(surface, "EndCircle", {.w = 16, .h = 16});
  theme::AddBorder(circle, theme::kOrange, theme::kRound, 2.5f);
  judge.helperCircle = circle;
  Image& hand = theme::AddPicture(surface, "ExampleHand", theme::Picture("UI/ui_hand_normal"),
                                  {.w = 34, .h = 34});
  hand.takesTouches = false;
  hand.object->Rect().SetPivot({0.41f, 0.84f});
  hand.object->SetActive(false);
  judge.exampleHand = hand.object;
  game.dynamic = judge;

  // Dots fly in after the finger.
  game.dotsContainer = theme::AddBox(area, "Dots");
  Image& dot = theme::AddPanel(*game.dotsContainer, "FunnyDot", {.w = 7, .h = 7},
                               {.color = theme::kYellow, .radius = theme::kRound, .shadow = false});
  dot.takesTouches = false;
  FunnyDot& jitter = dot.object->Add<FunnyDot>();
  jitter.shakeA = 1.5f;
  dot.object->SetActive(false);
  game.funnyDotPrefab = dot.object;
  game.dotScreamClip = Clips::GetAudioClip("Touch/card_success", ClipKind::EN);

  CanvasGroup* check = nullptr;
  CanvasGroup* checkCircle = nullptr;
  game.animCheckmark = AddCheck(area, "Checkmark", {.x = 1, .y = 1, .w = 34, .h = 34, .dx = -20, .dy = -20}, check);
  game.animCheckmarkCircle = AddCheck(area, "CheckmarkCircle", {.w = 70, .h = 70}, checkCircle);
  game.canvasGroupCheckmark = *check;
  game.canvasGroupCheckmarkCircle = *checkCircle;

  // The letter's sound, under the square.
  Object& sound = theme::AddBox(board.area, "ButtonPhoneticSound",
                                {.x = 1, .y = 0, .w = 32, .h = 32, .dx = -22, .dy = 20});
  Button& speaker = theme::AddIconButton(sound, "Speaker", "speaker", {}, theme::kBlue);
  UIButtonPhoneticSound& phonetic = sound.Add<UIButtonPhoneticSound>();
  phonetic.containerButton = sound;
  phonetic.audioSource = sound.Add<AudioSource>();
  phonetic.audioSource->playOnWake = false;
  speaker.onClick.Bind(phonetic, &UIButtonPhoneticSound::PlayFoneticSoundLetter);
  game.containerButtonFoneticSound = sound;
  game.uIButtonFoneticSound = phonetic;

  Button& next = theme::AddIconButton(board.area, "ButtonNext", "next",
                                      {.y = 0, .w = 32, .h = 32, .dy = 20}, theme::kGreen);
  game.canvasGroupButtonNext = next.object->Add<CanvasGroup>();
  next.onClick.Bind(game, &LetterTracingChallengeGeneric::TouchNextOption);

  game.gridGeneric = AddGridGeneric(*board.canvas.object);
  // The pictures keep their own colours.
  game.gridGeneric->letterColor = kWhite;
}

}  // namespace

void Register() {
  // Each activity is written in script letters; the cards of each letter count alike.
  struct Entry {
    const char* slug;
    const char* code;
    std::vector<const char*> letters;
    std::vector<LANGUAGE> languages{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  };
  const std::vector<const char*> vowels{"A", "E", "I", "O", "U"};
  const std::vector<const char*> alphabet{"A", "B", "C", "CH", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "LL", "M", "N", "NN", "O", "P", "Q",
                                          "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  const std::vector<const char*> workbook{"A", "E", "I", "O", "U", "M", "S", "L", "T"};
  const Entry entries[] = {
      {"LIN_VIS_Vocals_Script_Upper", "SVOU", vowels},
      {"LIN_VIS_Vocals_Script_Lower", "SVOL", vowels},
      {"LIN_VIS_Letters_Script_Upper", "SLEU", alphabet},
      {"LIN_VIS_Letters_Script_Lower", "SLEL", alphabet},
      // The partner workbook is a Spanish one.
      {"KIN_LIN_Letters_Script_Upper_DXQ2S", "SVUU", workbook, {LANGUAGE::ES}},
      {"KIN_LIN_Letters_Script_Lower_DXQ2S", "SVUL", workbook, {LANGUAGE::ES}},
  };
  for (const Entry& entry : entries) {
    CardRows cards{.general = fmt::format("CAC_{}", entry.code)};
    for (const char* letter : entry.letters)
      cards.unique.push_back({fmt::format("UAC_{}{}", entry.code, letter), 1});
    Activities::Register({.slug = entry.slug,
                          .languages = entry.languages,
                          .scene = "Challenge_LIN_KIN_Tracing_Practice",
                          .build = BuildScene,
                          .cards = std::move(cards)});
  }
}

}  // namespace brinko::letter_tracing
