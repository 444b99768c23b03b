#include "games/comparing/scale/weight_game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "challenges/kit/banner.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::scale {
namespace {

constexpr Color kRobotBlue = Color::Hex(0x5B8DEF);
constexpr Color kSteel = Color::Hex(0xB8C2D6);
constexpr Color kDark = Color::Hex(0x2B2D5C);
/// How much of its view a model takes up in a bubble.
constexpr float kModelShare = 0.8f;
/// How large a thing framed at a share looks, for each unit of the share: the side of the square
/// that it covers as much of, as a share of the view's side. Well under 1, so that things of sparse
/// shapes, as a dinosaur, look as large as their weights say and still fit in the view.
constexpr float kLooksPerShare = 0.62f;
/// How much of its view a thing may take up, across or up, at the most.
constexpr float kMostOfView = 0.95f;

/// A word's model in a view's holder, at `at` and at its scale for its weight.
Object& AddModel(const VFS& vfs, Object& holder, const ScaleObject& thing, Vec3 at) {
  Object& model = WordObjects::CreateExperience(thing.i18, {.vfs = &vfs, .container = holder});
  model.SetLocalPosition(at);
  model.SetLocalScale(Vec3(ModelScale(thing)));
  return model;
}

/// What a thing draws of itself, leaving out its shadow on the ground, which may spread past it.
bool IsSolid(const Renderer& renderer) {
  if (!renderer.IsEnabled() || dynamic_cast<const ParticleSystem*>(&renderer)) return false;
  const Vec3 size = renderer.WorldBounds().Size();
  return size.y >= 0.01f * std::max(size.x, size.z);
}

/// The box round what a thing's meshes draw, its shadow left out.
std::optional<Bounds> SolidBounds(Object& thing) {
  std::optional<Bounds> solid;
  for (const Ref<Renderer>& renderer : thing.GetAllInChildren<Renderer>()) {
    if (!IsSolid(*renderer)) continue;
    const Bounds part = renderer->WorldBounds();
    if (!solid) solid = part;
    solid->Include(part);
  }
  return solid ? solid : theme::DrawnBounds(thing);
}

/// How much of its box, across and up as the camera sees it, a thing's meshes cover: far less for a
/// bunch of bananas than for an orange. Found on a coarse grid, once for each framing; a thing of
/// no meshes is taken to cover as much as a ball.
float Coverage(Object& thing, Vec3 right, Vec3 up, Vec2 low, Vec2 high) {
  constexpr int kCells = 32;
  const Vec2 size = high - low;
  std::vector<char> covered(kCells * kCells, 0);
  bool any = false;
  for (const Ref<MeshRenderer>& renderer : thing.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || !IsSolid(*renderer)) continue;
    const MeshData& data = renderer->mesh->Data();
    const Mat4& world = renderer->object->WorldMatrix();
    std::vector<Vec2> cells;
    cells.reserve(data.vertices.size());
    for (const Vec3& vertex : data.vertices) {
      const Vec3 point = world * Vec4(vertex, 1);
      cells.push_back((Vec2(glm::dot(point, right), glm::dot(point, up)) - low) / size *
                      float(kCells));
    }
    for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
      const uint32_t ia = data.triangles[i];
      const uint32_t ib = data.triangles[i + 1];
      const uint32_t ic = data.triangles[i + 2];
      if (std::max({ia, ib, ic}) >= cells.size()) continue;
      const Vec2 a = cells[ia];
      const Vec2 b = cells[ib];
      const Vec2 c = cells[ic];
      const auto edge = [](Vec2 from, Vec2 to, Vec2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
      };
      const float whole = edge(a, b, c);
      if (std::abs(whole) < 1e-6f) continue;
      const glm::ivec2 first =
          glm::clamp(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), 0, kCells - 1);
      const glm::ivec2 last =
          glm::clamp(glm::ivec2(glm::floor(glm::max(a, glm::max(b, c)))), 0, kCells - 1);
      for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
          const Vec2 at(x + 0.5f, y + 0.5f);
          // Inside, whichever way the triangle winds as seen.
          const float u = edge(b, c, at) / whole;
          const float v = edge(c, a, at) / whole;
          if (u >= 0 && v >= 0 && u + v <= 1) covered[x + y * kCells] = any = true;
        }
      }
    }
  }
  if (!any) return 0.785f;
  return static_cast<float>(std::count(covered.begin(), covered.end(), 1)) / covered.size();
}

