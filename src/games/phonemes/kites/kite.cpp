/*
 * Builds a kite out of simple solids and drives its movement, its tail and its answer to touch.
 * MakeKite returns it hidden, Set must then give it a word, a place and the hand that holds its
 * string, and Show starts a chain of tweens in which each drift begins the next. Update redraws
 * the string, the tail and the colour flashes every frame for as long as the hand is set. A press
 * goes to the running game through its static instance, and the game answers by making the kite
 * fly, leave or vanish.
 */
#include "games/phonemes/kites/kite.h"

#include "challenges/templates/parts/solid.h"
#include "experiences/effects/particles.h"
#include "games/phonemes/kites/kite_game.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "theme/art.h"
#include "theme/palette.h"

namespace brinko::kites {
namespace {

constexpr Color kKiteColors[] = {theme::kRed,   theme::kYellow, theme::kBlue,
                                 theme::kGreen, theme::kOrange, theme::kPurple};
constexpr Color kBodyColors[] = {Color::Hex(0xFF7272), Color::Hex(0x4E99FF), Color::Hex(0x16CC90),
                                 Color::Hex(0xF2C94C), Color::Hex(0xB07CFF)};
constexpr int kBows = 4;
/// Between the kite and its first bow, and between bows.
constexpr Vec3 kOffsetKite{0, -0.26f, 0};
constexpr Vec3 kOffsetTails{0, -0.12f, 0};
// The share of the remaining distance that a bow covers in one frame.
constexpr float kThreadSmooth = 0.08f;
constexpr float kKiteSize = 0.5f;
constexpr float kFaceSize = 0.28f;
constexpr float kWander = 0.07f;
constexpr float kWanderHeight = 0.03f;

}  // namespace

LIN_VIS_Kite& MakeKite(Object& parent) {
  Object& root = parent.AddChild("Kite");
  LIN_VIS_Kite& kite = root.Add<LIN_VIS_Kite>();
  root.Add<BoxCollider>(Vec3(kKiteSize, kKiteSize, 0.2f));
  const Color body = kBodyColors[Random::Range(0, std::ssize(kBodyColors))];
  Object& diamond = AddSolid(root, "Body", Primitive::Cube, body, {0, 0, 0},
                             {kKiteSize * 0.72f, kKiteSize * 0.72f, 0.05f});
  // The square has sides of 0.36, so on its corner it measures about 0.51 across, which fits the
  // spar and the collider of 0.5.
  diamond.SetLocalEuler({0, 0, 45});
  kite.kite = root;
  kite.mrbody = diamond.Get<MeshRenderer>();
  kite.initialColor = body;
  AddSolid(root, "Spar", Primitive::Cube, Color::Hex(0x8A5A2B), {0, 0, 0.03f},
           {0.03f, kKiteSize, 0.02f});
  // The root is turned to face the child, as the page's scene is.
  root.SetLocalEuler({0, 180, 0});
  AddSolid(root, "Patch", Primitive::Cube, kWhite, {0, 0, -0.03f},
           {kFaceSize * 1.1f, kFaceSize * 1.1f, 0.01f})
      .Get<MeshRenderer>()
      ->SetMaterial(Material::Unlit(kWhite));
  Object& face = root.AddChild("Face");
  // The layers are stacked toward negative z so that none hides the next: the body ends at -0.025,
  // the patch at -0.035, and the picture lies at -0.045.
  face.SetLocalPosition({0, 0, -0.045f});
  kite.kiteImage = face.Add<SpriteRenderer>();
  kite.string = root.Add<LineRenderer>();
  kite.string->SetWidth(0.015f);
  kite.string->SetColor(kWhite);
  kite.sparkle = AddSparkleBurst(root);
  kite.checkmarkTexture = theme::Icon("check");

  // The tail trails behind in its parent's space, apart from the kite's swaying.
  Object& tail = parent.AddChild("KiteTail");
  int colorIndex = Random::Range(0, std::ssize(kKiteColors) - 1);
  for (int c = 1; c <= kBows; ++c) {
    // The bows hang 0.26, 0.38, 0.5 and 0.62 below the start of the tail.
    Object& bow =
        AddSolid(tail, fmt::format("Bow{}", c), Primitive::Sphere, kKiteColors[colorIndex],
                 kOffsetKite + kOffsetTails * float(c - 1), {0.09f, 0.045f, 0.02f});
    LineRenderer& ribbon = bow.Add<LineRenderer>();
    ribbon.SetWidth(0.012f);
    ribbon.SetColor(kKiteColors[colorIndex]);
    // A ribbon has no ends until FollowTail sets them. The first bow's stays off, as there is no
    // bow before it.
    ribbon.SetEnabled(false);
    colorIndex = (colorIndex + 1) % std::ssize(kKiteColors);
  }
  kite.tail = tail;
  root.SetActive(false);
  tail.SetActive(false);
  return kite;
}

void LIN_VIS_Kite::Set(const SylWord& sw, Vec3 position, Ref<Object> hand, Asset<Sprite> picture,
                       bool correct, int height) {
  word = sw;
  companionHand = hand;
  isCorrect = correct;
  object->name = fmt::format("Kite_{}", picture ? picture->name : sw.id);
  kiteInitialPosition = position;
  object->SetLocalPosition(position);
  kiteImage->sprite = std::move(picture);
  if (kiteImage->sprite) {
    // A picture 2 units wide is scaled by 0.14 to fill the face's 0.28. The lower bound keeps a
    // width of zero out of the division.
    const float side = std::max(kiteImage->sprite->LocalRect().size.x, 0.001f);
    kiteImage->object->SetLocalScale(Vec3(kFaceSize / side));
  }
  interactable = true;
  heightRandom = static_cast<float>(height) * kWanderHeight;
  // All bows start at one point under the kite, and the tail unfolds as FollowTail spaces them
  // out.
  for (Object* bow : tail->Children())
    bow->SetLocalPosition(position + kOffsetKite);
}

void LIN_VIS_Kite::Show() {
  object->SetActive(true);
  tail->SetActive(true);
  MoveRandom();
}

void LIN_VIS_Kite::MoveRandom() {
  // The goal is measured from the fixed place and not from where the kite is now, so the drifts
  // never add up. A height of 3 puts it 0.09 above that place.
  const Vec3 to = kiteInitialPosition + Vec3(Random::Range(-kWander, kWander), heightRandom,
                                             Random::Range(-kWander, kWander) * 0.5f);
  moving = Tween::MoveLocal(object, to, static_cast<float>(Random::Range(2, 4)))
               .Easing(Ease::InOutSine)
               .Then(*this, [this] { MoveRandom(); });
}

void LIN_VIS_Kite::Fly(float height, float seconds) {
  moving.Cancel();
  if (height > 0) sparkle->Play();
  // The hand is brought into the parent's space, where the kite's own place is kept, so that the
  // two heights can be compared.
  const Vec3 hand = object->Parent()->ToLocal(companionHand->Position());
  // A kite that sinks keeps above the mascot's hand.
  if (height < 0 && kiteInitialPosition.y > hand.y + 1) kiteInitialPosition.y += height;
  // The wandering that follows is about kiteInitialPosition again, so where the kite settles
  // depends on that place and not on where this move ends.
  moving = Tween::MoveLocal(object, object->LocalPosition() + Vec3(0, height, 0), seconds)
               .Easing(Ease::InOutSine)
               .Then(*this, [this] { MoveRandom(); });
}

void LIN_VIS_Kite::FlyAway() {
  interactable = false;
  string->SetEnabled(false);
  moving.Cancel();
  const float side = Random::Range(0, 100) < 51 ? -1.0f : 1.0f;
  const float k = static_cast<float>(Random::Range(5, 9));
  // No follow-up is attached, so the kite does not go back to wandering. It has shrunk to nothing
  // after 2 of these 5 seconds.
  moving = Tween::MoveLocal(object, object->LocalPosition() + Vec3(side * k, k, k * 0.5f), 5)
               .Easing(Ease::InOutSine);
  Tween::Scale(object, Vec3(0), 2);
  // The tail is a sibling of the kite and would not shrink with it.
  if (tail) tail->Destroy();
}

void LIN_VIS_Kite::DestroyKite() {
  // Without a hand, Update returns at once and no longer moves the string or the tail.
  companionHand = nullptr;
  moving.Cancel();
  if (tail) tail->Destroy();
  object->Destroy();
}

void LIN_VIS_Kite::OnDestroy() {
  // Covers a kite destroyed by other means than DestroyKite, since the tail does not go with it.
  if (tail) tail->Destroy();
}

void LIN_VIS_Kite::OnPress() {
  if (!interactable) return;
  LIN_VIS_Medial_Consonant_Exp_1* game = LIN_VIS_Medial_Consonant_Exp_1::instance.Get();
  if (!game) return;
  if (isCorrect) {
    // Zero starts the flash, which Update runs back up to 1.
    touchedCorrect = 0;
    kiteImage->sprite = checkmarkTexture;
    kiteImage->color = theme::kGreen;
    game->OnTouchCorrect();
  } else {
    touchedWrong = 0;
    game->OnTouchWrong(*this);
  }
}

void LIN_VIS_Kite::Update() {
  if (!companionHand) return;
  FollowTail();
  string->SetPosition(0, companionHand->Position());
  string->SetPosition(1, object->Position());
  // A wrong touch fades from red in one second, a right one from yellow in two, as it advances at
  // half speed. While the first runs, the second waits.
  if (touchedWrong < 1) {
    if (!isCorrect || touchedCorrect >= 1)
      kiteImage->color = Lerp(theme::kRed, kWhite, touchedWrong);
    mrbody->GetMaterial()->color = Lerp(theme::kRed, initialColor, touchedWrong);
    touchedWrong += Time::Delta();
  } else if (touchedCorrect < 1) {
    mrbody->GetMaterial()->color = Lerp(theme::kYellow, initialColor, touchedCorrect);
    touchedCorrect += Time::Delta() / 2;
  } else {
    // The check mark keeps the green that OnPress gave it; without this test it would turn white
    // when the flash ends.
    if (!isCorrect || kiteImage->sprite != checkmarkTexture) kiteImage->color = kWhite;
    mrbody->GetMaterial()->color = initialColor;
  }
}

void LIN_VIS_Kite::FollowTail() {
  if (!tail) return;
  const std::vector<Object*> bows = tail->Children();
  const Vec3 kiteAt = object->LocalPosition();
  for (int i = 0; i < Count(bows); ++i) {
    Object& bow = *bows[i];
    // The first bow is fixed to the kite and each later one chases the bow before it, already
    // moved in this pass. A bow 0.5 away from its goal moves 0.04 in a frame, which makes the tail
    // lag.
    const Vec3 target = i == 0 ? kiteAt + kOffsetKite : bows[i - 1]->LocalPosition() + kOffsetTails;
    bow.SetLocalPosition(i == 0 ? target : Lerp(bow.LocalPosition(), target, kThreadSmooth));
    if (i == 0) continue;
    LineRenderer& ribbon = *bow.Get<LineRenderer>();
    ribbon.SetEnabled(true);
    // Ribbons take world positions, while the bows are moved in the tail's space.
    ribbon.SetPosition(0, bow.Position());
    ribbon.SetPosition(1, bows[i - 1]->Position());
  }
}

}  // namespace brinko::kites
