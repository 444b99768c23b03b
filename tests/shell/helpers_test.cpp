/*
 * Checks small helpers of the shell one at a time: the palettes, the pointing hand, the talking
 * mouth, button sounds and a container that follows the screen's shape. Each test builds the few
 * objects it needs inside the running shell of its fixture, lets frames pass with Step or Wait,
 * and then reads positions, colours, weights or the clip being heard. Expected values follow from
 * the time waited, so a changed wait changes them too.
 */
#include "platform/audio/samples.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "shell/speak.h"
#include "shell/widgets/ui_button_sound.h"
#include "shell/widgets/ui_special_container.h"
#include "tests/shell/shell_test.h"

namespace brinko {
namespace {

using namespace UIViewsController;

using Helpers = ShellTest;

// The defaults make one second of steady sound, 22050 values at 22050 a second, long enough to be
// still playing when a test listens a few frames later.
Asset<AudioClip> Clip(std::string name, std::vector<float> values = std::vector(22050, 0.1f)) {
  return MakeAsset<AudioClip>(std::move(name), Samples{std::move(values), 22050});
}

TEST_F(Helpers, PalettesMixSkipAndSpell) {
  const Color red = colorsPrimary[0].color;
  const auto [green, purple, orange] = colorsSecondary;
  EXPECT_EQ(GetColorSecondary(colorsPrimary[1].color, red), orange.color);
  EXPECT_EQ(GetColorSecondary(red, red), kBlack);
  EXPECT_EQ(GetColorSecondarySecuencial({green.color, purple.color, orange.color}), green.color);
  EXPECT_EQ(GetColorSecondarySecuencial(), purple.color);
  EXPECT_EQ(GetColorBrinkoHex("green", true), "#16CC91FF");
  EXPECT_EQ(GetColorBrinkoHex("pink", false), "FF00FFFF");
}

TEST_F(Helpers, TheHandTravelsBetweenElementsOfAnyCanvasAndLeavesNothingBehind) {
  Object& overlay = *Canvas::CreateOverlay("Overlay").object;
  Object& deep = *Canvas::CreateForCamera("Deep", Camera::Main(), 5).object;
  const Ref<Object> hint =
      ShowHandHint(theme::AddBox(overlay, "From", {.x = 0.25f, .w = 9}),
                   theme::AddBox(deep, "To", {.x = 0.75f, .w = 9}), 1, 0, false, HHMode::DRAG);
  // Half of the one-second trip is over, so the hand is midway between 200 and 600, with some room
  // for easing and frame steps.
  Wait(0.5f);
  EXPECT_NEAR(hint->Position().x, 400, 15);
  EXPECT_EQ(hint->Get<Image>()->color.a, 1);
  EXPECT_EQ(hint->Get<Image>()->sprite, theme::Picture("UI/ui_hand_pressed"));
  Wait(1);
  EXPECT_NEAR(hint->Position().x, 600, 1);
  EXPECT_EQ(hint->Get<Image>()->color.a, 0);

  // The hide that names the old hint may still be pending when the next one appears; the two
  // seconds waited below show that it leaves the new hint alone.
  HideHandHint(1, hint);
  HideHandHint();
  Step(2);
  EXPECT_FALSE(FindObject("BrinkoCanvasHandHint"));
  const Ref<Object> next = ShowHandHintOnScreen({0, 0}, {9, 9}, 1, 0, true, HHMode::SCRAP);
  Wait(2);
  EXPECT_TRUE(next);
}

TEST_F(Helpers, TheMouthFollowsTheLoudnessAndRestsAfterwards) {
  std::vector<float> values(22050, -0.4f);
  values.resize(44100, 0.1f);
  Object& companion = Object::Create("Companion");
  Speak& speak = companion.Add<Speak>();
  speak.rendererCompanion = companion.Add<MeshRenderer>();
  speak.PlayVoiceSeq(Clip("line", values));
  // The looks fall at 0.8, 1.6 and 2.4 s: in the loud second, in the quiet one and after the end.
  // The sign is ignored, so -0.4 opens the mouth fully, 0.1 a quarter as far, and silence leaves
  // the resting 20.
  for (const float weight : {100, 25, 20}) {
    Wait(0.8f);
    EXPECT_NEAR(speak.rendererCompanion->blendShapeWeight, weight, 0.1f);
  }
  EXPECT_EQ(VoiceSeq(Clip("empty", {})).GetValue(1), 0);
}

TEST_F(Helpers, AnOpenAndCloseButtonAlternatesItsClips) {
  Object& button = Object::Create("Button");
  auto& sound = button.Add<Letrania::UIButtonSound>();
  sound.audioSource = button.Add<AudioSource>();
  sound.buttonSounds = {Clip("open"), Clip("close")};
  sound.openAndClose = true;
  for (const char* expected : {"open", "close", "open"}) {
    sound.PlaySoundTouchButton();
    // Three frames are far shorter than the clips, so each press has to replace the sound of the
    // one before.
    Step(3);
    EXPECT_EQ(Heard(), expected);
  }
  Wait(1);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(Helpers, AContainerBecomesAColumnInLandscape) {
  Screen::SetShape({{2000, 1000}, 2000});
  Object& panel = Canvas::CreateOverlay("Canvas").object->AddRectChild("Panel");
  Object& item = panel.AddRectChild("Item");
  panel.Add<UISpecialContainer>().scaleRectItems = {{.rect = item, .fitWidth = true}};
  Step();
  EXPECT_EQ(panel.Rect().Size(), Vec2(800, 1000));
  EXPECT_NEAR(item.LocalScale().x, 2.0f / 3, 0.001f);
}

}  // namespace
}  // namespace brinko
