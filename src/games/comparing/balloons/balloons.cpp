#include "games/comparing/balloons/balloons.h"

#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::balloons {
namespace {

using Game = Challenge_MAT_VIS_1_Balloons;

constexpr CardSet kCards{"CAC_EOC", {{"UAC_EOCC", 7}, {"UAC_EOCT", 2}, {"UAC_EO2C", 12}}};
constexpr std::string_view kTypes[] = {"Normal", "Star", "Heart"};
/// What the walls and the balloons are made of: they bounce, and slide along each other.
constexpr float kBounciness = 0.8f;
constexpr float kFriction = 0.05f;
/// The push that keeps a balloon drifting, to one side, the other or none.
constexpr float kPushes[] = {-0.1f, 0.1f, 0};
/// The speed that a balloon loses in a second, so that bounces calm down.
constexpr float kDrag = 0.2f;
/// A round or star balloon's collider, from its knot to its top, against its model's size.
constexpr float kCapsuleLength = 1.05f;
/// The width of the check on a right balloon, against the balloon's scale.
constexpr float kCheckSize = 1.8f;

const std::string& TypeAt(int i) {
  static const std::vector<std::string> types(std::begin(kTypes), std::end(kTypes));
  return types[i];
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  game.box = theme::AddBox(board.area, "Balloons", {.y = 0.4f, .w = -6, .spanY = 0.72f});
  // The walled box of balloons stands on the view's stage, which takes the touches.
  game.view = theme::AddView3D(*game.box, "BalloonsView");
  game.view->PassPresses();
  Object& header = theme::AddBox(board.area, "Header", {.y = 0.89f, .w = 0, .h = 60});
  game.companion = Companion_Tovi::AddView(header, {.x = 0.16f, .w = 48, .h = 62});
  Image& bubble = theme::AddPanel(header, "Bubble", {.x = 0.6f, .w = 120, .h = 44},
                                  {.color = kWhite, .radius = 16});
  game.bubbleText = theme::AddLabel(*bubble.object, "TextColorType", "", {.w = -10, .h = -6},
                                    {.size = 16, .font = Typeface::PrintBold});
}

}  // namespace

std::vector<BalloonColor> GetColors(bool tqMode) {
  return {
      {"Yellow", "yellow", Color::Hex(0xF1C300)},
      {"Blue", "blue", Color::Hex(0x4C91FF)},
      {"Red", "red", Color::Hex(0xFF0000)},
      {"Orange", "orange", Color::Hex(0xFF7514)},
      {"Green", "green", Color::Hex(0x16CC90)},
      tqMode ? BalloonColor{"Purple_TQ", "purple_tq", Color::Hex(0xD36CFF)}
             : BalloonColor{"Purple", "purple", Color::Hex(0xD36CFF)},
  };
}

std::vector<BalloonColor> GetColorsBlueRedOnly(bool tqMode) {
  const std::vector<BalloonColor> all = GetColors(tqMode);
  return {all[1], all[2], all[0]};
}

int BalloonsFor(int level) {
  return level == 1 ? 5 : 7;
}

std::pair<int, int> Rows(int count) {
  std::pair<int, int> rows = count == 5   ? std::pair{3, 2}
                             : count == 7 ? std::pair{4, 3}
                                          : std::pair{5, 4};
  if (Random::Range(0, 2) == 1) std::swap(rows.first, rows.second);
  return rows;
}

std::vector<PlannedBalloon> PlanTurn(int level, int count, const std::string& typeCorrect,
                                     const std::string& otherOne, const std::string& otherTwo) {
  const int first = Random::Range(1, count);
  int second = first;
  while (second == first)
    second = Random::Range(1, count);
  std::vector<PlannedBalloon> planned;
  for (int n = 1; n <= count; ++n) {
    const bool atFirst = n == first;
    const bool atSecond = n == second;
    // In the last two levels every balloon but the first special one draws a type.
    std::string drawn = "Normal";
    if (level == 3 && !atFirst) drawn = Random::Range(0, 2) == 0 ? otherOne : otherTwo;
    if (level == 4 && !atFirst) {
      const int pick = Random::Range(0, 3);
      drawn = pick == 0 ? typeCorrect : pick == 1 ? otherOne : otherTwo;
    }
    PlannedBalloon balloon{.type = "Normal"};
    switch (level) {
      case 1:
        balloon = {"Normal", atFirst, atFirst};
        break;
      case 2:
        balloon = atFirst    ? PlannedBalloon{typeCorrect, true, true}
                  : atSecond ? PlannedBalloon{"Normal", true, true}
                             : PlannedBalloon{"Normal", false, false};
        break;
      case 3:
        balloon = atFirst    ? PlannedBalloon{typeCorrect, true, true}
                  : atSecond ? PlannedBalloon{typeCorrect, true, Random::Range(0, 2) == 0}
                             : PlannedBalloon{drawn, false, false};
        break;
      default:
        balloon = atFirst    ? PlannedBalloon{typeCorrect, true, true}
                  : atSecond ? PlannedBalloon{"Normal", false, true}
                             : PlannedBalloon{drawn, false, false};
    }
    planned.push_back(balloon);
  }
  return planned;
}

