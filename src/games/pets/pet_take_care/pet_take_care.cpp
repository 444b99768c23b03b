#include "games/pets/pet_take_care/pet_take_care.h"

#include "behaviours/scene_utils.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/variants.h"
#include "core/texts.h"
#include "games/pets/pet_cards/pet_cards.h"
#include "hubs/pets/pet_realistic.h"
#include "hubs/pets/pet_realistic_drag_points.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "shell/view_helpers.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

using Game = Challenge_VIS_NAT_Pet_Take_Care_1;
using Effect = PetRealistic::PetEffect;

constexpr std::string_view kQuestion = "unique_option";
constexpr std::string_view kWelcome = "companion_pet_vet_steps_intro";
constexpr std::string_view kLetsLearn = "companion_lets_learn_pet_parts";
constexpr std::string_view kDragPart = "companion_drag_pet_part";
constexpr std::string_view kCompleted = "companion_pet_vet_completed";
constexpr int kParts = 5;
/// How far from the camera the lines end, over their places on the screen.
constexpr float kLineDepth = 0.6f;
const std::vector<std::string> kTopics{"ears", "eyes", "fur", "mouth", "paws"};
/// The close-up's panel, and the margin round its picture inside it.
constexpr float kZoomRadius = 16;
constexpr float kZoomInset = 4;

/// The layer of the companion in the room, which the close-up leaves out.
constexpr int kCompanionLayer = 12;

void PutOnLayer(Object& object, int layer) {
  object.layer = layer;
  for (Object* child : object.Children())
    PutOnLayer(*child, layer);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  game.container3d = Object::Create("container3d");
  game.intro = AddTopicIntro(board);
  Object& activity = theme::AddBox(board.area, "Activity");
  game.activity = activity;
  // The places of the parts beside the pet, and the labels to drag onto them under it, both 160
  // units across: on the phone's 180 they leave a margin at either side that reads as whole.
  game.glgDropOptions = theme::AddGrid(activity, "DropOptions", {.y = 0.62f, .w = 160, .h = 200},
                                       {.cell = {58, 24}, .columns = 2, .spacing = 44})
                            .object;
  game.glgDragOptions = theme::AddGrid(activity, "DragOptions", {.y = 0.13f, .w = 160, .h = 56},
                                       {.cell = {50, 24}, .columns = 3, .spacing = 5})
                            .object;
  game.lineEnds = Object::Create("LineEnds");
  // The close-up of the part just found, which rises from under the board.
  Image& zoom = theme::AddPanel(board.area, "ZoomPet", {.y = 0.5f, .w = 120, .h = 120},
                                {.radius = kZoomRadius});
  game.zoomPetRaw =
      theme::AddPicture(*zoom.object, "View", {}, {.w = -2 * kZoomInset, .h = -2 * kZoomInset});
  // Its corners are rounded within the panel's, which a square picture would run past.
  game.zoomPetRaw->SetRadius(theme::Units(kZoomRadius - kZoomInset));
  zoom.object->SetActive(false);
  Object& zoomCamera = Object::Create("ZoomPetCam");
  game.zoomPetCam = zoomCamera.Add<Camera>();
  game.zoomPetCam->fieldOfView = 40;
  game.zoomPetCam->nearClip = 0.01f;
  game.zoomPetCam->cullingMask = ~(1u << kCompanionLayer);
  UIViewsController::DisplayRenderTexture(*game.zoomPetCam, *game.zoomPetRaw);
  // It films only while its close-up is in sight: the pet moves all the time, and a hidden view
  // of it would be painted anew in every frame.
  game.zoomPetCam->SetEnabled(false);
  // The camera's two stations: far, to see the room, and near the pet on its table.
  game.zoomFar = Object::Create("zoomFar");
  game.zoomFar->SetPosition({0, 0.16f, -0.6f});
  game.zoomNear = Object::Create("zoomNear");
  game.zoomNear->SetPosition({0, 0.1f, -0.2f});
  board.camera.nearClip = 0.02f;
  game.companion3dPosition = Object::Create("companion3dPosition");
  game.companion3dPosition->SetPosition({0.32f, -0.3f, 1.25f});
}

/// How much a close-up of a part takes in, as a share of the height of the pet's head: the part
/// whole, and enough of the pet round it that a child knows where on the pet it is.
float CloseUpSpan(std::string_view part) {
  if (part == "Ears") return 1.3f;
  if (part == "Eyes") return 0.8f;
  if (part == "Mouth") return 0.9f;
  if (part == "Paws") return 0.9f;
  return 1.1f;
}

