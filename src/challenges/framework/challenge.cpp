/*
 * Gives games a static way into the running activity: its identity, its timer and level bar, and
 * the parts placed in its scene. State lives in `ChallengeController`, apart from the complexity
 * kept here. A game calls `BeginPlay` once, then pairs `ShowLevelOverlay` with `HideLevelOverlay`
 * around each completed level.
 */
#include "challenges/framework/challenge.h"

#include "challenges/framework/attempt.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_level_completed.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
#include "core/complexity.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/speak.h"
#include "theme/place.h"

namespace brinko {

Complexity Challenge::complexity = Complexity::Low;

ChallengeSession& Challenge::Controller() {
  return ChallengeController::Instance();
}

const std::string& Challenge::Slug() {
  return Controller().currentAccessInfo.slugActivity;
}

const std::string& Challenge::ImageChallenge() {
  return Controller().currentAccessInfo.imgActivity;
}

LevelBarChallenge& Challenge::LevelBar() {
  return *ChallengeController::Instance().leverBar;
}

void Challenge::BeginPlay() {
  ChallengeController::Instance().challengeInitiated = true;
  // The controller's timer starts out stopped, so time spent before this call is not counted as
  // play.
  ChallengeController::PlayTimer();
  ChallengeController::ShowUICanvas();
}

void Challenge::BeginPlay(const Levels& levels, bool repeatOptions) {
  BeginPlay();
  LevelBar().SetLevelInfo(levels, 0, repeatOptions);
}

void Challenge::ShowLevelOverlay(int level, Ref<Canvas> canvas, Ref<Object>& overlay,
                                 const Ref<Object>& camera3D, const Ref<Object>& otherLight,
                                 bool hideInterface) {
  // An overlay still standing is removed first, so that two never lie on top of each other.
  if (overlay) overlay->Destroy();
  overlay =
      ChallengeLevelCompleted::CreateOverGame(level, [canvas, camera3D, otherLight, hideInterface] {
        if (hideInterface) ChallengeSession::HideUICanvas();
        if (canvas) canvas->SetEnabled(false);
        SetCameraLights(camera3D, otherLight, false);
      }).object;
}

void Challenge::HideLevelOverlay(Ref<Canvas> canvas, int level, Ref<Object>& overlay,
                                 const Ref<Object>& camera3D, const Ref<Object>& otherLight) {
  // With four levels, level 3 uncovers the game again, while level 4 returns here and leaves the
  // overlay up and the canvas disabled.
  if (level >= Level::levelsInChallenge) return;
  if (overlay) overlay->Destroy();
  SetCameraLights(camera3D, otherLight, true);
  if (canvas) canvas->SetEnabled(true);
  BrinkoReminderPlayChallenge::ResetCounterReminderPlay();
}

void Challenge::SetCameraLights(const Ref<Object>& camera3D, const Ref<Object>& otherLight,
                                bool on) {
  // Without `camera3D` nothing is changed, `otherLight` included.
  if (!camera3D) return;
  if (const Ref<Camera> camera = camera3D->Get<Camera>()) camera->SetEnabled(true);
  if (const Ref<Object> lights = camera3D->Find("Lights")) lights->SetActive(on);
  if (otherLight) otherLight->SetActive(on);
}

void Challenge::AddBrinkoReminderChallenge(Ref<Object> speakingCompanion) {
  auto& reminder = Object::Create("BrinkoReminderChallenge").Add<BrinkoReminderPlayChallenge>();
  if (speakingCompanion) reminder.SetSpeakCompanionInChallenge(speakingCompanion->Get<Speak>());
}

void Challenge::AddEventOnClickButtonExit(Object& button) {
  button.Get<Button>()->onClick.Connect([] { Attempt::CloseChallenge(); });
}

Object& Challenge::AddLevelsBar(Object& parent, float heightCanvas) {
  LevelTrack& track = LevelTrack::AddTo(parent, "LevelsBar", {.w = 1, .h = 1});
  // The width is the smaller of half the canvas height less 8 and 80% of the parent's width. With
  // a height of 600, a parent 400 wide gives min(292, 320) = 292, and one 300 wide gives 240.
  track.object->Rect()
      .SetSizeDelta({std::min(heightCanvas * 0.5f - 8, parent.Rect().Width() * 0.8f), 10})
      .SetAnchoredPosition({0, heightCanvas / -2.2f});
  track.visible = true;
  track.SetPoints({0.25f, 0.5f, 0.75f, 1});
  for (int point = 0; point < track.PointCount(); ++point) {
    track.Point(point).name = fmt::format("Checkmark_Level_{}", point + 1);
    track.Point(point).Rect().SetSizeDelta(Vec2(heightCanvas * 0.045f));
  }
  return *track.object;
}

void Challenge::SetPositionCompanionUpBarLevel(Object& character, const Camera& camera) {
  // Staying at 95% of the far plane keeps the character's origin from being clipped. With a far
  // plane of 100 and a field of view of 60, the distance is 95 and half the visible height there
  // is about 54.8, so the character stands at y = -44.8, 10 units above the lower edge. Scaling by
  // the same half height keeps its size on screen alike for other cameras.
  const float distance = camera.farClip * 0.95f;
  const float halfHeight = distance * std::tan(glm::radians(camera.fieldOfView / 2));
  character.SetLocalScale(halfHeight / 2.259195f);
  character.SetLocalPosition({0, 10 - halfHeight, distance});
  character.SetLocalEuler({7, 0, 0});
}

std::string Challenge::ReviewARSlug(std::string_view slug) {
  // The first piece that is not empty is the answer; if every piece is empty, the slug comes back
  // unchanged.
  for (const std::string& piece : Split(slug, "_ar")) {
    if (!piece.empty()) return piece;
  }
  return std::string(slug);
}

}  // namespace brinko
