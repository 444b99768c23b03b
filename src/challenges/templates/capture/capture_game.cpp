/*
 * Runs a level of a shooting game seen from inside a sphere of bubbles. Deal lays the bubbles out
 * hidden, Ask shows them and starts NewGame, and Update then follows which bubble the camera
 * faces. A press on a gun button enters ShootGun, which goes through Capture or Miss and on to
 * another shot, the next question or the end of the level. While canShoot is false, Update leaves
 * current alone and further presses do nothing. Build has to come first, since FitView and the
 * shot use the gun and canvas it makes.
 */
#include "challenges/templates/capture/capture_game.h"

#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/templates/capture/bubble_sphere.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/templates/capture/gun.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/word_assets.h"
#include "core/language.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace brinko::capture {
namespace {

/// Far enough that the bubbles on either side of the aim, 18 degrees away, show whole within the
/// narrowest view (`kLeastWidth`).
constexpr float kDistance = 6.3f;
/// Small enough that neighbours never overlap, and that no bubble strays past the screen's edge.
constexpr float kRandomPull = 0.1f;
/// Half of the aim's cone, as a share of the field of view that the gun and the sight are drawn
/// for.
constexpr float kCircleAngle = 0.212f;
constexpr float kThinkTime = 2;
constexpr float kDragVelocity = 4;
constexpr Vec3 kTargetPoint{0, 0, 2.2f};
constexpr int kStars = 260;
constexpr std::string_view kMusic = "POL-magical-sun-short";
/// Degrees across a narrow screen, so that the bubbles next to the aim are seen whole.
constexpr float kLeastWidth = 54;

// Turns the 54 degrees wanted across into degrees from top to bottom, and takes the largest of
// that, the usual 70 and leastHeight. An aspect of 0.5 gives 2 * atan(tan(27) / 0.5), about 91
// degrees; an aspect of 1 gives 54, so 70 wins. The floor of 0.1 keeps the division finite.
float FieldOfViewFor(float aspect, float leastHeight) {
  const float across = std::tan(kLeastWidth / 2 * kDegToRad) / std::max(aspect, 0.1f);
  return std::max({kFieldOfView, 2 * std::atan(across) * kRadToDeg, leastHeight});
}

}  // namespace

void AddStars() {
  Object& sky = Object::Create("Stars");
  const Asset<Material> light = Material::Unlit(theme::Lighter(theme::kYellow));
  for (int count = 0; count < kStars; ++count) {
    Object& star = sky.AddChild("Star");
    star.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), light);
    star.SetLocalPosition(Normalized(Random::InsideUnitSphere()) * 30.0f);
    star.SetLocalScale(Random::Range(0.15f, 0.4f));
  }
}

void CaptureGame::Build(const kit::Board& scene) {
  cam = scene.camera;
  cam->object->SetPosition(Vec3(0));
  cam->object->Add<OrientationMan>();
  AddStars();
  gun = AddGun(*cam->object);
  for (const Ref<GunButton>& button : gun->buttons)
    button->onClick.Bind(*this, &CaptureGame::ShootGun);
  canvasElements = AddCanvasElements(*object);
  shell = theme::Picture("Images/Capture/bubble");
  indicator = AddSpaceGuide(*canvasElements->object);
  music = kit::Effect(fmt::format("Background/{}", kMusic));
}

void CaptureGame::Deal() {
  // The view as its frames will show it, so that what is made ready is drawn at their sizes.
  FitView();
  if (!aEnv) soundsVfs.AddLocation(fmt::format("Sounds/Capture/{}/", Language::Code()));
  optionIndex = 0;
  // Fills addedObjects, from which the slots are counted, so it has to run first.
  AddObjects();
  const std::vector<Vec3> slots = MathUtils::Mess(SphereSlots(Count(addedObjects)));
  for (size_t index = 0; index < addedObjects.size(); ++index) {
    // Bubbles 18 degrees apart at 6.3 units are about 1.97 apart. Even if both are pulled 0.1
    // towards each other, 1.77 is left, more than a shell's side of 1.6.
    addedObjects[index]->object->SetPosition(slots[index] * kDistance +
                                             Random::InsideUnitSphere() * kRandomPull);
    // Out of sight until the level is asked.
    addedObjects[index]->object->SetActive(false);
  }
}

Task CaptureGame::Ask() {
  PlayMusic(kMusic);
  ShowBoard();
  Unlock();
  for (const Ref<ObjectBubble>& bubble : addedObjects)
    bubble->object->SetActive(true);
  Run(NewGame());
  co_return;
}

void CaptureGame::ClearGame() {
  TurnGame::ClearGame();
  if (aEnv) aEnv->Stop();
  for (const Ref<ObjectBubble>& bubble : std::exchange(addedObjects, {}))
    bubble->object->Destroy();
}

