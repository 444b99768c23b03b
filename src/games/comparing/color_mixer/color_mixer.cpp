#include "games/comparing/color_mixer/color_mixer.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::color_mixer {
namespace {

using Game = Challenge_VIS_MAT_Color_Mixer;
using colormix::ColorCategory;
using colormix::ColorName;
using colormix::Paint;

constexpr int kDrops = 30;
constexpr int kHuntCopies = 5;
constexpr int kSplashes = 3;
/// The side of the largest splash, and how far above the big pail's middle its mouth is, in design
/// units; where the pail stands in the box of a colour shown large.
constexpr float kSplashSide = 96;
constexpr float kMouth = 18;
constexpr float kPailAt = 0.26f;
/// How far from its middle a splash, turned any way, may paint: its furthest drop, and its body.
constexpr float kSplashReach = 0.56f;
constexpr float kSplashBody = 0.36f;
constexpr float kFillSpeed = 0.3f;
constexpr std::string_view kShapes[] = {"box",        "cone",      "cube",      "cylinder", "donut",
                                        "mid_sphere", "pyramid_1", "pyramid_2", "sphere"};
constexpr std::string_view kAnimals[] = {"rabbit", "sheep", "cow"};
/// A thing's view spares this much room about what it draws, and the hunt's things are seen as
/// through a lens of this angle, from top to bottom of its area.
constexpr float kThingViewMargin = 1.25f;
constexpr float kHuntFieldOfView = 25;
/// A thing's place, in design units, which is a unit of its stage.
constexpr float kThingSide = 40;
/// Seconds between the poses of an animal's idle that are shown, a little less than four frames.
constexpr float kIdleStep = 1 / 15.5f;

const std::vector<Variant>& Table() {
  static const std::vector<Variant> variants{
      {.slug = "VIS_MAT_Color_Mixer_1",
       .card = CardCode("CMIX1"),
       .presented = ColorCategory::primary,
       .pool = {ColorName::red, ColorName::yellow, ColorName::blue},
       .toFind = ColorCategory::secondary,
       .instruction = "companion_lets_know_primary"},
      {.slug = "VIS_MAT_Color_Mixer_2",
       .card = CardCode("CMIX2"),
       .presented = ColorCategory::secondary,
       .pool = {ColorName::red, ColorName::yellow, ColorName::blue, ColorName::green,
                ColorName::orange, ColorName::purple},
       .toFind = ColorCategory::tertiary,
       .instruction = "companion_lets_know_secondary"},
  };
  return variants;
}

/// A bucket of paint: a place that takes touches, over the view of its 3D pail.
Object& AddPaintBucket(Object& parent, std::string name, const theme::Place& place) {
  Image& box = theme::AddPanel(parent, std::move(name), place,
                               {.color = kClear, .radius = 8, .shadow = false});
  theme::AddView3D(*box.object, "View");
  return *box.object;
}

/// A pail of paint in its colour, turned a little at random, in a bucket's view.
void FillPaintBucket(const VFS& vfs, Object& bucket, Color color) {
  theme::View3D& view = *bucket.Find("View")->Get<theme::View3D>();
  view.Stage().DestroyChildren();
  Object& pail = vfs.Require<ObjectTemplate>("bucket_paint_model")->Instantiate(view.Stage());
  pail.SetLocalEuler({0, static_cast<float>(Random::Range(-90, 90)), 0});
  WordObjects::ColorizeExperience(pail, color);
  view.FrameThing(0.9f);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  Game& game = board.Add<Game>();
  RowLayout& zones = theme::AddRow(board.area, "DropZones", {.y = 0.8f, .w = -8, .h = 80}, 8);
  for (const char* name : {"ColorA", "Plus", "ColorB"}) {
    if (std::string_view(name) == "Plus") {
      theme::AddLabel(*zones.object, "Plus", "+", {.w = 30, .h = 40},
                      {.size = 30, .font = Typeface::PrintBold});
      continue;
    }
    game.zones.emplace_back(
        theme::AddDropZone(*zones.object, name, {.w = 62, .h = 72}, theme::kPurple).object);
  }
  Object& mix = theme::AddBox(board.area, "MixBucket", {.y = 0.5f, .w = 92, .h = 92});
  game.mixView = theme::AddView3D(mix, "View");
  game.emptyBucket = mix.Add<EmptyBucket>();
  game.mixImage = mix;
  Image& dropModel = theme::AddPicture(board.area, "Drop", {}, {.w = 8, .h = 8});
  dropModel.object->SetActive(false);
  game.pourDrop = dropModel.object;
  GridLayout& grid = theme::AddGrid(board.area, "Buckets", {.y = 0.17f, .w = -8, .h = 108},
                                    {.cell = {50, 50}, .columns = 3, .spacing = 6});
  kit::Piece& bucket = kit::MakePiece(AddPaintBucket(*grid.object, "Bucket", {}));
  bucket.onPress.Bind(game, &Game::PlayColorSound);
  bucket.onDrop.Bind(game, &Game::OnDropBucket);
  game.buckets = kit::AddDealer(*bucket.object);

  // A colour shown large, over the board: the pail stands low, and its paint splashes up out of its
  // mouth, behind it, below its name. A splash round the pail would hide its shape in its own
  // colour, and one behind the name its letters.
  Object& shown =
      theme::AddBox(*board.canvas.object, "Presentation", {.y = 0.46f, .w = 180, .h = 250});
  game.presentation = shown.Add<CanvasGroup>();
  game.presentation->SetShown(false);
  for (int i = 0; i < kSplashes; ++i) {
    const float side = kSplashSide * (i + 1) / kSplashes;
    Image& splash = theme::AddPicture(shown, "Splash", {}, {.y = kPailAt, .w = side, .h = side});
    splash.object->SetActive(false);
    game.splashes.emplace_back(splash);
  }
  Object& big = AddPaintBucket(shown, "BigBucket", {.y = kPailAt, .w = 100, .h = 100});
  game.bigBucket = big;
  game.drop = theme::AddPicture(shown, "Gout", {}, {.y = kPailAt, .w = 24, .h = 24});
  game.uiTextColorName = theme::AddLabel(shown, "ColorName", "", {.y = 0.88f, .w = 176, .h = 44},
                                         {.size = 26, .font = Typeface::PrintBold});
  // A darker shade of the colour behind the name, so that a yellow one reads on the paper too.
  game.uiTextColorName->effects.shadowOffset = {1, -1.5f};

  // The hunt's clock and score, and where its things pass.
  Object& hunt = theme::AddBox(*board.canvas.object, "Minigame", {.y = 0.45f, .w = 0, .h = 0});
  game.canvasGroupMg = hunt.Add<CanvasGroup>();
  game.canvasGroupMg->SetShown(false);
  // Below the clock and the score, which stand over its top.
  game.huntArea = theme::AddBox(hunt, "Area", {.w = -20, .h = -170, .dy = -25});
  Image& clock = theme::AddPanel(hunt, "Clock", {.x = 0.3f, .y = 1, .w = 70, .h = 30, .dy = -84},
                                 {.color = theme::kYellow, .radius = 12});
  game.uiTextTime =
      theme::AddLabel(*clock.object, "Time", "0:30", {}, {.size = 16, .font = Typeface::PrintBold});
  Image& points = theme::AddPanel(hunt, "Points", {.x = 0.7f, .y = 1, .w = 70, .h = 30, .dy = -84},
                                  {.color = theme::kMint, .radius = 12});
  game.uiTextScore =
      theme::AddLabel(*points.object, "Score", "0", {}, {.size = 16, .font = Typeface::PrintBold});
  game.onCorrectTouchFX = AddStarBurst(hunt);
}

}  // namespace

