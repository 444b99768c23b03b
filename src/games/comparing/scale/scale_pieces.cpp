/*
 * Animates the pieces of a weighing game: a robot whose tube and dial show a weight, bubbles that
 * drift and can be dragged onto it, and cards whose meter fills. A bubble dropped on the robot
 * hands its thing to the host; SetWeightTo starts the robot's move, which ends by telling the
 * host. The host's scaling flag ties them together: the robot raises it for a move, and bubbles
 * cannot be dragged until it falls. Each piece keeps its own progress from 0 to 1, advanced in
 * Update.
 */
#include "games/comparing/scale/scale_pieces.h"

#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "platform/ui/selectable.h"
#include "theme/palette.h"

namespace brinko::scale {
namespace {

/// How far a bubble drifts from home, in design units, and how fast.
constexpr float kDrift = 4;
constexpr float kDriftSpeed = 0.3f;
constexpr float kCardSpeed = 0.5f;

float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

float Share(int weight) {
  // The cast comes before the division, as whole numbers would give 0 for every weight below the
  // maximum.
  return std::clamp(static_cast<float>(weight) / WeightRobot::kMaxValue, 0.0f, 1.0f);
}

}  // namespace

float HolderScale(const ScaleObject& thing) {
  // Not clamped, unlike Share: half the maximum weight with a factor of 1.5 gives 0.75, and a
  // large factor may pass 1.
  return static_cast<float>(thing.value) / WeightRobot::kMaxValue * thing.scaleThreshold;
}

float ModelScale(const ScaleObject& thing) {
  return static_cast<float>(thing.value) / 10;
}

float SizeShare(const ScaleObject& thing) {
  // Runs from 0.15 for no weight to 0.9 for the maximum, so that the lightest thing still has a
  // visible size.
  return 0.15f + 0.75f * Share(thing.value);
}

float WeightRobot::TubeHeightFor(int weight) const {
  return Lerp(positionMin, positionMax, Share(weight));
}

void WeightRobot::Start() {
  // The tube sinks from where the robot's layout stands it, and comes back there.
  const float rest = tube->LocalPosition().y / theme::Units(1);
  // Shifts the far end by as much as the near one, which keeps the travel; it must come before
  // positionMin is overwritten. With 10 and 4 and a rest of 12, the ends become 12 and 6.
  positionMax += rest - positionMin;
  positionMin = rest;
  SetEyeRelaxed();
}

void WeightRobot::SetEyeRelaxed() {
  eyeWeight->SetActive(false);
  eyeRelaxed->SetActive(true);
}

void WeightRobot::SetEyeWeight() {
  eyeRelaxed->SetActive(false);
  eyeWeight->SetActive(true);
}

void WeightRobot::SetWeightTo(int weight) {
  // Update holds the move back for a second, while the burst plays.
  startDelay = Time::Now() + 1;
  bubbleExplosion->Play();
  value = weight;
  yStartPos = tube->LocalPosition().y / theme::Units(1);
  yPos = TubeHeightFor(weight);
  lastRotationValue = 0;
  host->scaling = true;
  t = 0;
}

void WeightRobot::Reset() {
  isReset = true;
  yStartPos = tube->LocalPosition().y / theme::Units(1);
  yPos = positionMin;
  lastRotationValue = dial->LocalEuler().z;
  host->scaling = true;
  t = 0;
}

void WeightRobot::Update() {
  if (!host || !host->scaling || Time::Now() < startDelay) return;
  // Worked out before t advances. When t passes 1, the next frame clamps it, ends the move and
  // still writes the exact end position below.
  const float y = Lerp(yStartPos, yPos, t);
  // Half the maximum weight gives 180, so the dial ends at -180; a reset brings it back to 0.
  const float goal = isReset ? 0 : static_cast<float>(value) / kMaxValue * 360;
  // The dial turns the way a clock does.
  const float angle = Lerp(lastRotationValue, -goal, t);
  if (t < 1) {
    SetEyeWeight();
    if (isReset) {
      t += Time::Delta() * kScaleSpeed * 10;
    } else {
      host->PlaySoundScale("scale_down");
      t += Time::Delta() * kScaleSpeed;
    }
  } else {
    host->StopAllSounds();
    SetEyeRelaxed();
    t = 1;
    // Lowered before WeightCompleted, so that a new move started from that call is not switched
    // off here.
    host->scaling = false;
    if (std::exchange(isReset, false)) {
      // Back at zero.
    } else {
      LogInfo("<challenge> - Very Good, Next Step");
      host->WeightCompleted();
    }
  }
  const Vec3 at = tube->LocalPosition();
  tube->SetLocalPosition({at.x, theme::Units(y), at.z});
  dial->SetLocalEuler({0, 0, angle});
}

Vec3 WeightBubble::DriftOffset() const {
  return Vec3(Random::Range(-kDrift, kDrift), Random::Range(-kDrift, kDrift), 0) * theme::Units(1);
}

void WeightBubble::Set(const ScaleObject& thing) {
  scaleObject = thing;
  transformParent->SetLocalScale(Vec3(HolderScale(thing)));
  // Home is wherever the bubble stands now, so it must be placed before Set is called.
  initialPosition = object->LocalPosition();
  startPosition = initialPosition;
  randomPos = initialPosition + DriftOffset();
  t = 0;
}

bool WeightBubble::MayDrag() const {
  return canDrag && !placedOnScale && host && !host->scaling && host->enableInteraction;
}

void WeightBubble::Update() {
  if (dragging || !canDrag || placedOnScale) return;
  if (t < 1) {
    t += Time::Delta() * kDriftSpeed;
  } else {
    startPosition = object->LocalPosition();
    // Each new goal is measured from home and not from the last goal, so the drift never adds up
    // to more than kDrift on either axis.
    randomPos = initialPosition + DriftOffset();
    t = 0;
  }
  object->SetLocalPosition(glm::mix(startPosition, randomPos, std::clamp(t, 0.0f, 1.0f)));
}

void WeightBubble::OnPointerDown(const PointerEvent& event) {
  if (!MayDrag()) return;
  dragging = true;
  const Vec3 finger = Ui::ScreenToWorld(*object, event.position).value_or(object->Position());
  // Keeps the distance between finger and centre, so the bubble does not jump when it is grabbed.
  grip = object->Position() - finger;
  object->Get<Canvas>()->overrideSorting = true;
}

void WeightBubble::OnDrag(const PointerEvent& event) {
  if (!dragging || !MayDrag()) return;
  const Vec3 finger = Ui::ScreenToWorld(*object, event.position).value_or(object->Position());
  object->SetPosition(finger + grip);
  if (other && !other->placedOnScale && Overlaps(*other->object)) {
    // Ends the drag first, so that the events still to come from this finger do nothing. The other
    // bubble goes home too, unless it is held or already on its way.
    dragging = false;
    ReturnToOrigin(true);
    if (other->canDrag && !other->dragging) other->ReturnToOrigin(true);
  }
}

void WeightBubble::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(dragging, false) || !MayDrag()) return;
  if (Overlaps(*robot->object)) {
    LandOnRobot();
  } else {
    ReturnToOrigin(true);
  }
}