/// A thin bar that turns about its lower end, from the middle of its parent.
Object& AddNeedle(Object& parent, float length, Color color) {
  Image& needle = theme::AddPanel(parent, "Needle", {.w = 3, .h = length},
                                  {.color = color, .radius = 1.5f, .shadow = false});
  needle.takesTouches = false;
  needle.object->Rect().SetPivot({0.5f, 0});
  needle.object->SetLocalPosition(Vec3(0));
  return *needle.object;
}

/// Two round eyes, or two shut ones for the effort of weighing.
Object& AddEyes(Object& face, std::string name, bool shut) {
  Object& eyes = theme::AddBox(face, std::move(name), {.y = 0.8f, .w = 52, .h = 16});
  for (const float x : {0.2f, 0.8f}) {
    if (shut) {
      theme::AddPanel(eyes, "Eye", {.x = x, .w = 14, .h = 4},
                      {.color = kDark, .radius = 2, .shadow = false});
    } else {
      Image& eye = theme::AddPanel(eyes, "Eye", {.x = x, .w = 14, .h = 14},
                                   {.color = kWhite, .radius = theme::kRound, .shadow = false});
      theme::AddPanel(*eye.object, "Pupil", {.w = 7, .h = 7},
                      {.color = kDark, .radius = theme::kRound, .shadow = false});
    }
  }
  return eyes;
}

WeightRobot& AddRobot(Object& area, WeightGame& game) {
  Object& root = theme::AddBox(area, "Robot", {.y = 0.6f, .w = 90, .h = 150});
  // The tube comes first, so that the body hides what has sunk into it.
  Object& tube = theme::AddBox(root, "Tube", {.y = 0.66f, .w = 80, .h = 80});
  theme::AddPanel(tube, "Shaft", {.y = 0.4f, .w = 12, .h = 64},
                  {.color = kSteel, .radius = 4, .shadow = false});
  theme::AddPanel(tube, "Plate", {.y = 0.8f, .w = 62, .h = 8},
                  {.color = kDark, .radius = 4, .shadow = false});
  theme::View3D& plateView =
      theme::AddView3D(tube, "PlateView", {.y = 0.8f, .w = 80, .h = 80, .dy = 38});
  game.plateView = plateView;
  Image& body = theme::AddPanel(root, "Body", {.y = 0.27f, .w = 90, .h = 80},
                                {.color = kRobotBlue, .radius = 22});
  WeightRobot& robot = root.Add<WeightRobot>();
  robot.host = &game;
  robot.tube = tube;
  robot.plate = plateView.Stage();
  robot.eyeRelaxed = AddEyes(*body.object, "EyesRelaxed", false);
  robot.eyeWeight = AddEyes(*body.object, "EyesWeight", true);
  Image& dial = theme::AddPanel(*body.object, "Dial", {.y = 0.36f, .w = 40, .h = 40},
                                {.color = kWhite, .radius = theme::kRound, .shadow = false});
  theme::AddBorder(*dial.object, kDark, theme::kRound, 2);
  robot.dial = AddNeedle(*dial.object, 16, theme::kRed);
  robot.bubbleExplosion = AddStarBurst(root, "Burst", {.y = 0.8f, .w = 1, .h = 1});
  return robot;
}

