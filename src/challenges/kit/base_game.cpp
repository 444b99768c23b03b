/*
 * Connects a game to the static functions of Challenge, handing them the camera, light and overlay
 * that the game object holds. Most methods only forward; DealHidden and LevelCompletedAnimation
 * are tasks that also wait, so the game must await them before it goes on.
 */
#include "challenges/kit/base_game.h"

#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_session.h"
#include "challenges/framework/framework.h"
#include "challenges/kit/held_ready.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/frame.h"
#include "platform/scene/rect_transform.h"

namespace brinko::kit {

// The header repeats these numbers so that it need not include challenge.h. A change on one side
// alone stops the build here.
static_assert(BaseGame::timeShowLevelCompleted == Challenge::timeShowLevelCompleted);
static_assert(BaseGame::OPTIONS_BY_TIME == Challenge::OPTIONS_BY_TIME);
static_assert(BaseGame::OPTIONS_BY_TIME_SCHOOL_BRINKO == Challenge::OPTIONS_BY_TIME_SCHOOL_BRINKO);

// Another name for the framework's own value, not a copy: what a game assigns here is what
// Challenge holds.
Complexity& BaseGame::complexity = Challenge::complexity;

// Made here, where KeepingGl is a complete type. The shared pointer remembers how to delete it, so
// the header can do with a declaration.
BaseGame::BaseGame() : keepingGl(std::make_shared<Frame::KeepingGl>()) {}

const std::string& BaseGame::Slug() {
  return Challenge::Slug();
}

const std::string& BaseGame::ImageChallenge() {
  return Challenge::ImageChallenge();
}

ChallengeSession& BaseGame::Controller() {
  return Challenge::Controller();
}

LevelBarChallenge& BaseGame::LevelBar() {
  return Challenge::LevelBar();
}

Task BaseGame::DealHidden(std::function<void()> deal) {
  {
    // Lives only to the end of this block. Without the block it would last through the wait below,
    // and lines begun meanwhile would count as the board's.
    const VoicesForTheBoard voices;
    deal();
    SendTheDealtBoard();
  }
  co_await Until(BoardIsReady);
}

void BaseGame::DealAhead(Object& parent, const std::vector<Asset<Texture>>& pictures) {
  // Held before the sending is asked for, so that the pictures are among what is sent.
  HoldPictures(parent, pictures);
  SendTheDealtBoard();
}

void BaseGame::BeginPlay() {
  Challenge::BeginPlay();
}

void BaseGame::BeginPlay(const Levels& levels, bool repeatOptions) {
  Challenge::BeginPlay(levels, repeatOptions);
}

// Measured once, at the call: the sizes stay 0 before it and do not follow a later change of the
// canvas.
void BaseGame::GetSizesCanvas(const Object& canvas) {
  widthCanvas = canvas.Rect().Width();
  heightCanvas = canvas.Rect().Height();
}

Task BaseGame::LevelCompletedAnimation(Ref<Canvas> canvas, int level) {
  Challenge::ShowLevelOverlay(level, canvas, canvasLevelCompleted, camera3D,
                              lightObjectOutsideCamera, true);
  // The canvas is a parameter by value, so the task still has it after this wait.
  co_await Seconds(timeShowLevelCompleted);
  FinishLevelCompleted(canvas, level);
}

void BaseGame::SetCameraElements3DInLevelCompleted(int level, Ref<Canvas> canvas) {
  Challenge::ShowLevelOverlay(level, canvas, canvasLevelCompleted, camera3D,
                              lightObjectOutsideCamera);
}

void BaseGame::FinishLevelCompleted(Ref<Canvas> canvas, int level) {
  Challenge::HideLevelOverlay(canvas, level, canvasLevelCompleted, camera3D,
                              lightObjectOutsideCamera);
}

void BaseGame::ActiveCameraLightsSecundary(bool on) {
  Challenge::SetCameraLights(camera3D, lightObjectOutsideCamera, on);
}

void BaseGame::AddBrinkoReminderChallenge(Ref<Object> speakingCompanion) {
  Challenge::AddBrinkoReminderChallenge(speakingCompanion);
}

void BaseGame::AddEventOnClickButtonExit(Object& button) {
  Challenge::AddEventOnClickButtonExit(button);
}

// The parameter hides the member of the same name, which a static method could not read anyway: a
// game passes its own height, after GetSizesCanvas.
Object& BaseGame::AddLevelsBar(Object& parent, float heightCanvas) {
  return Challenge::AddLevelsBar(parent, heightCanvas);
}

void BaseGame::SetPositionCompanionUpBarLevel(Object& character, const Camera& camera) {
  Challenge::SetPositionCompanionUpBarLevel(character, camera);
}

std::string BaseGame::ReviewARSlug(std::string_view slug) {
  return Challenge::ReviewARSlug(slug);
}

}  // namespace brinko::kit