bool WeightBubble::Overlaps(const Object& target) const {
  const std::optional<Rect> mine = Ui::VisibleRect(*object);
  const std::optional<Rect> theirs = Ui::VisibleRect(target);
  return mine && theirs && mine->Overlaps(*theirs);
}

void WeightBubble::ReturnToOrigin(bool elastic) {
  // Stops both dragging and the drift in Update, which would otherwise fight the tween over the
  // position.
  canDrag = false;
  homing.Cancel();
  homing = Tween::MoveLocal(object, initialPosition, elastic ? 0.5f : 0.1f)
               .Easing(elastic ? Ease::OutElastic : Ease::Linear)
               .Then(*this, [this] {
                 object->Get<Canvas>()->overrideSorting = false;
                 // Makes the next Update begin a fresh drift from here; an unfinished one would
                 // pull the bubble back to its old path.
                 t = 1;
                 canDrag = true;
               });
}

void WeightBubble::LandOnRobot() {
  placedOnScale = true;
  canDrag = false;
  // The thing stays on the plate, whose stage is another than the bubble's; the bubble bursts.
  transformParent->SetParent(robot->plate, Keep::Local);
  transformParent->SetLocalPosition(Vec3(0));
  // The bubble's own members are used up to here, so it is destroyed last.
  host->PlacedOnScale(scaleObject);
  object->Destroy();
}

void WeightCard::Set(const ScaleObject& thing) {
  obj = thing;
  scaleMeterImageFill->fillAmount = 0;
  value = 0;
  object->Get<Selectable>()->interactable = false;
  scaleMeterDial->SetActive(false);
  question->SetActive(true);
  checkMark->SetActive(false);
}

void WeightCard::SetValue(int weight) {
  question->SetActive(false);
  scaleMeterDial->SetActive(true);
  dt = 0;
  value = std::min(weight, WeightRobot::kMaxValue);
  lastFillAmount = scaleMeterImageFill->fillAmount;
  const float z = scaleMeterDial->LocalEuler().z;
  // Turns an angle read as 270 into -90, to match the negative angles that Update writes; the dial
  // then goes on from where it stands.
  if (z != 0) lastRotationValue = z - 360;
  host->PlaySoundScale("dial_up");
}

void WeightCard::Update() {
  if (dt >= 1) return;
  const float share = static_cast<float>(value) / WeightRobot::kMaxValue;
  scaleMeterDial->SetLocalEuler({0, 0, Lerp(lastRotationValue, -360 * share, dt)});
  scaleMeterImageFill->fillAmount = Lerp(lastFillAmount, share, dt);
  dt += Time::Delta() * kCardSpeed;
  // The next frame returns at once, so the exact end values are written here.
  if (dt >= 1) {
    dt = 1;
    scaleMeterDial->SetLocalEuler({0, 0, -360 * share});
    scaleMeterImageFill->fillAmount = share;
    if (host) host->StopAllSounds();
  }
}

void WeightCard::EnableButton() {
  object->Get<Selectable>()->interactable = true;
}

void WeightCard::OnClickButton() {
  if (!host || host->isCheckingCard) return;
  Run(SetColor(host->CheckCard(obj)));
}

Task WeightCard::SetColor(bool good) {
  if (good) {
    cardBackground->color = theme::kMint;
    // Scaled to nothing before it is shown, so the bounce starts from zero.
    checkMark->SetLocalScale(Vec3(0));
    checkMark->SetActive(true);
    Tween::Scale(checkMark, Vec3(1), 0.5f).Easing(Ease::OutBounce);
    fxParticleUI->Play();
    co_return;
  }
  cardBackground->color = theme::kRose;
  co_await Seconds(1);
  // A right answer may have turned the card mint during the wait, and that colour must stay.
  if (cardBackground->color == theme::kRose) cardBackground->color = kWhite;
}

}  // namespace brinko::scale
