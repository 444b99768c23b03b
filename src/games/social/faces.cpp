#include "games/social/faces.h"

#include <algorithm>

#include "core/brinko_info.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko::social {
namespace {

/// Corners of a free-corner head, in design units, and those of a head under the second hair.
constexpr float kPhoneCorner = 8;
constexpr float kTabletCorner = 20;
constexpr float kUnderHair = 20;
/// In percent, the faces that have no hair.
constexpr int kBald = 21;

struct Anchors {
  Vec2 min;
  Vec2 max;
};

void Anchor(Object& object, Anchors anchors) {
  object.Rect().SetAnchors(anchors.min, anchors.max).SetOffsets(Vec2(0), Vec2(0));
}

// The features sit a little low in a round head, and the hair is a cap that rises a little over
// the crown and ends above their eyebrows, which lie high in them; its hairs come down at the
// sides, within the round.
constexpr Anchors kRoundParts{{0.065f, 0.03f}, {0.935f, 0.9f}};
constexpr Anchors kRoundHair{{0.16f, 0.49f}, {0.84f, 1.17f}};
// An angry star wears its hair high above its head, and its features low in the star.
constexpr Anchors kAngryStarHair{{0, 0.8f}, {1, 2.25f}};
constexpr Anchors kAngryStarParts{{0.1f, 0.1f}, {0.9f, 0.7f}};
constexpr Anchors kStarHair{{0, 0.15f}, {1, 1.15f}};

/// The top of a square picture that fills as much of those anchors as it may, above the middle
/// of the face, in face sizes.
float PictureTop(Anchors anchors) {
  const Vec2 size = anchors.max - anchors.min;
  return (anchors.min.y + anchors.max.y) / 2 + std::min(size.x, size.y) / 2 - 0.5f;
}

/// How each emotion comes alive: a turn of the head, so many times there and back.
struct Liveliness {
  float degrees;
  float seconds;
  int times;
};
constexpr Liveliness kLiveliness[] = {{8, 0.25f, 2}, {-6, 0.6f, 1}, {10, 0.06f, 6},
                                      {0, 0.2f, 1},  {4, 0.05f, 8}, {-12, 0.4f, 1}};

}  // namespace

void FaceExpressionUICreator::Start() {
  SetShape();
  SetColor();
  Run(SetAnimation());
  SetViewDirection();
}

void FaceExpressionUICreator::SetShape() {
  shape = Random::Range(0, 3);
  head->object->SetActive(shape != kStar);
  starHead->object->SetActive(shape == kStar);
  if (shape == kFreeCorners) {
    head->SetRadius(theme::Units(BrinkoInfo::IsTablet() ? kTabletCorner : kPhoneCorner));
  } else if (shape == kCircular) {
    head->SetRadius(theme::kRound);
    Anchor(*facePartsContainer, kRoundParts);
    Anchor(*hairContainer, kRoundHair);
  } else {
    if (faceId == FaceExpression::ANGRY) {
      Anchor(*hairContainer, kAngryStarHair);
      Anchor(*facePartsContainer, kAngryStarParts);
    } else {
      Anchor(*hairContainer, kStarHair);
    }
  }
  SetHair();
}

void FaceExpressionUICreator::SetColor() {
  const Color color = colors[Random::Range(0, static_cast<int>(colors.size()))];
  head->color = color;
  starHead->color = color;
}

void FaceExpressionUICreator::SetHair() {
  const int number = shape == kFreeCorners ? Random::Range(1, 4)
                     : shape == kCircular  ? Random::Range(1, 3)
                                           : HAIR_SHORT;
  hair = Random::Range(0, 100) < kBald ? 0 : number;
  for (int i = 0; i < hairContainer->ChildCount(); ++i)
    hairContainer->Child(i).SetActive(i + 1 == hair);
  if (hair == 0) return;
  if (hair == 2 && shape == kFreeCorners) {
    CornerRadii radii = head->radii;
    radii.topLeft = std::max(radii.topLeft, theme::Units(kUnderHair));
    radii.topRight = std::max(radii.topRight, theme::Units(kUnderHair));
    head->radii = radii;
  }
}

