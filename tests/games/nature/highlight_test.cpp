/*
 * Runs a highlight on a sphere in a bare scene and checks its tint over time. Shell builds the
 * sphere, and each test adds the highlight at its own speed, lets frames pass and reads the
 * strength from the alpha of the material's _Color.
 */
#include <gtest/gtest.h>

#include "games/nature/highlight/highlight_3d_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

struct Shell {
  drive::Driver driver;
  Scene scene{"Test"};
  Object& object = Object::Create("Shell");
  // Members are initialised in the order they are declared, so the object has to stand before the
  // renderer that is added to it.
  MeshRenderer& renderer = object.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere));

  Highlight3DObject& Highlight(float speed) {
    Highlight3DObject& highlight = object.Add<Highlight3DObject>();
    highlight.color = Color::Hex(0xFFD23F);
    highlight.speed = speed;
    return highlight;
  }
  float Strength() { return renderer.GetMaterial()->GetColor("_Color").a; }
};

TEST(Highlight3DObject, RestsFiveSecondsThenPulsesToHalfStrengthAndBack) {
  Shell shell;
  shell.Highlight(1);
  EXPECT_EQ(shell.renderer.GetMaterial()->renderQueue, 3299);
  shell.driver.Wait(4.9f);
  EXPECT_EQ(shell.Strength(), 0);
  float strongest = 0;
  // These 138 steps run from 4.9 to about 7.2 seconds at 60 a second, so they take in the end of
  // the rest and the whole pulse.
  for (int frame = 0; frame < 60 * 2.3; ++frame) {
    shell.driver.Step();
    strongest = std::max(strongest, shell.Strength());
  }
  EXPECT_NEAR(strongest, 0.5f, 0.02f);
  EXPECT_LT(shell.Strength(), 0.05f);
  // Then it rests again.
  shell.driver.Wait(3);
  EXPECT_LT(shell.Strength(), 0.01f);
}

TEST(Highlight3DObject, AtNoSpeedNeverTints) {
  Shell shell;
  shell.Highlight(0);
  // Eight seconds go well past the five of rest, when a highlight with speed would have pulsed.
  shell.driver.Wait(8);
  EXPECT_EQ(shell.Strength(), 0);
}

}  // namespace
}  // namespace brinko
