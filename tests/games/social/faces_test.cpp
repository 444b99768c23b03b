/*
 * Builds faces, star bursts and hopping characters on an overlay canvas in a bare World that the
 * tests step by hand, without opening an activity. Looks are drawn at random, so the tests repeat
 * over many draws or seeds and check rules that hold for each outcome. Time passes only through
 * Step and StepSeconds, which is why a test steps the world between creating something and reading
 * its look or place.
 */
#include "games/social/faces.h"

#include <gmock/gmock.h>

#include <set>

#include "core/brinko_info.h"
#include "games/social/little_characters.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::social {
namespace {

class Faces : public testing::Test {
 protected:
  /// A character's six faces, shown once so that each draws its look.
  FaceExpressionUIController& Character() {
    FaceExpressionUIController& faces = AddFaces(theme::AddBox(canvas, "Character"), 20);
    faces.Init({});
    for (const Ref<FaceExpressionUICreator>& face : faces.faces)
      face->object->SetActive(true);
    // The faces draw their look in this step, so all six must be active before it; a face left
    // inactive would have no look for the tests to read.
    world.Step();
    return faces;
  }

  // Members are initialised in order, so the world has to stand before the canvas that is created
  // after it.
  World world;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
};

// Sixty draws are ample for four expressions: if each were equally likely, one would stay unseen
// about once in eight million runs. The exact set fails both on a missing expression and on a
// surprised or happy one.
TEST_F(Faces, ABadExpressionIsNeverSurpriseAndIsDrawnAnewEachTime) {
  FaceExpressionUIController& faces = Character();
  std::set<FaceExpression> shown;
  for (int i = 0; i < 60; ++i) {
    faces.SetABadExpression();
    shown.insert(faces.Shown());
    int active = 0;
    for (const Ref<FaceExpressionUICreator>& face : faces.faces)
      active += face->object->IsActiveSelf();
    EXPECT_EQ(active, 1);
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAre(FaceExpression::ANGRY, FaceExpression::FEAR,
                                                   FaceExpression::SAD, FaceExpression::DISGUSTED));
  faces.SetAGoodExpression();
  EXPECT_EQ(faces.Shown(), FaceExpression::HAPPY);
}

TEST_F(Faces, TheSixFacesOfACharacterShareOneColourWhateverTheirShapes) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Random::Seed(seed);
    const FaceExpressionUIController& faces = Character();
    std::set<std::string> colours;
    for (const Ref<FaceExpressionUICreator>& face : faces.faces) {
      // A star is drawn by an image of its own, so the colour has to be read from whichever head
      // the shape uses.
      const Image& drawn =
          face->shape == FaceExpressionUICreator::kStar ? *face->starHead : *face->head;
      colours.insert(drawn.color.ToHex());
    }
    EXPECT_EQ(colours.size(), 1u) << seed;
  }
}

TEST_F(Faces, EachShapeWearsItsOwnHairAndCorners) {
  // Faces counted by shape, which serves as the index. The last loop needs each count above zero,
  // or the checks for a shape could pass without ever having run.
  int seen[3] = {};
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    const FaceExpressionUIController& faces = Character();
    for (const Ref<FaceExpressionUICreator>& face : faces.faces) {
      ++seen[face->shape];
      // The hair drawn, and only that one, shows; a bald head shows none.
      ASSERT_EQ(face->hairContainer->ChildCount(), 3);
      // Hair is numbered from one and the children from zero: hair 2 shows Child(1) alone, and
      // hair 0 matches no child.
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(face->hairContainer->Child(i).IsActiveSelf(), i + 1 == face->hair);
      if (face->shape == FaceExpressionUICreator::kStar) {
        EXPECT_TRUE(face->hair == 0 || face->hair == FaceExpressionUICreator::HAIR_SHORT);
        if (face->faceId == FaceExpression::ANGRY) {
          // The hair sits high above an angry star, and the face low within it.
          EXPECT_EQ(face->hairContainer->Rect().AnchorMax().y, 2.25f);
          EXPECT_EQ(face->facePartsContainer->Rect().AnchorMax().y, 0.7f);
        }
      }
      if (face->shape == FaceExpressionUICreator::kCircular) EXPECT_LE(face->hair, 2);
      if (face->shape == FaceExpressionUICreator::kFreeCorners && face->hair == 2) {
        EXPECT_GE(face->head->radii.topLeft, theme::Units(20));
        EXPECT_GE(face->head->radii.topRight, theme::Units(20));
        // The lower corners keep the device's own.
        EXPECT_EQ(face->head->radii.bottomLeft, theme::Units(BrinkoInfo::IsTablet() ? 20 : 8));
      }
    }
  }
  for (const int count : seen)
    EXPECT_GT(count, 0);
}

TEST_F(Faces, ABurstOfStarsTakesThePlaceOfTheLastAndFliesOut) {
  UIStarParticlesGenerator& stars = theme::AddBox(canvas, "Stars").Add<UIStarParticlesGenerator>();
  stars.emission = 6;
  stars.Emit();
  // A copy of the references, because the next Emit fills the list anew; they then test false once
  // the old stars are gone.
  const std::vector<Ref<Object>> first = stars.particles;
  world.StepSeconds(0.5f);
  const Object& star = *first[0]->Find("Image Container");
  EXPECT_LT(star.LocalPosition().y, 0) << "along its own downward axis";
  stars.Emit();
  world.Step();
  EXPECT_EQ(stars.particles.size(), 6u);
  for (const Ref<Object>& old : first)
    EXPECT_FALSE(old);
  // The new burst starts from the emitter, slowly.
  EXPECT_GT(stars.particles[0]->Find("Image Container")->LocalPosition().y,
            -theme::Units(stars.speed));
  // With nothing to emit, Emit still clears the last burst, and does so at once, with no step in
  // between.
  stars.emission = 0;
  stars.Emit();
  EXPECT_TRUE(stars.particles.empty());
}

TEST_F(Faces, ACharacterThatSetsOffHopsFromItsRestingPose) {
  Object& character = theme::AddBox(canvas, "Character");
  UILittleCharacterAnimations& legs = character.Add<UILittleCharacterAnimations>();
  // Equal limits fix the rest between idle jumps at 5, so a rise seen within 0.2 seconds cannot be
  // a jump that waited first.
  legs.minDelayToJump = legs.maxDelayToJump = 5;
  world.Step();
  world.StepSeconds(0.2f);
  EXPECT_GT(character.LocalPosition().y, 0) << "the first idle jump comes at once";
  legs.AnimateMove();
  // Read without a step in between: AnimateMove itself puts the character back at its resting
  // height, even in the middle of a jump.
  EXPECT_EQ(character.LocalPosition().y, 0);
  // Hops of half a second, one after another, with no rest.
  float highest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    world.Step();
    highest = std::max(highest, character.LocalPosition().y);
    // The highest point so far, not the present height, since the character may be on its way down
    // at this frame.
    if (frame == 45) EXPECT_GT(highest, theme::Units(legs.jumpingDistance) * 0.9f);
  }
}

}  // namespace
}  // namespace brinko::social