std::span<const Variant> Variants() {
  return Table();
}

float EmptyBucket::Fill() const {
  return paint ? paint->LocalScale().y : 0;
}

void EmptyBucket::SetFill(int percent, Color color) {
  lastFill = Fill();
  targetFill = percent / 100.0f;
  lastColor = paintMesh ? paintMesh->GetMaterial()->color : kWhite;
  targetColor = color;
  t = 0;
}

void EmptyBucket::Update() {
  if (!paint || !paintMesh) return;
  if (t < 1) t = std::min(1.0f, t + Time::Delta() * kFillSpeed);
  paintMesh->GetMaterial()->color = {lastColor.r + (targetColor.r - lastColor.r) * t,
                                     lastColor.g + (targetColor.g - lastColor.g) * t,
                                     lastColor.b + (targetColor.b - lastColor.b) * t, 1};
  paint->SetLocalScale({1, lastFill + (targetFill - lastFill) * t, 1});
}

void MovingObj::Init(Vec2 half, Paint color) {
  colorObject = std::move(color);
  if (model) WordObjects::ColorizeExperience(*model, colorObject->color);
  halfSize = half;
  const float sign = Random::Range(0, 100) < 51 ? -1.0f : 1.0f;
  const Vec2 start = Random::Range(0, 100) < 51 ? Vec2(0, sign * half.y) : Vec2(sign * half.x, 0);
  object->SetLocalPosition(Vec3(start, 0));
  velocity = Vec2(0);
  complete = false;
}

