#pragma once

#include <array>
#include <vector>

#include "games/social/emotions.h"
#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko {
class Image;
class Sprite;
}  // namespace brinko

namespace brinko::social {

/// What a face needs of its game: the pictures of its features, its hair and the star head.
struct FaceParts {
  std::array<Asset<Sprite>, 6> features;
  std::array<Asset<Sprite>, 3> hair;
  Asset<Sprite> star;
};

/// A face of one emotion that draws its own look once, as it first shows: a head with free
/// corners, round or star-shaped, a colour of its palette, a hair piece or none, and a side to
/// look to; a moment later its emotion plays.
class FaceExpressionUICreator final : public Component {
 public:
  /// Of the head; a star hides them.
  static constexpr int kFreeCorners = 0;
  static constexpr int kCircular = 1;
  static constexpr int kStar = 2;
  /// The hair of a star-shaped head.
  static constexpr int HAIR_SHORT = 3;

  FaceExpression faceId = FaceExpression::HAPPY;
  std::vector<Color> colors = {Color::Hex(0xFFA7A7), Color::Hex(0xFFD12E), Color::Hex(0xFF5F5F),
                               Color::Hex(0x4C91FF), Color::Hex(0xFF6DF9), Color::Hex(0xFFAA46),
                               Color::Hex(0x7CAEFF), Color::Hex(0x16CC90), Color::Hex(0xFF6099)};
  FaceParts parts;
  Ref<Image> head;
  Ref<Image> starHead;
  Ref<Object> hairContainer;
  Ref<Object> facePartsContainer;
  int shape = kFreeCorners;
  /// 0 for none.
  int hair = 0;

  void Start() override;

 private:
  void SetShape();
  void SetColor();
  void SetHair();
  void SetViewDirection();
  Task SetAnimation();
};

/// The six faces of one character, of which it shows one: the happy one, or one of the unhappy
/// ones. All six share one colour.
class FaceExpressionUIController final : public Component {
 public:
  std::array<Ref<FaceExpressionUICreator>, 6> faces;

  void Init(const FaceParts& parts);
  void SetAGoodExpression();
  void SetABadExpression();
  /// The one shown.
  FaceExpression Shown() const;
};

/// How far above its middle a face of `size` may draw anything: as high as the hair that an angry
/// star wears over its head.
float HighestReach(float size);

/// Builds a character's six faces under `wrapper`, each a square of `size` design units.
FaceExpressionUIController& AddFaces(Object& wrapper, float size);

}  // namespace brinko::social