void FaceExpressionUICreator::SetViewDirection() {
  object->SetLocalScale(Vec3(Random::Value() > 0.5f ? 1 : -1, 1, 1));
}

Task FaceExpressionUICreator::SetAnimation() {
  co_await Seconds(Random::Range(0.0f, 1.0f));
  const Liveliness& row = kLiveliness[static_cast<int>(faceId)];
  if (faceId == FaceExpression::SURPRISED) {
    co_await Tween::Scale(facePartsContainer, Vec3(1.15f, 1.15f, 1), row.seconds)
        .PingPong(row.times);
    co_return;
  }
  co_await Tween::RotateLocal(facePartsContainer, Vec3(0, 0, row.degrees), row.seconds)
      .PingPong(row.times);
}

void FaceExpressionUIController::Init(const FaceParts& parts) {
  const Color color = faces[0]->colors[Random::Range(0, static_cast<int>(faces[0]->colors.size()))];
  for (const Ref<FaceExpressionUICreator>& face : faces) {
    face->parts = parts;
    face->colors = {color};
    face->facePartsContainer->Get<Image>()->sprite = parts.features[static_cast<int>(face->faceId)];
    // Every look that it may draw is in the scene from the start, hidden.
    face->starHead->sprite = parts.star;
    for (int i = 0; i < face->hairContainer->ChildCount(); ++i)
      face->hairContainer->Child(i).Get<Image>()->sprite = parts.hair[i];
  }
}

void FaceExpressionUIController::SetAGoodExpression() {
  for (const Ref<FaceExpressionUICreator>& face : faces)
    face->object->SetActive(face->faceId == FaceExpression::HAPPY);
}

void FaceExpressionUIController::SetABadExpression() {
  for (const Ref<FaceExpressionUICreator>& face : faces)
    face->object->SetActive(false);
  constexpr FaceExpression kUnhappy[] = {FaceExpression::ANGRY, FaceExpression::FEAR,
                                         FaceExpression::SAD, FaceExpression::DISGUSTED};
  const FaceExpression shown = kUnhappy[Random::Range(0, 4)];
  faces[static_cast<int>(shown)]->object->SetActive(true);
}

FaceExpression FaceExpressionUIController::Shown() const {
  for (const Ref<FaceExpressionUICreator>& face : faces) {
    if (face->object->IsActiveSelf()) return face->faceId;
  }
  return FaceExpression::HAPPY;
}

float HighestReach(float size) {
  // The hair of a head with free corners, and the star's points, stay lower than any of these.
  return size *
         std::max({PictureTop(kRoundHair), PictureTop(kStarHair), PictureTop(kAngryStarHair)});
}

FaceExpressionUIController& AddFaces(Object& wrapper, float size) {
  FaceExpressionUIController& controller = wrapper.Add<FaceExpressionUIController>();
  for (const FaceExpression emotion : kFaceExpressions) {
    Object& face = theme::AddBox(wrapper, std::string(LowerName(emotion)), {.w = size, .h = size});
    FaceExpressionUICreator& creator = face.Add<FaceExpressionUICreator>();
    creator.faceId = emotion;
    creator.head = theme::AddPanel(face, "Head", {}, {.shadow = false});
    creator.starHead = theme::AddPicture(face, "Star", {}, {.w = size * 1.25f, .h = size * 1.25f});
    creator.facePartsContainer =
        theme::AddPicture(face, "Parts", {}, {.w = -size * 0.15f, .h = -size * 0.15f}).object;
    Object& hair = theme::AddBox(face, "Hair", {.y = 0.85f, .h = -size * 0.4f});
    for (int i = 1; i <= 3; ++i)
      theme::AddPicture(hair, fmt::format("hair_{}", i)).object->SetActive(false);
    creator.hairContainer = hair;
    face.SetActive(false);
    controller.faces[static_cast<int>(emotion)] = creator;
  }
  return controller;
}

}  // namespace brinko::social