/// A place's name fills it once found; until then it keeps to the left of the question mark at
/// its right end, so that no language's longer names run under the mark.
constexpr theme::Place kFoundName{.w = -6, .h = -4};
constexpr float kMarkSize = 14;
constexpr float kMarkInset = 8;
constexpr theme::Place kMark{.x = 1, .w = kMarkSize, .h = kMarkSize, .dx = -kMarkInset};
constexpr float kBesideMark = kMarkSize / 2 + kMarkInset + 2;
constexpr theme::Place kNameBesideMark{.w = -3 - kBesideMark, .h = -4, .dx = (3 - kBesideMark) / 2};

Object& AddPart(Object& grid, const std::string& name, Text text, bool piece) {
  Object& part = piece ? theme::AddPill(grid, name, text).object
                       : *theme::AddDropZone(grid, name, {}, theme::kPurple).object;
  if (!piece) {
    theme::AddLabel(part, "Text", text, kNameBesideMark, {.size = 10, .font = Typeface::PrintBold});
    // Shown until the part is found.
    theme::AddBorder(part, theme::kPurple, 10, 2).object->name = "Border";
    theme::AddIcon(part, "question", kMark, theme::kPurple).object->name = "Mark";
  }
  return part;
}

}  // namespace

std::span<const Game::Variant> Game::Variants() {
  static const std::vector<Variant> variants = {
      {"VIS_NAT_Pet_Take_Care_1", "UAC_CPQFHD", {"dog_pug", "dog_collie", "dog_shepherd"}},
      {"VIS_NAT_Pet_Take_Care_2", "UAC_CPCICG", {"cat_calico", "cat_tuxedo", "cat_tabby_orange"}},
  };
  return variants;
}

Text Game::PartName(const std::string& point) const {
  return Texts::GetTextNameCharacter(AsciiLower(point));
}

void Game::Prepare() {
  // The game plays in the language that the app is in, and leaves it so.
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {kParts};
  intro->sounds = soundsVfs;
  intro->SetTopics(kTopics, vfs);
  activity->SetActive(false);
  PlayMusic("Insert-Quarter", 0.25f);
  Camera::Main()->object->SetPosition(zoomFar->Position());
  // The pet, its room and the companion are made behind the loader, and show at the first turn.
  SpawnPetAndRoom();
  obj3dPet->PrepareEffects();
  // The places of the parts are the same in every turn.
  std::vector<Ref<Object>> points = obj3dPetParts->GetPoints();
  std::swap(points[2], points[4]);
  for (const Ref<Object>& point : points) {
    AddPart(*glgDropOptions, point->name, PartName(point->name), false);
    lineEnds->AddChild(point->name);
  }
  container3d->SetActive(false);
  room->SetActive(false);
  companion3dPosition->SetActive(false);
}

void Game::SpawnPetAndRoom() {
  if (obj3dPet) return;
  container3d->SetPosition(Vec3(0));
  SpawnPet(variant->pets, 160);
  obj3dPet->object->SetLocalPosition({0, 0, 1});
  obj3dPetParts = obj3dPet->object->Get<PetRealisticDragPoints>();
  obj3dPet->PlayEffect(Effect::Happy);
  // The table under its feet.
  Object& table = vfs.Require<ObjectTemplate>("vet_table")->Instantiate(container3d);
  table.SetLocalPosition({0, SceneUtils::ComputeBounds(*obj3dPet->object).min.y, 1});
  room = vfs.Require<ObjectTemplate>("world_3d_vet")->Instantiate();
  room->SetPosition({-0.143f, -0.311f, 0.4f});
  room->SetEuler({0, -28.178f, 0});
  Companion_In_Canvas& companion = Companion_In_Canvas::AddTo(*companion3dPosition);
  // The close-up shows the pet alone: the companion, back by the table, stood in every one.
  PutOnLayer(*companion3dPosition, kCompanionLayer);
  companion.object->SetLocalPosition(Vec3(0));
  companion.object->SetLocalScale(0.3f);
  companionInWorldStartPosition = companion3dPosition->Position();
}