WeightCard& AddWeightCard(Object& parent, WeightGame& game, float x) {
  Image& face = theme::AddPanel(parent, "Card", {.x = x, .w = 84, .h = 72});
  WeightCard& card = face.object->Add<WeightCard>();
  card.host = &game;
  card.cardBackground = face;
  card.expImage = theme::AddPicture(*face.object, "Picture", {}, {.x = 0.3f, .w = 42, .h = 42});
  Image& meter = theme::AddPanel(*face.object, "Meter", {.x = 0.73f, .w = 36, .h = 36},
                                 {.color = theme::kMist, .radius = theme::kRound, .shadow = false});
  Image& fill = theme::AddPanel(*meter.object, "Fill", {},
                                {.color = theme::kGreen, .radius = theme::kRound, .shadow = false});
  fill.fillMethod = FillMethod::Clockwise;
  fill.fillAmount = 0;
  fill.takesTouches = false;
  card.scaleMeterImageFill = fill;
  theme::AddBorder(*meter.object, kDark, theme::kRound, 1.5f);
  card.scaleMeterDial = AddNeedle(*meter.object, 15, kDark);
  card.question =
      theme::AddLabel(*meter.object, "Question", "?", {}, {.size = 18, .font = Typeface::PrintBold})
          .object;
  Image& check =
      theme::AddPanel(*face.object, "Check", {.x = 1, .y = 1, .w = 22, .h = 22, .dx = -4, .dy = -4},
                      {.color = theme::kGreen, .radius = theme::kRound});
  theme::AddIcon(*check.object, "check", {.w = -6, .h = -6});
  card.checkMark = check.object;
  card.fxParticleUI = AddStarBurst(*face.object);
  Button& button = face.object->Add<Button>();
  // A card waits for both weighings looking as it will when it can be tapped.
  button.colors.disabled = button.colors.normal;
  button.onClick.Bind(card, &WeightCard::OnClickButton);
  return card;
}

}  // namespace

void FrameAtItsSize(theme::View3D& view, Object& thing, float share, bool onPlate) {
  // As it stands in its state, which a new model takes only as the frame ends: a bee hovers above
  // its shadow.
  for (const Ref<Animator>& animator : thing.GetAllInChildren<Animator>())
    animator->Advance(0);
  const std::optional<Bounds> solid = SolidBounds(thing);
  if (!solid) return;
  Camera& camera = view.GetCamera();
  const Vec3 right = camera.object->Right();
  const Vec3 up = camera.object->Up();
  const Vec3 forward = camera.object->Forward();
  // Its box across, up and in depth, along the camera's axes.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? solid->max.x : solid->min.x,
                     corner & 2 ? solid->max.y : solid->min.y,
                     corner & 4 ? solid->max.z : solid->min.z);
    const Vec3 along(glm::dot(point, right), glm::dot(point, up), glm::dot(point, forward));
    low = glm::min(low, along);
    high = glm::max(high, along);
  }
  const Vec2 reach = Vec2(high - low);
  const Vec2 perUnit = camera.ViewSizeAt(1);
  // Its sides at a unit's distance from its front, as shares of the view, and the side of the
  // square that it covers as much of.
  const Vec2 sides = reach / perUnit;
  const float looks =
      std::sqrt(Coverage(thing, right, up, Vec2(low), Vec2(high)) * sides.x * sides.y);
  // The distance at which it looks as large as its share says, or at which its larger side takes up
  // nearly all the view, whichever is farther.
  const float distance =
      std::max(looks / (share * kLooksPerShare), std::max(sides.x, sides.y) / kMostOfView);
  const float middleUp = onPlate ? low.y + perUnit.y * distance / 2 : (low.y + high.y) / 2;
  camera.object->SetPosition(right * ((low.x + high.x) / 2) + up * middleUp +
                             forward * (low.z - distance));
  camera.nearClip = distance / 10;
  camera.farClip = (distance + high.z - low.z) * 3;
}

void BuildWeightScene(const kit::Board& board, WeightGame& game) {
  game.robot = AddRobot(board.area, game);
  game.robotGroup = game.robot->object->Add<CanvasGroup>();
  game.bubbleContainerLeft = theme::AddBox(board.area, "BubbleLeft", {.x = 0.18f, .y = 0.76f});
  game.bubbleContainerRight = theme::AddBox(board.area, "BubbleRight", {.x = 0.82f, .y = 0.76f});
  Image& bubble = theme::AddPanel(
      board.area, "Bubble", {.w = 50, .h = 50},
      {.color = theme::kSky.WithAlpha(0.55f), .radius = theme::kRound, .shadow = false});
  theme::AddBorder(*bubble.object, kWhite, theme::kRound, 2);
  Canvas::AddSorted(*bubble.object, 30).overrideSorting = false;
  WeightBubble& model = bubble.object->Add<WeightBubble>();
  model.host = &game;
  bubble.object->SetActive(false);
  game.bubbleModel = bubble.object;

  Object& cards = theme::AddBox(board.area, "Options", {.y = 0.14f, .w = 180, .h = 76});
  game.cardA = AddWeightCard(cards, game, 0.26f);
  game.cardB = AddWeightCard(cards, game, 0.74f);

  Image& result = theme::AddPanel(board.area, "GreaterThan", {.y = 0.6f, .w = 176, .h = 96});
  game.resultLeft = theme::AddView3D(*result.object, "Left", {.x = 0.2f, .w = 70, .h = 80});
  theme::AddLabel(*result.object, "Sign", ">", {.w = 40, .h = 60},
                  {.size = 44, .color = theme::kRed, .font = Typeface::PrintBold});
  game.resultRight = theme::AddView3D(*result.object, "Right", {.x = 0.8f, .w = 70, .h = 80});
  game.greaterThanImage = result.object;
  game.greaterThanImage->SetActive(false);
}