void MovingObj::Update() {
  if (complete) return;
  // The animal's idle moves it some pixels in a second: its picture, painted again for each pose,
  // is painted for fewer of them than there are frames.
  if (idle && (idleDue += Time::Delta()) >= kIdleStep) {
    idle->Advance(idleDue);
    idleDue = 0;
  }
  // For half a second of every two the thing is pushed toward a point of a three by three grid;
  // the rest of the time the point is drawn again.
  const Vec2 at = Vec2(object->LocalPosition());
  if (std::fmod(Time::Now(), 2.0f) < 0.5f) {
    velocity += (pushTarget - at) * 0.8f * Time::Delta();
  } else {
    pushTarget = Vec2(Random::Range(-1, 2), Random::Range(-1, 2)) * halfSize * 0.5f;
  }
  Vec2 next = at + velocity * Time::Delta();
  // The things stay on the screen.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(next[axis]) > halfSize[axis]) {
      velocity[axis] = -velocity[axis];
      next[axis] = std::clamp(next[axis], -halfSize[axis], halfSize[axis]);
    }
  }
  object->SetLocalPosition(Vec3(next, 0));
}

void MovingObj::OnTouch() {
  if (complete || !game || !game->hunting) return;
  game->MinigameValidateTouch(*this);
  complete = true;
  object->SetActive(false);
}

const Variant& Game::Row() const {
  return kit::VariantOf(Variants(), Slug(), &Variant::slug);
}

Text Game::Word(const colormix::ColorObject& color) const {
  return Texts::GetTextActivities("cmix_" + color.GetColorName(false));
}

kit::Clip Game::ColorClip(const colormix::ColorObject& color) const {
  return Sound("cmix_" + color.GetColorName(false));
}

AudioSource& Game::Effects() {
  return *sounds[1];
}

void Game::PlayColorSound(const std::string& name) {
  if (const kit::Clip clip = Sound("cmix_" + name)) Effects().PlayOneShot(clip);
}

void Game::Prepare() {
  const Variant& row = Row();
  levels = {Count(colorTypesDatabase.Of(row.toFind))};
  for (const ColorName name : row.pool) {
    colorsOptionsPool.push_back(std::make_shared<colormix::ColorObject>(name));
  }
  colorsToFind = colorTypesDatabase.Of(row.toFind);
  Random::Shuffle(colorsToFind);
  // The clear pail, whose paint starts white and empty.
  Object& pail = vfs.Require<ObjectTemplate>("bucket_transparent")->Instantiate(mixView->Stage());
  for (const Ref<MeshRenderer>& wall : pail.FindDeep("wall")->GetAllInChildren<MeshRenderer>()) {
    const Asset<Material> glass = wall->GetMaterial();
    glass->blend = BlendMode::Transparent;
    glass->color = kWhite.WithAlpha(0.25f);
  }
  mixView->FrameThing(0.95f);
  emptyBucket->paint = pail.FindDeep("paint");
  emptyBucket->paintMesh = emptyBucket->paint->GetInChildren<MeshRenderer>();
  emptyBucket->paint->SetLocalScale({1, 0, 1});
  pourDrop->Get<Image>()->sprite = Picture("icon_drop");
  drop->sprite = Picture("icon_drop");
  for (const Ref<Image>& splash : splashes)
    splash->sprite = Picture("paint_splash");
  PlayMusic("babys_adventure");
  MakeHuntPool();
}

