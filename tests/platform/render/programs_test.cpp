#include <gtest/gtest.h>

#include "platform/render/gl/device.h"

namespace brinko::gl {
namespace {

constexpr ShaderSource kFlat{R"(
void main() {
  gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
})",
                             R"(
out vec4 result;

void main() {
  result = vec4(float(SHADE) / 8.0);
})"};

/// Draws with the program of that shade, and tells whether it had to be made.
bool Made(Device& device, int shade) {
  const size_t before = device.ProgramsMade();
  device.UseProgram(kFlat, {{"SHADE", shade}});
  return device.ProgramsMade() != before;
}

// An activity's programs go some scenes after it, and those that the scenes between drew with stay:
// played one after another, activities hold no more programs than the last few of them drew with.
TEST(Programs, ThoseThatNoSceneOfLateDrewWithGoWithTheScenes) {
  Device& device = Device::Get();
  device.ForgetPrograms();
  Made(device, 0);
  // Scenes gone between the two draws with the activity's program, and whether the second made it.
  const struct {
    int scenes;
    bool madeAgain;
  } cases[] = {{0, false}, {1, false}, {8, false}, {9, true}, {20, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scenes);
    Made(device, 1);
    for (int scene = 0; scene < each.scenes; ++scene) {
      // The main scene's, drawn with in every scene.
      Made(device, 0);
      Device::LetGoOfScene();
    }
    EXPECT_EQ(Made(device, 1), each.madeAgain);
    EXPECT_FALSE(Made(device, 0));
  }

  // Each scene draws with one program of its own, and the scenes come on and on.
  for (int scene = 0; scene < 40; ++scene) {
    Made(device, 0);
    Made(device, 2 + scene);
    Device::LetGoOfScene();
  }
  EXPECT_LE(device.ProgramsHeld(), 9u);
  EXPECT_TRUE(Made(device, 2));
  EXPECT_FALSE(Made(device, 2 + 39));
}

}  // namespace
}  // namespace brinko::gl