float BalloonScale(int level, float boxWidth, int higher) {
  const float share = level == 1 ? 25 : level <= 4 ? 22.5f : 0;
  return boxWidth * 0.9f / higher * share / 100;
}

float RowOffset(int level, float boxWidth) {
  const float offset = boxWidth * 0.125f;
  return level == 1 ? offset : level <= 3 ? offset / 1.33f : level == 4 ? offset * 0.5f : 0;
}

Object& AddBalloonsBox(Object& stage, float width, float height) {
  Object& holder = stage.AddChild("Balloons");
  Object& walls = holder.AddChild("Walls");
  struct Wall {
    std::string_view name;
    Vec3 at;
    Vec3 scale;
    Vec3 turn;
  };
  const float w = width;
  const float h = height;
  const Wall kWalls[] = {
      {"Wall Up", {0, h / 2, 0}, {w, h, 1}, {90, 0, 0}},
      {"Wall Down", {0, -h / 2, 0}, {w, h, 1}, {90, 0, 0}},
      {"Wall Front", {0, 0, -h / 2}, {w, h, 1}, {0, 0, 0}},
      {"Wall Back", {0, 0, h / 2}, {w, h, 1}, {0, 0, 0}},
      {"Wall Right", {-w / 2, 0, 0}, {h, h, 1}, {0, 90, 0}},
      {"Wall Left", {w / 2, 0, 0}, {h, h, 1}, {0, 90, 0}},
  };
  for (const Wall& wall : kWalls) {
    Object& side = walls.AddChild(std::string(wall.name));
    side.SetLocalPosition(wall.at);
    side.SetLocalScale(wall.scale);
    side.SetLocalEuler(wall.turn);
    // A flat square a little thick, so that nothing slips through it between two steps.
    BoxCollider& collider = side.Add<BoxCollider>(Vec3(1, 1, 0.2f / wall.scale.z));
    collider.bounciness = kBounciness;
    collider.friction = kFriction;
  }
  // Touches pass through the side that faces the camera to the balloons behind it.
  walls.Find("Wall Front")->layer = kIgnoreRaycastLayer;
  return holder;
}

void Balloon::Start() {
  originalScale = object->LocalScale();
}

void Balloon::Update() {
  if (!clicked || !correct) return;
  lifetime -= 0.3f;
  if (lifetime < 0) inTop = true;
  if (!inTop) {
    object->SetLocalScale(object->LocalScale() + originalScale * 0.05f);
    return;
  }
  object->SetLocalScale(object->LocalScale() - originalScale * 0.05f);
  if (object->LocalScale().x <= originalScale.x) {
    object->SetLocalScale(originalScale);
    clicked = false;
    inTop = false;
    lifetime = 1;
  }
}

void Balloon::OnPress() {
  if (!game->TakesTouches()) return;
  clicked = true;
  if (touch) return;
  if (correct) {
    object->Find("Check")->SetActive(true);
    touch = true;
  }
  game->BalloonOptionTouched(*this);
}

kit::Clip Game::ColorClip(const BalloonColor& color) const {
  return Clips::GetAudioClip("C1/Colour/" + color.originalName, ClipKind::ALL);
}

kit::Clip Game::ShapeClip(const std::string& type) const {
  return Clips::GetAudioClipTeacherShape(AsciiLower(type));
}

Text Game::Word(const std::string& key) const {
  return Texts::GetTextActivities("balloons_" + key);
}

bool Game::Speaking() const {
  return sounds[1]->IsPlaying();
}