void Game::Deal() {
  currentColor = At(colorsToFind, currentPhase % Count(colorsToFind));
  Random::Shuffle(colorsOptionsPool);
  for (const Paint& paint : colorsOptionsPool) {
    buckets->Deal(paint->GetColorName(false),
                  [&](Object& bucket) { FillPaintBucket(vfs, bucket, paint->color); });
  }
}

Task Game::Ask() {
  if (std::exchange(teachColors, false)) co_await Introduction();
  co_await Seconds(0.1f);
  buckets->Freeze();
  if (std::exchange(showHandHint, false)) {
    Ref<Object> start;
    for (const Ref<Object>& bucket : buckets->Dealt()) {
      for (const Paint& paint : colorsOptionsPool) {
        if (paint->GetColorName(false) == bucket->name && paint->MixesInto(*currentColor)) {
          start = bucket;
        }
      }
    }
    if (start) hand.Show(start, zones[0]);
  }
  ShowBoard(1);
  const Text question =
      fmt::format("{} {}?", Texts::GetTextActivities("companion_what_colors_should_mix").Utf8(),
                  Word(*currentColor).ToLower().Utf8());
  co_await Seconds(Banner().ShowMessageWithAudio(
      question, {Sound("Instructions/companion_what_colors_should_mix"), ColorClip(*currentColor)},
      false));
  Unlock();
}

Task Game::Introduction() {
  co_await Seconds(Instruct("companion_lets_learn_mix_colors", true) + 1);
  co_await Seconds(Instruct(Row().instruction, true) + 1);
  for (const Paint& color : colorTypesDatabase.Of(Row().presented)) {
    co_await Present(color, Banner().ShowMessageWithAudio(Word(*color), ColorClip(*color), true));
  }
}

Task Game::Present(Paint color, float seconds) {
  presentation->SetShown(true);
  FillPaintBucket(vfs, *bigBucket, color->color);
  uiTextColorName->color = color->color;
  uiTextColorName->effects.shadowColor = (color->color * 0.7f).WithAlpha(1);
  uiTextColorName->text = Word(*color).ToUpper();
  drop->color = color->color;
  drop->object->SetActive(true);
  const float unit = theme::Units(1);
  const Vec3 rest = drop->object->LocalPosition();
  drop->object->SetLocalPosition(rest + Vec3(0, 90 * unit, 0));
  co_await Seconds(seconds);
  if (const kit::Clip pick = kit::Effect("Effects/water_pick")) Effects().PlayOneShot(pick);
  Tween::MoveLocal(drop->object, rest + Vec3(0, 20 * unit, 0), 1).Easing(Ease::InSine);
  co_await Seconds(1);
  if (const kit::Clip splat = kit::Effect("Effects/water_drop")) Effects().PlayOneShot(splat);
  drop->object->SetActive(false);
  drop->object->SetLocalPosition(rest);
  for (int i = 0; i < kSplashes; ++i) {
    const Ref<Image>& splash = splashes[i];
    // Above the mouth, the smaller ones higher and further out; the largest rises from behind its
    // rim, and none reaches the lower half of the pail.
    const float side = kSplashSide * (i + 1) / kSplashes;
    const float across = std::max(0.0f, 80 - side / 2);
    const float above = i == kSplashes - 1 ? kSplashBody : kSplashReach;
    splash->object->SetLocalPosition(rest +
                                     Vec3(Random::Range(-across, across),
                                          kMouth + above * side + 14.0f * (kSplashes - 1 - i), 0) *
                                         unit);
    splash->color = color->color;
    splash->object->SetLocalScale(Vec3(0));
    splash->object->SetEuler({0, 0, static_cast<float>(Random::Range(-90, 90))});
    splash->object->SetActive(true);
    Tween::Scale(splash->object, Vec3(1), 0.3f).Easing(Ease::OutBounce);
  }
  co_await Seconds(3);
  for (const Ref<Image>& splash : splashes)
    splash->object->SetActive(false);
  uiTextColorName->text = "";
  presentation->SetShown(false);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  hand.Hide();
  colorsCompleted = 0;
  for (const Ref<Object>& zone : zones) {
    zone->Get<Collider2D>()->SetEnabled(true);
    for (Object* child : zone->Children()) {
      if (child->Get<kit::Piece>()) child->Destroy();
    }
  }
  emptyBucket->SetFill(0, kWhite);
  time = 30;
  score = 0;
  canvasGroupMg->SetShown(false);
}