Vec3 Game::CompanionAside() const {
  // The companion steps aside while a part is asked, and the camera comes near the pet. It waits
  // wholly in that view, left of the table, where the screen is wide enough to give it room there;
  // on a narrower screen it waits wholly out of the view, so that the side never cuts it in two.
  constexpr float kFromTheSide = 0.04f;  // of the view's half width
  constexpr float kApart = 0.02f;        // between the companion and the table, in the same measure
  const Vec3 near = zoomNear->Position();
  const Camera& camera = *Camera::Main();
  // Where a point at a depth lies across the near view: -1 at its left side, 1 at its right.
  const auto across = [&](float x, float z) {
    return (x - near.x) / (camera.ViewSizeAt(z - near.z).x / 2);
  };
  const Bounds body = SceneUtils::ComputeBounds(*companion3dPosition);
  const Vec3 place = companion3dPosition->Position();
  const float toLeft = place.x - body.min.x;
  const float toRight = body.max.x - place.x;
  const float z = body.min.z;
  const float halfView = camera.ViewSizeAt(z - near.z).x / 2;
  Vec3 aside = companionInWorldStartPosition + Vec3(-1, 0, 0);
  aside.x = std::max(aside.x, near.x - halfView * (1 - kFromTheSide) + toLeft);
  const Bounds stage = SceneUtils::ComputeBounds(*container3d);
  if (across(aside.x + toRight, z) + kApart <= across(stage.min.x, stage.min.z)) return aside;
  aside.x = near.x - halfView - toRight - (toLeft + toRight) / 2;
  return aside;
}

Task Game::Ask() {
  co_await IntroduceOnce(kWelcome);
  blockInteraction = true;
  container3d->SetActive(true);
  room->SetActive(true);
  companion3dPosition->SetActive(true);
  const Vec3 aside = CompanionAside();
  if (phase == 0) {
    companion3dPosition->SetPosition(aside);
    ShowBoard();
    co_await Seconds(Instruct(kLetsLearn, true));
  } else {
    Tween::Move(companion3dPosition, aside, 1).Easing(Ease::InSine);
  }
  activity->SetActive(false);
  currentPoint = obj3dPetParts->GetPoint();
  options.clear();
  glgDragOptions->Get<LayoutGroup>()->SetEnabled(true);
  for (const Ref<Object>& point : obj3dPetParts->GetPointsShuffled()) {
    Object& label = AddPart(*glgDragOptions, point->name, PartName(point->name), true);
    kit::Piece& piece = kit::MakePiece(label);
    piece.judgedByLastTouched = true;
    piece.onDrop.Bind(*this, &Game::OnDrop);
    options.push_back(piece);
  }
  ShowBoard();
  co_await Seconds(0.1f);
  Banner().SetLinesByLeght(
      fmt::format("{}: {}", Texts::GetTextActivities(kDragPart), PartName(currentPoint->name)));
  Banner().ShowMessage(0);
  Say({Sound(kDragPart), Sound("intro_" + currentPoint->name)});
  Tween::Move(Camera::Main()->object, zoomNear->Position(), 1).Easing(Ease::InOutSine);
  co_await Seconds(1);
  ActivatePetParts();
}

void Game::ActivatePetParts() {
  if (!std::exchange(linesDrawn, true)) {
    obj3dPetParts->DrawLines(*lineEnds, vfs.Require<Material>("materials/lineMaterial"));
  }
  obj3dPetParts->ShowLines(true);
  activity->SetActive(true);
  Run(FreezeLabels());
}

Task Game::FreezeLabels() {
  // Laid out in the frames to come, and then free to be dragged.
  co_await NextFrame();
  co_await NextFrame();
  glgDragOptions->Get<LayoutGroup>()->SetEnabled(false);
  blockInteraction = false;
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  zoomPetRaw->object->Parent()->SetActive(false);
  zoomPetCam->SetEnabled(false);
  glgDragOptions->DestroyChildren();
}

void Game::Update() {
  // The lines end over the places on the screen, a little in front of the camera.
  const Ref<Camera> camera = Camera::Main();
  if (camera && lineEnds) {
    for (Object* end : lineEnds->Children()) {
      const Ref<Object> place = glgDropOptions->Find(end->name);
      if (!place) continue;
      const Vec3 screen = place->Position();
      end->SetPosition(camera->ScreenToWorld(Vec3(screen.x, screen.y, kLineDepth)));
    }
  }
  if (!obj3dPet || !companion3dPosition->IsActive()) return;
  // The companion looks at the child for five seconds, and then at the pet.
  const Ref<Object> companion = companion3dPosition->GetInChildren<Companion_In_Canvas>()->object;
  const Vec3 from = companion->Position();
  Vec3 target = alternateLook > 0 && alternateLook < 5 ? camera->object->Position()
                : alternateLook > 5                    ? obj3dPet->object->Position()
                                                       : Vec3(0);
  if (const Ref<CompanionEyes> eyes = companion->GetInChildren<CompanionEyes>(Search::All)) {
    eyes->SetEyesTarget(alternateLook > 5 ? obj3dPet->object : camera->object);
  }
  target.y = from.y;
  if (glm::distance(target, from) > 0.001f) {
    const Quat toward = LookRotation(target - from);
    companion->SetRotation(glm::slerp(companion->Rotation(), toward, Time::Delta() * 1.5f));
  }
  if (alternateLook > 10) alternateLook = 0;
  alternateLook += Time::Delta();
}