ObjectBubble& CaptureGame::AddObject(const std::string& id, kit::Clip clip) {
  ObjectBubble& bubble = AddBubble(
      *cam->object, id,
      theme::Lighter(theme::kLightColors[(currentLevel + 2) % theme::kLightColors.size()], 0.4f));
  bubble.clip = std::move(clip);
  // A word dealt in a bubble may be asked for by its name or by a syllable of it.
  kit::WordTable::BeginLinesOf(id);
  addedObjects.emplace_back(bubble);
  return bubble;
}

ObjectBubble& CaptureGame::AddModel(const std::string& word) {
  ObjectBubble& bubble = AddObject(word, Sound(word));
  if (const Asset<ObjectTemplate> prefab = WordAssets::GetExperiencePrefab(word)) {
    PutModel(bubble, *prefab);
  }
  return bubble;
}

void CaptureGame::PutModel(ObjectBubble& bubble, const ObjectTemplate& prefab) {
  Object& model = prefab.Instantiate();
  // SetObject wants a face towards -z, so the model is turned half round before it is handed over.
  model.SetLocalEuler({0, 180, 0});
  bubble.SetObject(model);
}

void CaptureGame::SetTarget(std::string_view id) {
  for (const Ref<ObjectBubble>& bubble : addedObjects)
    bubble->rightAnswer = bubble->id == id;
}

// Waits one second less than the time Instruct returns. Meanwhile the count keeps Focus from
// saying the word of the bubble in the aim, and Update from starting another instruction. It is a
// count, not a flag, so that overlapping instructions each take back only their own share.
Task CaptureGame::PlayInstruction(std::string id) {
  ++instructionsPlaying;
  co_await Seconds(Instruct(id, true) - 1);
  --instructionsPlaying;
}

Task CaptureGame::PlayInstructionAndSign(std::string id) {
  co_await PlayInstruction(std::move(id));
  canvasElements->syllableTouch->OnTouch();
}

Task CaptureGame::PlayIncorrectInstruction() {
  co_await PlayInstruction(Slug() + "_incorrect");
}

void CaptureGame::OptionCompleted() {
  LevelBar().IncreaseLevelBar();
}

// Returns none if the list is empty or, with rightOnly, holds no right bubble. The camera stands
// at the origin, so a bubble's position is also its direction. The start of 360 lies above the
// largest possible angle, 180, so the first candidate is taken.
Ref<ObjectBubble> CaptureGame::Nearest(bool rightOnly) const {
  Ref<ObjectBubble> nearest;
  float least = 360;
  for (const Ref<ObjectBubble>& bubble : addedObjects) {
    const float angle = Angle(cam->object->Forward(), bubble->object->Position());
    if (angle >= least || (rightOnly && !bubble->rightAnswer)) continue;
    least = angle;
    nearest = bubble;
  }
  return nearest;
}

Ref<ObjectBubble> CaptureGame::FindBubbleInFocus() const {
  const Ref<ObjectBubble> bubble = Nearest(false);
  // The cone is measured with the fixed 70 degrees, not the camera's present view: 0.212 * 70 is
  // about 14.8 degrees on any screen, less than the 18 to the next bubble.
  const bool inAim = bubble && Angle(cam->object->Forward(), bubble->object->Position()) <
                                   kCircleAngle * kFieldOfView;
  return inAim ? bubble : Ref<ObjectBubble>();
}

void CaptureGame::FitView() {
  const float wanted = FieldOfViewFor(cam->Aspect(), leastHeight);
  if (wanted == cam->fieldOfView) return;
  cam->fieldOfView = wanted;
  FitGun(*gun, wanted);
  // A view widened for the top row draws everything smaller, and the sight with it, so that the
  // bubbles around it lie outside it as they do on any other screen.
  const float widened =
      std::tan(FieldOfViewFor(cam->Aspect(), 0) / 2 * kDegToRad) / std::tan(wanted / 2 * kDegToRad);
  // While leastHeight does not widen the view, both angles are equal and the scale is 1. If it
  // raises 70 degrees to 90, the sight shrinks to about 0.7.
  canvasElements->sight->object->SetLocalScale(widened);
}

void CaptureGame::Update() {
  FitView();
  const Ref<ObjectBubble> wanted = Nearest(true);
  const bool guides = canShoot && wanted && (currentLevel == 0 || neverHideIndicator);
  indicator->PointAt(*cam, guides ? std::optional(wanted->object->Position()) : std::nullopt);
  if (canShoot && currentLevel == 0 && !std::exchange(shownHowToAim, true))
    howToAim = Run(ShowHowToAim());
  if (howToAim.IsRunning() && (Input::PointerPressed() || !canShoot)) EndHowToAim();
  if (!canShoot) return;

  // Focus runs only when the aim moves to another bubble or to none. It restarts the thinking
  // time, which would never run out if this were called on each frame.
  if (const Ref<ObjectBubble> bubble = FindBubbleInFocus(); bubble != current) Focus(bubble);
  // Once run out, the time stays at or below zero until the next Focus, so the verdict here comes
  // once for each stay in the aim.
  if (!current || thinkingTime <= 0) return;
  thinkingTime -= Time::Delta();
  if (thinkingTime > 0) return;
  Reveal();
  if (current->rightAnswer && instructionsPlaying == 0)
    Run(PlayInstruction("companion_capture_syllabes_ok"));
}