void Game::OnDropBucket(kit::Piece& piece, Object& zone) {
  if (!IsAsking() || hunting) return;
  if (std::ranges::find(zones, Ref<Object>(&zone)) == zones.end()) return;
  const Paint paint = *std::ranges::find_if(colorsOptionsPool, [&](const Paint& p) {
    return p->GetColorName(false) == piece.object->name;
  });
  const bool right = paint->MixesInto(*currentColor);
  Record(currentColor->GetColorName(true), right, Row().card.Unique());
  if (!right) {
    Effects().PlayOneShot(kit::Effect("Touch/card_wrong"));
    return;
  }
  hand.Hide();
  const bool zoneA = zone.name == "ColorA";
  piece.Retire();
  piece.object->SetParent(&zone, Keep::World);
  piece.object->SetEuler({0, 0, zoneA ? -40.0f : 40.0f});
  zone.Get<Collider2D>()->SetEnabled(false);
  Lock();
  Effects().PlayOneShot(kit::Effect("Touch/card_success"));
  if (++colorsCompleted == 2) {
    Say({Congratulations::GetAudioClipRandomCongratulation()});
    Run(FillAnimation(100, currentColor->color, piece.object, paint->color, zoneA));
  } else {
    Run(FillAnimation(50, paint->color, piece.object, paint->color, zoneA));
  }
}

Task Game::FillAnimation(int amount, Color color, Ref<Object> bucket, Color bucketColor,
                         bool zoneA) {
  if (const kit::Clip pour = kit::Effect("Effects/water_pour_loop")) Effects().PlayOneShot(pour);
  emptyBucket->SetFill(amount, color);
  const float unit = theme::Units(1);
  std::vector<Ref<Object>> poured;
  for (int i = 0; i < kDrops; ++i) {
    Object& copy = pourDrop->Copy(pourDrop->Parent());
    copy.Get<Image>()->color = bucketColor;
    copy.SetActive(true);
    copy.SetPosition(bucket->Position() + Vec3((zoneA ? 10 : -10) * unit, -8 * unit, 0));
    copy.SetLocalScale(Vec3(Random::Range(1.0f, 2.0f)));
    Tween::Move(copy, mixImage->Position() + Vec3(Random::Range(-14.0f, 14.0f) * unit, 0, 0), 1)
        .Easing(Ease::InOutSine);
    Tween::Scale(copy, Vec3(0), 2);
    poured.emplace_back(copy);
    co_await Seconds(0.02f);
  }
  co_await Seconds(2);
  Effects().Stop();
  for (const Ref<Object>& copy : poured) {
    if (copy) copy->Destroy();
  }
  bucket->SetEuler({0, 0, 0});
  if (colorsCompleted < 2) {
    Unlock();
    co_return;
  }
  co_await Reveal();
}