void Game::OnDrop(kit::Piece& label, Object& target) {
  if (blockInteraction) return;
  if (target.name == label.object->name && label.object->name == currentPoint->name) {
    target.Find("Mark")->SetActive(false);
    theme::PlaceAt(*target.Find("Text"), kFoundName);
    OnCorrect(target);
    label.object->SetActive(false);
    return;
  }
  OnIncorrect(target.name);
}

void Game::OnCorrect(Object& target) {
  blockInteraction = true;
  Lock();
  Tween::Move(companion3dPosition, companionInWorldStartPosition, 1).Delay(2).Easing(Ease::OutSine);
  CountWin();
  obj3dPet->PlayVoice(1);
  Run(CorrectDrop(target.name));
}

Task Game::CorrectDrop(std::string id) {
  Record(kQuestion, true, kit::CardNamed(std::string(variant->card)));
  const float t = PlayRight();
  co_await Seconds(2);
  // The close-up of the part.
  Ref<Object> point;
  for (const Ref<Object>& p : obj3dPetParts->GetPoints()) {
    if (AsciiLower(p->name) == AsciiLower(id)) point = p;
  }
  const Vec3 aim = point->Position();
  Vec3 at = aim;
  if (id == "Fur") at.x -= 0.1f;
  if (variant->card == "UAC_CPCICG" && (id == "Eyes" || id == "Mouth")) at.y -= 0.01f;
  // A paw is seen from a little above, standing on the table, where level with it the table's
  // edge took half the view.
  if (id == "Paws") at.y += 0.025f;
  at.z -= 0.05f;
  // It looks at the part from that side, but stands back so far that the part shows whole, with
  // some of the pet round it: from 0.05 the mouth and the paws filled the view as plain shapes.
  const float span =
      CloseUpSpan(id) * SceneUtils::ComputeBounds(*obj3dPet->object->FindDeep("head")).Size().y;
  const float distance = span / 2 / std::tan(glm::radians(zoomPetCam->fieldOfView / 2));
  zoomPetCam->object->SetPosition(aim + Normalized(at - aim) * distance);
  zoomPetCam->object->LookAt(aim);
  Object& view = *zoomPetRaw->object->Parent();
  const float below = -heightCanvas;
  view.SetLocalPosition({0, below, 0});
  view.SetActive(true);
  zoomPetCam->SetEnabled(true);
  Tween::MoveLocal(view, Vec3(0), 0.5f).Easing(Ease::OutSine);
  glgDropOptions->Find(id)->Find("Border")->SetActive(false);
  activity->SetActive(false);
  obj3dPetParts->ShowLines(false);
  Tween::Move(Camera::Main()->object, zoomFar->Position(), 1).Easing(Ease::InOutSine);
  const std::string explanation = AsciiLower(id) + "_correct";
  const float l = t + Instruct(explanation);
  co_await Seconds(l / 2);
  Tween::MoveLocal(view, {0, below, 0}, 0.5f).Easing(Ease::InSine);
  co_await Seconds(l / 2);
  view.SetActive(false);
  zoomPetCam->SetEnabled(false);
  if (++phase < kParts) {
    obj3dPet->PlayEffect(Random::Range(0, 100) > 50 ? Effect::Love : Effect::Happy);
    StartGame(0.5f);
    co_return;
  }
  obj3dPet->PlayEffect(Effect::Love);
  co_await Seconds(1);
  co_await Seconds(Instruct(kCompleted) + 0.5f);
  StartGame(0);
}

void Game::OnIncorrect(const std::string& /*id*/) {
  Record(kQuestion, false, kit::CardNamed(std::string(variant->card)));
  sounds[0]->Stop();
  PlayWrong();
}

namespace {

void Register() {
  RegisterWithOneCard<Game>(BuildScene);
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