void CaptureGame::Focus(Ref<ObjectBubble> bubble) {
  current = bubble;
  thinkingTime = kThinkTime;
  if (bubble && instructionsPlaying == 0) Say({bubble->clip});
  canvasElements->SetTargetState(bubble ? TargetState::Thinking : TargetState::Nothing);
  if (canvasElements->syllableTouch->audioSource->clip) canvasElements->syllableTouch->Show();
}

void CaptureGame::Reveal() {
  canvasElements->SetTargetState(current->rightAnswer ? TargetState::Right : TargetState::Wrong);
  if (current->rightAnswer && shouldHideTarget) canvasElements->syllableTouch->Hide();
}

void CaptureGame::RecordOn(const ObjectBubble& bubble, bool correct) const {
  Record(OptionOf(bubble), correct, bubble.ac.IsNone() ? acSlug : bubble.ac);
}

// Loops until EndHowToAim stops it. The hand is kept in a member because a stopped task no longer
// reaches its own call to hide it.
Task CaptureGame::ShowHowToAim() {
  constexpr float kTilt = 25;
  const Vec2 screen = Screen::Size();
  for (;;) {
    aimHand = UIViewsController::ShowHandHintOnScreen({screen.x * 0.3f, screen.y * 0.6f},
                                                      {screen.x * 0.7f, screen.y * 0.6f}, 1.2f,
                                                      kTilt, true, HHMode::DRAG);
    co_await Seconds(2.4f);
    UIViewsController::HideHandHint(aimHand);
    const Vec3 button = gun->buttons.front()->object->Position();
    aimHand = UIViewsController::ShowHandHint(button, button, 1, kTilt, true, HHMode::CLICK);
    co_await Seconds(2);
    UIViewsController::HideHandHint(aimHand);
  }
}

void CaptureGame::EndHowToAim() {
  howToAim.Stop();
  if (aimHand) UIViewsController::HideHandHint(aimHand);
}

Task CaptureGame::ShootGun() {
  if (!std::exchange(canShoot, false)) co_return;
  const bool valid = current && current->rightAnswer;
  gun->HoldButtons(true);
  if (current) Reveal();
  co_await gun->Shot(valid);
  co_await (valid ? Capture(current) : Miss(current));
  gun->HoldButtons(false);
  // With the focus dropped, a bubble still in the aim counts as new once shooting is allowed
  // again, so its thinking time starts over.
  Focus({});

  if (!valid) {
    canShoot = true;
  } else if (++optionIndex < OptionsPerLevel()) {
    co_await NewGame();
  } else {
    StartGame(0);
  }
}

Task CaptureGame::Capture(Ref<ObjectBubble> bubble) {
  RecordOn(*bubble, true);
  Object& captured = *bubble->object;
  gun->target = captured;
  // In the camera's space, so that turning away cannot keep it from arriving.
  captured.SetParent(cam->object, Keep::World);
  // From 6.3 straight ahead to 2.2 is 4.1 units, about a second at 4 units a second. MoveTowards
  // stops at the point instead of passing it, so the loop comes to an end.
  while (glm::distance(captured.LocalPosition(), kTargetPoint) > 0.01f) {
    captured.SetLocalPosition(
        MoveTowards(captured.LocalPosition(), kTargetPoint, kDragVelocity * Time::Delta()));
    co_await NextFrame();
  }
  gun->target = {};
  gun->StopShot();
  canvasElements->ShowMark(captured, true);
  co_await Seconds(Say({kit::Effect("Touch/card_success")}) + 1);

  canvasElements->HideMark();
  canvasElements->HideWord();
  OptionCompleted();
  co_await Seconds(Say({Congratulations::GetAudioClipRandomCongratulation()}) + 0.5f);

  // The bubbles leave the list at once, so Nearest and ClearGame pass them by while they shrink
  // and destroy themselves. The wait below lasts as long as the shrinking.
  std::erase_if(addedObjects, [&](const Ref<ObjectBubble>& other) {
    const bool goes = other == bubble || (eliminateSimilar && other->id == bubble->id);
    if (goes) other->Eliminate();
    return goes;
  });
  co_await Seconds(1);
}

Task CaptureGame::Miss(Ref<ObjectBubble> bubble) {
  if (bubble) {
    canvasElements->ShowMark(*bubble->object, false);
    // The miss counts against the right bubble nearest to the aim, not the one that was hit. A
    // shot with no bubble in the aim records nothing, but still brings the wrong sound and the
    // instruction.
    if (const Ref<ObjectBubble> wanted = Nearest(true)) RecordOn(*wanted, false);
  }
  co_await Seconds(Say({kit::Effect("Touch/card_wrong")}) + 1);
  canvasElements->HideMark();
  gun->StopShot();
  co_await PlayIncorrectInstruction();
}

}  // namespace brinko::capture