Task Game::Reveal() {
  board->SetShown(false);
  emptyBucket->SetFill(0, kWhite);
  const Text said =
      fmt::format("{} {}!", Texts::GetTextActivities("companion_you_obtained_color").Utf8(),
                  Word(*currentColor).ToLower().Utf8());
  co_await Present(
      currentColor,
      Banner().ShowMessageWithAudio(
          said, {Sound("Instructions/companion_you_obtained_color"), ColorClip(*currentColor)},
          false));
  co_await StartMinigame();
}

/// The things of the hunt, made hidden with the first board, so that they show without a cost.
void Game::MakeHuntPool() {
  if (!objectsPool.empty()) return;
  const bool first = Row().slug == "VIS_MAT_Color_Mixer_1";
  const float side = theme::Units(40);
  for (int copy = 0; copy < kHuntCopies; ++copy) {
    for (const std::string_view name : kShapes) {
      const std::string picture =
          first ? std::string(name) : "hunt_" + std::string(kAnimals[Random::Range(0, 3)]);
      Image& thing = theme::AddPicture(*huntArea, picture, {}, {.w = 40, .h = 40});
      thing.takesTouches = true;
      thing.color = kClear;
      MovingObj& moving = thing.object->Add<MovingObj>();
      moving.game = *this;
      // Under the clear place that takes its touches.
      moving.view = theme::AddView3D(*thing.object, "View");
      moving.view->GetCamera().seesOnlyInSight = true;
      Object& stage = moving.view->Stage();
      moving.model =
          first ? vfs.Require<ObjectTemplate>("hunt_" + picture)->Instantiate(stage)
                : WordObjects::CreateExperience(
                      picture.substr(5), {.vfs = &vfs, .container = stage, .fitSphereRadio = 1});
      moving.model->SetLocalEuler({0, first ? 150.0f : 180.0f, 0});
      moving.model->SetLocalPosition(Vec3(0));
      // Played by the thing at its own pace, the things' turns spread over the frames.
      moving.idle = moving.model->GetInChildren<Animator>(Search::All);
      if (moving.idle) moving.idle->SetEnabled(false);
      moving.idleDue = kIdleStep * Count(objectsPool) / 4.0f;
      moving.idleDue -= kIdleStep * std::floor(moving.idleDue / kIdleStep);
      moving.stageScale = 1 / side;
      // Over all that it draws, its shadow and its moves included, its place where it was.
      std::optional<Bounds> drawn;
      for (const Ref<Renderer>& part : moving.model->GetAllInChildren<Renderer>(Search::All)) {
        if (!drawn) drawn = part->WorldBounds();
        drawn->Include(part->WorldBounds());
      }
      const Vec3 at = moving.model->Position();
      const Vec2 low = drawn ? Vec2(drawn->min - at) : Vec2(-0.5f);
      const Vec2 high = drawn ? Vec2(drawn->max - at) : Vec2(0.5f);
      const Vec2 size = (high - low) * kThingViewMargin * kThingSide;
      moving.viewMiddle = (low + high) / 2.0f;
      const Vec2 middle = moving.viewMiddle * kThingSide;
      theme::PlaceAt(*moving.view->object,
                     {.w = size.x, .h = size.y, .dx = middle.x, .dy = middle.y});
      thing.object->Add<Button>().onClick.Bind(moving, &MovingObj::OnTouch);
      thing.object->SetActive(false);
      objectsPool.emplace_back(moving);
    }
  }
}

void Game::FrameHuntViews() {
  // Each thing is seen as one view of the whole area would see it in its middle: from as far, and
  // as large.
  const float side = theme::Units(kThingSide);
  const Vec2 area = huntArea->Rect().Size() / side;
  const float tangent = std::tan(glm::radians(kHuntFieldOfView / 2));
  for (const Ref<MovingObj>& thing : objectsPool) {
    theme::View3D& view = *thing->view;
    const Vec2 shown = view.object->Rect().Size() / side;
    view.GetCamera().fieldOfView = glm::degrees(2 * std::atan(tangent * shown.y / area.y));
    const Vec3 corner(shown.x / 2, shown.y / 2, 0.6f);
    const Vec3 middle = view.Stage().Position() + Vec3(thing->viewMiddle, 0);
    view.FrameBounds({middle - corner, middle + corner}, 1);
  }
}