float Game::Voice(const kit::Clip& clip) {
  // A clip that is missing takes no time.
  if (!clip) return 0;
  sounds[1]->Stop();
  sounds[1]->PlayOneShot(clip);
  return clip->Length();
}

void Game::Prepare() {
  const bool tq = AppModes::IsTqMode();
  // What each level plays as, and the wins that it needs.
  if (AppModes::IsNormalMode()) {
    levelNumbers = {1, 2, 3, 4};
    levels = {2, 2, 3, 3};
  } else if (AppModes::Instance().tqMode == TQMODE::YWP3) {
    levelNumbers = {1, 1, 2, 2};
    levels = {2, 3, 2, 3};
    onlyBlueRed = true;
  } else {
    levelNumbers = {1, 2, 3, 4};
    levels = {2, 2, 2, 2};
  }
  balloonsColorsToFill = GetColors(tq);
}

void Game::Deal() {
  numLevel = levelNumbers[currentLevel];
  const bool english = Language::Code() == "EN";
  if (balloonsColors.empty()) {
    balloonsColors =
        onlyBlueRed ? GetColorsBlueRedOnly(AppModes::IsTqMode()) : GetColors(AppModes::IsTqMode());
  }
  Random::Shuffle(balloonsColors);
  colorCorrect = balloonsColors.front();
  // What the turn says, from the shared banks of colours and shapes, is found with its board, which
  // makes it ready before the board shows.
  colorName = ColorClip(colorCorrect);
  shapeName = {};
  andName = numLevel == 4 ? Clips::GetAudioClip("and", ClipKind::ST) : kit::Clip{};
  bubbleText->color = kBlack;
  bubbleText->text =
      Word(numLevel == 2 && !english ? colorCorrect.slugColor + "_s" : colorCorrect.slugColor);
  std::string otherOne = "Star";
  std::string otherTwo = "Heart";
  if (numLevel > 1) {
    do {
      typeCorrect = TypeAt(Random::Range(0, 3));
    } while (typeCorrect == lastType || typeCorrect == "Normal");
    const std::string shape = AsciiLower(typeCorrect);
    if (numLevel == 3) {
      bubbleText->text = english ? "2 " + Word(shape + "_s").Utf8() : Word(shape).Utf8();
    } else if (numLevel == 4) {
      bubbleText->text = fmt::format("{} {} {}", Word(colorCorrect.slugColor).Utf8(),
                                     Word("and").Utf8(), Word(shape).Utf8());
    }
    std::vector<std::string> others;
    for (const std::string_view type : kTypes) {
      if (type != typeCorrect) others.emplace_back(type);
    }
    otherOne = others[0];
    otherTwo = others[1];
    lastType = typeCorrect;
    if (numLevel > 2) shapeName = ShapeClip(typeCorrect);
  }
  // One walled box for all the balloons, in two rows, the lower one nearer.
  const int count = BalloonsFor(numLevel);
  const auto [nl1, nl2] = Rows(count);
  const std::vector<PlannedBalloon> plan =
      PlanTurn(numLevel, count, typeCorrect, otherOne, otherTwo);
  const float scale = BalloonScale(numLevel, kBoxWidth, std::max(nl1, nl2));
  const float offset = RowOffset(numLevel, kBoxWidth);
  // The rows stand a balloon's height apart at least, so that the nearer one covers none of the
  // other, and the box is as tall as they need.
  const float balloonHeight = kCapsuleLength * ModelScale("Normal") * scale;
  const float rise = std::max(offset, balloonHeight / 2);
  const float height = std::max(scale * 8, 2 * rise + balloonHeight * 1.1f);
  Object& holder = AddBalloonsBox(view->Stage(), kBoxWidth, height);
  // The middle of the box fills nine tenths of the view's width, so that balloons keep one size
  // from turn to turn, and it floats in the upper part of the view, under the companion.
  // It rises 0.15 of the frame over the frame's middle, so its top needs 0.35 of the frame above.
  const float frameHeight = std::max(height / 0.7f, kBoxWidth / 0.9f / view->GetCamera().Aspect());
  const Vec3 middle = holder.Position() - Vec3(0, 0.15f * frameHeight, 0);
  const Vec3 corner(kBoxWidth / 0.9f / 2, frameHeight / 2, 0);
  view->FrameBounds({middle - corner, middle + corner}, 1);
  std::optional<std::string> lastFiller;
  int index = 0;
  for (const auto& [row, inRow] : {std::pair{-1.0f, nl1}, std::pair{1.0f, nl2}}) {
    const float slot = kBoxWidth / inRow;
    for (int i = 0; i < inRow; ++i, ++index) {
      const PlannedBalloon& planned = plan[index];
      BalloonColor color = colorCorrect;
      if (!planned.askedColor) {
        do {
          color = Random::Pick(balloonsColorsToFill);
        } while (color.slugColor == colorCorrect.slugColor || color.slugColor == lastFiller);
        lastFiller = color.slugColor;
      }
      Balloon& balloon = AddBalloon(holder, planned.type, color.color,
                                    planned.type == "Star" ? scale - 0.3f : scale);
      balloon.type = planned.type;
      balloon.color = color;
      balloon.colorVoice = ColorClip(color);
      if (planned.type != "Normal") balloon.shapeVoice = ShapeClip(planned.type);
      balloon.correct = planned.correct;
      balloon.object->SetLocalPosition(
          {slot * (i + 0.5f) - kBoxWidth / 2, row * rise, row * offset});
      balloons.emplace_back(balloon);
    }
  }
  optionTouch = 0;
  played = false;
  timesIncorrect = 0;
  touchBalloon = false;
  disableTouch = false;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard();
  Unlock();
  instruction = Run(Instruction());
  co_return;
}

