/*
 * Taps an on-screen keyboard and checks the text that reaches its input field, then measures the
 * keys at several widths. The first test lets KeysFor turn a word into key names and taps the
 * button that Key returns for each. The second test places the keyboard on screens of three widths
 * and checks each button named by KeyRows against a minimum size and the keyboard's own edges. The
 * keyboard writes to its target, so the target is set and two frames are stepped before the first
 * tap.
 */
#include "challenges/widgets/keyboard/screen_keyboard.h"

#include <gmock/gmock.h>

#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "theme/controls.h"
#include "theme/place.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using testing::ElementsAre;

TEST(ScreenKeyboard, KeysTypeLettersAccentsAndEñeAndTheEraserTakesTheLastOne) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  InputField& field = theme::AddField(canvas, "Input", Text(), {.w = 60, .h = 20});
  ScreenKeyboard& keyboard = AddScreenKeyboard(canvas, {.y = 0, .h = 84, .dy = 44});
  keyboard.target = field;
  driver.Step(2);
  for (const std::string& key : ScreenKeyboard::KeysFor(Text("camión"))) {
    driver.Tap(keyboard.Key(key));
  }
  EXPECT_EQ(field.GetText(), Text("camión"));
  driver.Tap(keyboard.Key(ScreenKeyboard::kErase));
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key("ñ"));
  // The eraser leaves camió, and the accent touched before ñ has no effect on it. That accent is
  // also used up: were it still pending, the two touches that follow would switch it off and on
  // again, and the a would come out as á.
  EXPECT_EQ(field.GetText(), Text("camióñ")) << "a consonant after the accent comes as it is";
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key("a"));
  EXPECT_EQ(field.GetText(), Text("camióña")) << "a second touch takes the accent back";
  // Capital and accent can wait together. The first e takes both and becomes É, and the second e
  // finds neither left.
  driver.Tap(keyboard.Key(ScreenKeyboard::kCapital));
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key("e"));
  driver.Tap(keyboard.Key("e"));
  EXPECT_EQ(field.GetText(), Text("camióñaÉe")) << "one capital, with its accent";
  // A capital and an accented vowel cost two keys each, with the mark first, so the three letters
  // of Ahí take five keys.
  EXPECT_THAT(ScreenKeyboard::KeysFor(Text("Ahí")), ElementsAre("⇧", "a", "h", "´", "i"));
  EXPECT_TRUE(ScreenKeyboard::KeysFor(Text("ü")).empty()) << "no key types it";
}

TEST(ScreenKeyboard, EveryKeyIsAFingertipWideOnBothScreensAndTheKeyboardGrowsUpwardsForIt) {
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  // The phone's width and the tablet's, with the games' margin of two on each side.
  std::vector<float> bottoms;
  // The widest comes first because its bottom edge becomes bottoms.front(), the reference for the
  // narrower ones.
  for (const float width : {400.0f, 180.0f, 222.0f}) {
    SCOPED_TRACE(width);
    Object& screen = theme::AddBox(canvas, fmt::format("Screen {}", width), {.w = width, .h = 390});
    const ScreenKeyboard& keyboard =
        AddScreenKeyboard(screen, {.y = 0, .w = -4, .h = 84, .dy = 44});
    driver.Step();
    const auto bottom = [](const Object& object) { return object.Rect().WorldCorners()[0].y; };
    // Where the wide one, of three rows as placed, has its bottom edge.
    bottoms.push_back(bottom(*keyboard.object) - bottom(screen));
    EXPECT_NEAR(bottoms.back(), bottoms.front(), 0.01f);
    int keys = 0;
    // The keyboard is placed with w = -4, so its rows are those of the reduced width: 176 on the
    // screen of 180.
    for (const std::vector<Text>& row : KeyRows(width - 4)) {
      for (const Text& key : row) {
        const Ref<Object> button = keyboard.Key(key.Utf8());
        ASSERT_TRUE(button) << key.Utf8();
        EXPECT_GE(button->Rect().Width(), theme::Units(24) - 0.01f) << key.Utf8();
        EXPECT_GE(button->Rect().Height(), theme::Units(24) - 0.01f) << key.Utf8();
        const auto corners = button->Rect().WorldCorners();
        const auto within = keyboard.object->Rect().WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so these four comparisons keep
        // the whole key inside the keyboard.
        EXPECT_GE(corners[0].x, within[0].x);
        EXPECT_LE(corners[2].x, within[2].x);
        EXPECT_GE(corners[0].y, within[0].y);
        EXPECT_LE(corners[2].y, within[2].y);
        ++keys;
      }
    }
    EXPECT_EQ(keys, 30) << "27 letters, the two marks and the eraser";
  }
  EXPECT_EQ(Count(KeyRows(400)), 3);
  EXPECT_EQ(KeyRows(176).back().back(), Text(ScreenKeyboard::kErase));
}

}  // namespace
}  // namespace brinko