Task Game::StartMinigame() {
  PlayMusic("POL-magical-sun-short");
  const bool first = Row().slug == "VIS_MAT_Color_Mixer_1";
  const Text word = Word(*currentColor).ToLower();
  float said = 0;
  if (first) {
    said = Banner().ShowMessageWithAudio(
        fmt::format("{} {}", Texts::GetTextActivities("companion_minigame_instruction").Utf8(),
                    word.Utf8()),
        {Sound("Instructions/companion_minigame_instruction"), ColorClip(*currentColor)}, true);
  } else {
    said = Banner().ShowMessageWithAudio(
        fmt::format("{} {} {}", Texts::GetTextActivities("companion_minigame_instruction_2").Utf8(),
                    word.Utf8(),
                    Texts::GetTextActivities("companion_minigame_instruction_3").Utf8()),
        {Sound("Instructions/companion_minigame_instruction_2"), ColorClip(*currentColor),
         Sound("Instructions/companion_minigame_instruction_3")},
        true);
  }
  MakeHuntPool();
  FrameHuntViews();
  uiTextScore->text = std::to_string(score);
  Ui::FadeGroup(canvasGroupMg, 1, 1);
  canvasGroupMg->interactable = canvasGroupMg->blocksTouches = true;
  hunting = true;
  co_await Seconds(said);
  for (int n = time; n >= 0; --n) {
    PutObjectInWorld();
    uiTextTime->text = fmt::format("0:{:02}", n);
    co_await Seconds(1);
  }
  hunting = false;
  for (const Ref<MovingObj>& thing : objectsPool)
    thing->object->SetActive(false);
  canvasGroupMg->SetShown(false);
  PlayMusic("babys_adventure");
  ++currentPhase;
  Win(0.5f);
}

void Game::PutObjectInWorld() {
  const auto hidden = std::ranges::find_if(
      objectsPool, [](const Ref<MovingObj>& thing) { return !thing->object->IsActiveSelf(); });
  if (hidden == objectsPool.end()) return;
  Paint color;
  if (Row().slug == "VIS_MAT_Color_Mixer_1" || Random::Range(0, 100) > 50) {
    color = colorTypesDatabase.GetRandomColor(ColorCategory::primary);
  } else {
    color = colorTypesDatabase.GetRandomColor(ColorCategory::secondary);
  }
  if (c++ % 2 == 1) color = currentColor;
  MovingObj& thing = **hidden;
  thing.object->SetActive(true);
  // Its middle keeps far enough in that all of it, touch area and 3D thing, stays in the view.
  Vec2 extent = thing.object->Rect().Size() / 2.0f;
  if (const std::optional<Bounds> drawn = theme::DrawnBounds(*thing.model)) {
    // A figure stands on its feet: it reaches further up than down.
    const Vec3 at = thing.model->Position();
    const Vec2 reach = glm::max(Vec2(at - drawn->min), Vec2(drawn->max - at));
    extent = glm::max(extent, reach / thing.stageScale * 1.1f);
  }
  thing.Init(glm::max(huntArea->Rect().Size() / 2.0f - extent, Vec2(0)), color);
}

bool Game::MinigameValidateTouch(MovingObj& thing) {
  const bool right = thing.colorObject == currentColor;
  if (right) {
    onCorrectTouchFX->object->SetPosition(thing.object->Position());
    onCorrectTouchFX->Play();
    Effects().PlayOneShot(kit::Effect("Touch/card_success"));
    ++score;
  } else {
    Effects().PlayOneShot(kit::Effect("Touch/card_wrong"));
    score = std::max(0, score - 1);
  }
  uiTextScore->text = std::to_string(score);
  return right;
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug, {.build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.card,
                                                variant.toFind == ColorCategory::secondary ? 3 : 6);
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::color_mixer