Task Game::Instruction() {
  const bool english = Language::Code() == "EN";
  std::vector<std::pair<kit::Clip, bool>> steps;
  const auto said = [&](std::string_view id) { return std::pair{Sound(id), true}; };
  switch (numLevel) {
    case 1:
      steps = english ? std::vector{said("instruction_lv1_p1"), std::pair{colorName, false},
                                    said("instruction_lv1_p2")}
                      : std::vector{said("instruction_lv1"), std::pair{colorName, false}};
      break;
    case 2:
      steps = english ? std::vector{said("instruction_lv2_p1"), std::pair{colorName, false},
                                    said("instruction_lv2_p2")}
                      : std::vector{said("instruction_lv2"), std::pair{colorName, false}};
      break;
    case 3:
      steps = {said("instruction_lv3"), std::pair{shapeName, false}};
      break;
    default:
      steps = english ? std::vector{said("instruction_lv4_p1"), std::pair{colorName, false},
                                    said("instruction_lv4_p2"), said("instruction_lv4_p3"),
                                    std::pair{shapeName, false}}
                      : std::vector{said("instruction_lv4_p1"), std::pair{colorName, false},
                                    said("instruction_lv4_p2"), std::pair{shapeName, false}};
  }
  // The first level's instruction lets the balloons be touched while it is said.
  playingInstruction = numLevel > 1;
  bool first = true;
  for (const auto& [clip, byCompanion] : steps) {
    if (!std::exchange(first, false) && touchBalloon) break;
    if (byCompanion && clip) {
      companion->AnimateTalk(clip);
      co_await Seconds(clip->Length());
    } else {
      co_await Seconds(Voice(clip));
    }
  }
  playingInstruction = false;
}

Balloon& Game::AddBalloon(Object& holder, const std::string& type, Color color, float scale) {
  Object& object = holder.AddChild(type);
  object.SetLocalScale(Vec3(scale));
  const float size = ModelScale(type);
  Object& model =
      vfs.Require<ObjectTemplate>("balloon_model_" + AsciiLower(type))->Instantiate(object);
  model.SetLocalScale(Vec3(size));
  model.SetLocalEuler({0, 180, 0});
  WordObjects::ColorizeExperience(model, color);
  // A heart is boxed, the round and star balloons are capsules, all as bouncy as the walls.
  Collider* collider = nullptr;
  if (type == "Heart") {
    collider = &object.Add<BoxCollider>(Vec3(0.94f, 0.85f, 0.3f) * size);
    collider->center = Vec3(0, -0.075f, 0) * size;
  } else {
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    capsule.radius = (type == "Star" ? 0.5f : 0.4f) * size;
    capsule.height = kCapsuleLength * size;
    collider = &capsule;
  }
  collider->bounciness = kBounciness;
  collider->friction = kFriction;
  Rigidbody& body = object.Add<Rigidbody>();
  body.useGravity = false;
  body.drag = kDrag;
  body.freezeRotation = {true, true, false};
  body.constantForce = {Random::Pick(kPushes), 0, 0};
  // The check, shown in front of it once it is answered.
  Object& check = object.AddChild("Check");
  const Asset<Sprite> picture = Picture("balloon_check");
  check.Add<SpriteRenderer>(picture);
  const float checkScale = numLevel == 1 ? 0.5f : numLevel == 2 ? 1 : 1.2f;
  const float depth = type == "Heart" ? 0.3f * 0.5f : type == "Star" ? 1.05f / 3.5f : 1.05f / 2.5f;
  check.SetLocalScale(Vec3(scale * checkScale * kCheckSize / picture->LocalRect().size.x));
  check.SetLocalPosition({0, 0, -depth * size});
  check.SetActive(false);
  Balloon& balloon = object.Add<Balloon>();
  balloon.body = body;
  balloon.game = *this;
  return balloon;
}

