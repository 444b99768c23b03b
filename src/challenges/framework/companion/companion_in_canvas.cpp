/*
 * Puts the animated companion on screen, either directly under a parent or on the stage of a 3D
 * view whose camera is fitted to it, and plays its moves through animator triggers. The `AddView`
 * overloads all end in the longest one, which builds the figure through `AddTo` and then adds the
 * framing and, for `Status::Challenge`, an area to press. The costume comes from the controller at
 * the start, unless one was set explicitly before.
 */
#include "challenges/framework/companion/companion_in_canvas.h"

#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "challenges/framework/companion/companion_model.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "shell/companion_lines.h"
#include "shell/speak.h"
#include "theme/filmed_loop.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

/// Leaves room for its hats and its jumps.
constexpr float kViewHeight = 2.7f;
// With a view 2.7 high, this centre shows heights from -0.23 to 2.47 at the companion's depth.
constexpr Vec3 kViewCenter{0, 1.12f, 0};
// Used both as the state to film and as the condition for a press to count, so it must match the
// animator's state name exactly.
constexpr char kIdle[] = "Companion State.companion_idle";

}  // namespace

Companion_In_Canvas& Companion_In_Canvas::AddTo(Object& parent, Status status) {
  return AddTo(parent, status, *Resources::Load<Model>(kCompanionModel));
}

Companion_In_Canvas& Companion_In_Canvas::AddTo(Object& parent, Status status, const Model& model) {
  const BuildScope scope;
  Object& root = parent.AddChild("Companion");
  BuildCompanion(root, model);
  root.SetLocalEuler({0, 180, 0});

  auto& companion = root.Add<Companion_In_Canvas>();
  companion.status = status;
  // These parts are looked up on the root, so `BuildCompanion` has to run first. Later methods use
  // the animator, the switcher and the voice without checking them.
  companion.anim = root.Get<Animator>();
  companion.companionAccesoriesType = root.Get<CompanionAccesoriesSwitcher>();
  companion.speakCompanion = root.Get<Speak>();
  companion.sounds = root.GetAll<AudioSource>();
  if (status == Status::Challenge) {
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.center = {0, 0.9f, -0.1f};
    capsule.radius = 0.7f;
    capsule.height = 1.6f;
  }
  return companion;
}

Companion_In_Canvas& Companion_In_Canvas::AddView(Object& parent, const theme::Place& place,
                                                  Status status) {
  return AddView(parent, place, status, *Resources::Load<Model>(kCompanionModel));
}

Companion_In_Canvas& Companion_In_Canvas::AddView(Object& parent, const theme::Place& place,
                                                  const Model& model) {
  return AddView(parent, place, Status::Challenge, model);
}

Companion_In_Canvas& Companion_In_Canvas::AddView(Object& parent, const theme::Place& place,
                                                  Status status, const Model& model, bool filmed) {
  theme::View3D& view = theme::AddView3D(parent, "CompanionView", place);
  Companion_In_Canvas& companion = AddTo(view.Stage(), status, model);
  if (filmed) {
    auto& loop = view.object->Add<theme::FilmedLoop>();
    loop.view = view;
    loop.animator = companion.anim;
    loop.state = kIdle;
    // Captures the voice's ref rather than the companion, and counts as not busy once the voice is
    // gone.
    loop.busy = [speak = companion.speakCompanion] { return speak && speak->IsSpeaking(); };
    companion.filmedIdle = loop;
  }
  Camera& camera = view.GetCamera();
  // On the level overlay it looks the same over every game, whatever lights the game has.
  camera.litAlone = status == Status::LevelCompleted;
  // The visible height grows in proportion to the distance, so dividing by the height at distance
  // 1 gives the distance at which `kViewHeight` just fills the view. If 0.9 were visible at 1, the
  // camera would stand 3 away.
  const float distance = kViewHeight / camera.ViewSizeAt(1).y;
  // Backing away along the camera's own forward direction keeps `kViewCenter` in the middle of the
  // picture, whichever way the camera is turned.
  camera.object->SetLocalPosition(kViewCenter - camera.object->Forward() * distance);

  if (status == Status::Challenge) {
    // The press area spans only half the width and 70% of the height, so touches near the edges of
    // the view do not count as touching the companion. Its image is clear and serves only to
    // receive them.
    Object& body = theme::AddBox(*view.object, "Body", {.y = 0.45f, .spanX = 0.5f, .spanY = 0.7f});
    body.Add<Image>(kClear);
    body.Add<EventTrigger>()
        .On(PointerEventType::Down)
        .Bind(companion, &Companion_In_Canvas::OnPress);
  }
  return companion;
}

Companion_In_Canvas& Companion_In_Canvas::AddFilmedView(Object& parent, const theme::Place& place,
                                                        const Model& model) {
  return AddView(parent, place, Status::Challenge, model, true);
}

// For filmed views only, since `filmedIdle` is set nowhere else. Both `Start` methods are called
// by hand so that the costume is on before filming; the switcher's goes first, because the
// controller's costume must replace the initial one.
void Companion_In_Canvas::FilmIdle() {
  companionAccesoriesType->Start();
  Start();
  filmedIdle->Film();
}

void Companion_In_Canvas::Start() {
  const std::string& costume = ChallengeController::Instance().companionIntelligence;
  if (needIntelligenceAccesories && !companionNormal && !costume.empty()) {
    companionAccesoriesType->SetCompanionType(costume);
  }
}

void Companion_In_Canvas::OnPress() {
  // A press during a greeting or another move is ignored, so repeated taps do not restart the
  // voice or queue up triggers.
  if (status != Status::Challenge || !anim->IsInState(kIdle)) return;
  SetHello();
  speakCompanion->PlayVoiceSeq(LoadSpokenLine("Companion/companion_hello"));
}

void Companion_In_Canvas::SetCompanionIntelligence(std::string_view costume, bool passFirst) {
  // Cleared so that a `Start` that comes later does not replace this costume with the
  // controller's.
  needIntelligenceAccesories = false;
  companionAccesoriesType->SetCompanionType(costume);
  companionAccesoriesType->passFirst = passFirst;
}

void Companion_In_Canvas::SetHello() {
  anim->SetTrigger("hello");
}

void Companion_In_Canvas::SetCelebration() {
  anim->SetTrigger("celebration");
}

void Companion_In_Canvas::SetSad() {
  anim->SetTrigger("sad");
}

void Companion_In_Canvas::SetIdle() {
  anim->SetTrigger("idle");
}

}  // namespace brinko
