/*
 * Runs behaviours on a fresh object, stepping a test world where the effect takes time, and checks
 * the text, pose, emission or events that result.
 */
#include "behaviours/compass_jni.h"
#include "behaviours/events_manager.h"
#include "behaviours/i18n_text.h"
#include "behaviours/scene_utils.h"
#include "core/language.h"
#include "platform/input/input_feed.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"
#include "tests/core/core_fixture.h"

namespace brinko {
namespace {

class Behaviours : public CoreFixture {
 protected:
  Object& object = Object::Create("object");
};

TEST_F(Behaviours, ALocalisedLabelFollowsTheLanguageEvenWhileHidden) {
  object.MakeRect();
  const Label& label = object.Add<Label>();
  object.Add<I18nText>("ui_linguistic", TextTable::UI, I18nText::Format::UpperCase).suffix = ":";
  world->Step();
  EXPECT_EQ(label.text, "LINGÜÍSTICA:");
  object.SetActive(false);
  Language::SetInfo(LANGUAGE::EN);
  // No step lies between the change of language and this check, so the label has to be updated by
  // the change itself and not by a later frame.
  EXPECT_EQ(label.text, "LINGUISTIC:");
}

TEST_F(Behaviours, MovementsLandExactlyOnATargetThatMoves) {
  Object& target = Object::Create("target");
  target.SetPosition({10, 0, 0});
  RunDetached(SceneUtils::MoveObjectLog(object, target, 1));
  RunDetached(SceneUtils::ScaleUpDownObject(object, 1.5f, 1));
  world->StepSeconds(0.48f);
  // Just before half time the move has not yet left its start, while the scale is near its peak of
  // 1.5.
  EXPECT_EQ(object.Position(), Vec3(0));
  EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.01f);
  target.SetPosition({0.1f, 0.7f, 3});
  // Now 1.08 s have passed and both have ended. The comparisons are exact, so the move must end on
  // the target's present position, not on the one it had at the start.
  world->StepSeconds(0.6f);
  EXPECT_EQ(object.Position(), target.Position());
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(Behaviours, AHighlightLightsOnlyItsOwnObjectAndFadesOut) {
  const Asset<Material> shared = Material::Lit();
  // The renderer sits on a child, so the highlight has to reach below the object it is given; the
  // shared material must stay dark.
  MeshRenderer& renderer =
      object.AddChild("part").Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), shared);
  RunDetached(SceneUtils::EmissiveHighlight(object, kWhite, 1, 0.2f));
  world->StepSeconds(0.7f);
  EXPECT_EQ(renderer.GetMaterial()->emission.r, 1);
  EXPECT_EQ(shared->emission.r, 0);
  world->StepSeconds(1);
  EXPECT_EQ(renderer.GetMaterial()->emission.r, 0);
}

TEST_F(Behaviours, AnAxisIsAlignedHoweverTheObjectWasTurned) {
  object.SetEuler({40, 70, 10});
  SceneUtils::AlignAxis(object, kRight, kUp);
  // A dot product of 1 means the same direction; an axis aligned upside down would give -1.
  EXPECT_NEAR(glm::dot(object.Right(), kUp), 1, 1e-4);
}

TEST_F(Behaviours, AnEventFiresFromItsThresholdOnOrByTheActivitysStep) {
  EventsManager& manager = object.Add<EventsManager>();
  std::string fired;
  manager.events.emplace_back().Connect([&] { fired += "a"; });
  manager.events.emplace_back().Connect([&] { fired += "b"; });
  // Event 0 needs three calls: of the four below, the third and fourth fire it, giving "aa".
  // Action 2 then picks event 1, which adds "b".
  manager.timesToInvokeEventAtSameIndex = {3, 1};
  manager.eventByAction = {{.eventIndex = 0, .actionIndex = 0},
                           {.eventIndex = 1, .actionIndex = 2}};
  for (int call = 0; call < 4; ++call)
    manager.InvokeEvent(0);
  ActivityStep::Instance().currentAction = 2;
  manager.InvokeEventBasedOnCurrentAction();
  EXPECT_EQ(fired, "aab");
}

TEST_F(Behaviours, TheCompassTurnsTheViewAsFarAsTheDeviceTurns) {
  CompassJNI& compass = object.Add<CompassJNI>();
  InputFeed::Acceleration(Vec3(0, -1, 0));
  InputFeed::Compass(Vec3(0, -0.5f, -1));
  world->StepFrames(2);
  // Makes the present heading, with the field along -z, the zero. Turning the horizontal part to
  // -x is a quarter turn, hence the 90 below.
  compass.Calib();
  world->StepFrames(5);
  EXPECT_NEAR(Angle(object.Rotation(), kNoRotation), 0, 0.1f);
  InputFeed::Compass(Vec3(-1, -0.5f, 0));
  world->StepFrames(6);
  EXPECT_NEAR(object.Euler().y, 90, 0.1f);
}

}  // namespace
}  // namespace brinko