float ModelScale(const std::string& type) {
  // A balloon's model is of unit size: this makes each a little less than its place in the row.
  // A star's points leave much of its square empty, so it is drawn larger to look as large.
  return type == "Star" ? 6.6f : type == "Heart" ? 4.0f : 4.7f;
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  instruction.Stop();
  playingInstruction = false;
  view->ClearStage();
  balloons.clear();
}

void Game::BalloonOptionTouched(Balloon& balloon) {
  Run(TouchBalloon(balloon.correct, balloon.colorVoice, balloon.shapeVoice, balloon.type));
  // A turn of levels 2 and 3 takes a second right balloon.
  if (balloon.correct && numLevel != 2 && numLevel != 3) disableTouch = true;
}

void Game::Record(bool correct) {
  if (numLevel == 3) {
    TurnGame::Record(typeCorrect, correct, kCards["UAC_EOCT"]);
  } else if (numLevel == 4) {
    TurnGame::Record(typeCorrect + " and " + colorCorrect.originalName, correct,
                     kCards["UAC_EO2C"]);
  } else {
    TurnGame::Record(colorCorrect.originalName, correct, kCards["UAC_EOCC"]);
  }
}

Task Game::TouchBalloon(bool isCorrect, kit::Clip colorVoice, kit::Clip shapeVoice,
                        std::string type) {
  touchBalloon = true;
  const bool speaking = Speaking();
  // Every touch is recorded, even while a name is still being said.
  if (isCorrect) {
    Record(true);
  } else if (!(numLevel == 4 && type == "Normal")) {
    Record(false);
  }
  const kit::Clip effect = kit::Effect(isCorrect ? "Touch/card_success" : "Touch/card_wrong");
  sounds[0]->PlayOneShot(effect);
  co_await Seconds(effect ? effect->Length() : 0);
  if (isCorrect) {
    if (!speaking) {
      if (numLevel == 3) {
        co_await Seconds(Voice(shapeVoice));
      } else {
        bubbleText->color = colorCorrect.color;
        co_await Seconds(Voice(colorVoice));
        if (numLevel == 4) {
          co_await Seconds(Voice(andName));
          co_await Seconds(Voice(shapeVoice));
        }
      }
    }
    if (numLevel == 2 || numLevel == 3) {
      if (++optionTouch < 2 || played) co_return;
      played = true;
    }
    disableTouch = true;
    Lock();
    const kit::Clip praise = Congratulations::GetAudioClipRandomCongratulation();
    companion->AnimateTalk(praise);
    Win(praise ? praise->Length() : 1);
    co_return;
  }
  if (!speaking) {
    if (numLevel == 3) {
      co_await Seconds(Voice(type != "Normal" ? shapeVoice : colorVoice));
    } else {
      co_await Seconds(Voice(colorVoice) + 0.2f);
      if (numLevel == 4 && type != "Normal") {
        co_await Seconds(Voice(andName) + 0.2f);
        co_await Seconds(Voice(shapeVoice));
      }
    }
  }
  if (AppModes::IsNormalMode()) LevelBar().ResetLevelBar();
  if (++timesIncorrect >= 2) {
    timesIncorrect = 0;
    touchBalloon = false;
    instruction.Stop();
    instruction = Run(Instruction());
  }
}

void Register() {
  Activities::Register({.slug = "MAT_VIS_1_Balloons",
                        .build = BuildScene,
                        .cards = kCards,
                        .hubs = {{CatalogueList::hubsTQ, "Balloons"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::balloons