void WeightGame::Prepare() {
  levels = {1, 2, 3};
  if (!aEnv) aEnv = object->Add<AudioSource>();
  audioSourceScale = object->Add<AudioSource>();
  robot->bubbleExplosion->object->SetActive(true);
  MakePairs();
}

void WeightGame::Deal() {
  for (int i = 0; i < Count(pairs); ++i) {
    if (pairs[i].level == currentLevel + 1 && !pairs[i].picked) {
      currentPair = i;
      pairs[i].picked = true;
      break;
    }
  }
  const ScaleObjectPair& pair = Pair();
  // The heavier thing's card always comes first.
  for (const auto& [card, thing] : {std::pair{cardA, pair.A()}, std::pair{cardB, pair.B()}}) {
    card->Set(thing);
    card->expImage->sprite = Picture(thing.i18 + "_1");
    card->cardBackground->color = kWhite;
  }
  const bool aLeft = Random::Range(0, 100) > 50;
  bubbleLeft = SpawnBubble(*bubbleContainerLeft, aLeft ? pair.A() : pair.B());
  bubbleRight = SpawnBubble(*bubbleContainerRight, aLeft ? pair.B() : pair.A());
  bubbleLeft->other = bubbleRight;
  bubbleRight->other = bubbleLeft;
  placedObjects = 0;
  scaling = false;
}

Ref<WeightBubble> WeightGame::SpawnBubble(Object& container, const ScaleObject& thing) {
  Object& copy = bubbleModel->Copy(&container);
  copy.SetLocalPosition(Vec3(0));
  WeightBubble& bubble = *copy.Get<WeightBubble>();
  bubble.robot = robot;
  copy.SetActive(true);
  theme::View3D& view = theme::AddView3D(copy, "View", {.w = -4, .h = -4});
  Object& holder = view.Stage().AddChild("Holder");
  AddModel(vfs, holder, thing, thing.pos);
  bubble.transformParent = holder;
  bubble.Set(thing);
  view.FrameThing(kModelShare);
  return bubble;
}

Task WeightGame::Ask() {
  co_await Seconds(0.1f);
  ShowBoard();
  Unlock();
  co_await Seconds(ShowMessageCompanion(Instruction(), false));
  if (showHandHint) hand.Show(bubbleLeft->object, robot->object);
  enableInteraction = true;
}

void WeightGame::ClearGame() {
  TurnGame::ClearGame();
  hand.Hide();
  greaterThanImage->SetActive(false);
  robotGroup->alpha = 1;
  enableInteraction = false;
  currentObjectInScale = {};
  placedObjects = 0;
  for (const Ref<WeightBubble>& bubble : {bubbleLeft, bubbleRight}) {
    if (bubble) bubble->object->Destroy();
  }
  robot->plate->DestroyChildren();
}

float WeightGame::ShowMessageCompanion(std::string_view id, bool autoHide) {
  return Instruct(id, autoHide);
}

void WeightGame::PlacedOnScale(const ScaleObject& thing) {
  if (showHandHint) hand.Hide();
  enableInteraction = false;
  if (const kit::Clip clip = Sound("bubble_explode")) aEnv->PlayOneShot(clip);
  robot->SetWeightTo(thing.value);
  currentObjectInScale = thing;
  if (const Ref<Object> model = robot->plate->FindDeep(thing.i18)) {
    model->SetLocalPosition(thing.posOnScale);
    WordObjects::AnimateExperience(model);
  }
  FrameAtItsSize(*plateView, *robot->plate, SizeShare(thing), true);
}

void WeightGame::WeightCompleted() {
  ++placedObjects;
  Run(EndWeightSequence());
}

Task WeightGame::EndWeightSequence() {
  co_await Seconds(1);
  CardOf(currentObjectInScale)->SetValue(currentObjectInScale.value);
  co_await Seconds(4);
  if (placedObjects >= 2) {
    co_await OnBothWeighed();
    EnableCards();
  } else {
    co_await OnFirstWeighed();
  }
  robot->plate->DestroyChildren();
  robot->Reset();
  co_await Seconds(1);
  enableInteraction = true;
}

Ref<WeightCard> WeightGame::CardOf(const ScaleObject& thing) const {
  return cardA->obj.i18 == thing.i18 ? cardA : cardB;
}

void WeightGame::EnableCards() {
  isCheckingCard = false;
  cardA->EnableButton();
  cardB->EnableButton();
  if (!showHandHint) return;
  const Ref<WeightCard> heavier = cardA->value > cardB->value ? cardA : cardB;
  hand.Show(heavier->scaleMeterDial->Parent(), heavier->scaleMeterDial->Parent(), HHMode::CLICK);
}

void WeightGame::PlaySoundScale(const std::string& clip) {
  if (audioSourceScale->IsPlaying()) return;
  if (const kit::Clip sound = Sound(clip)) audioSourceScale->PlayOneShot(sound);
}

void WeightGame::StopAllSounds() {
  audioSourceScale->Stop();
}

bool WeightGame::CheckCard(const ScaleObject& thing) {
  if (isCheckingCard) return false;
  isCheckingCard = true;
  const bool right = IsRight(thing);
  aEnv->PlayOneShot(kit::Effect(right ? "Touch/card_success" : "Touch/card_wrong"));
  if (right && showHandHint) {
    hand.Hide();
    showHandHint = false;
  }
  LogInfo("<challenge> {} {} {}", right ? "CORRECT" : "WRONG", thing.i18, thing.value);
  RecordTap(right);
  Run(AnswerTap(right));
  return right;
}

Task WeightGame::ShowResult(std::string_view comparison, bool lighterFirst) {
  const ScaleObject first = lighterFirst ? cardB->obj : cardA->obj;
  const ScaleObject second = lighterFirst ? cardA->obj : cardB->obj;
  greaterThanImage->SetLocalScale(lighterFirst ? Vec3(-1, 1, 1) : Vec3(1));
  greaterThanImage->SetActive(true);
  // It still moves back to rest meanwhile, unseen.
  robotGroup->alpha = 0;
  for (const auto& [view, thing] :
       {std::pair{resultLeft, cardA->obj}, std::pair{resultRight, cardB->obj}}) {
    // The last question's thing goes at once, so that only this one is framed.
    view->ClearStage();
    // Beside each other, the lighter one smaller, but large enough to be known at a glance.
    FrameAtItsSize(*view, AddModel(vfs, view->Stage(), thing, thing.pos),
                   0.4f + 0.5f * SizeShare(thing), false);
  }
  const ComparisonSentence sentence = CompareThings(first, comparison, second);
  std::vector<kit::Clip> clips;
  for (const std::string& clip : sentence.clips)
    clips.push_back(Sound(clip));
  const float said = Banner().ShowMessageWithAudio(sentence.shown, clips, false);
  co_await Seconds(said);
  CountWin();
  StartGame(3);
}

ComparisonSentence CompareThings(const ScaleObject& first, std::string_view comparison,
                                 const ScaleObject& second) {
  const std::string verb =
      fmt::format("{}{}", comparison, first.number == Number::Several ? "_plural" : "");
  const std::vector<std::string> ids{"scale_the_" + first.i18, verb, "scale_the_" + second.i18};
  ComparisonSentence sentence;
  std::vector<Text> words;
  for (const std::string& id : ids) {
    words.push_back(Texts::GetTextActivities(id).ToLower());
    sentence.clips.push_back("Instructions/" + id);
  }
  sentence.shown = kit::Sentence(words);
  return sentence;
}

}  // namespace brinko::scale
