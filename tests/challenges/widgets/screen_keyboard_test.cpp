#include "challenges/widgets/keyboard/screen_keyboard.h"

#include <gmock/gmock.h>

#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "theme/controls.h"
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
  EXPECT_EQ(field.GetText(), Text("camióñ")) << "a consonant after the accent comes as it is";
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key("a"));
  EXPECT_EQ(field.GetText(), Text("camióña")) << "a second touch takes the accent back";
  driver.Tap(keyboard.Key(ScreenKeyboard::kCapital));
  driver.Tap(keyboard.Key(ScreenKeyboard::kAccent));
  driver.Tap(keyboard.Key("e"));
  driver.Tap(keyboard.Key("e"));
  EXPECT_EQ(field.GetText(), Text("camióñaÉe")) << "one capital, with its accent";
  EXPECT_THAT(ScreenKeyboard::KeysFor(Text("Ahí")), ElementsAre("⇧", "a", "h", "´", "i"));
  EXPECT_TRUE(ScreenKeyboard::KeysFor(Text("ü")).empty()) << "no key types it";
}

}  // namespace
}  // namespace brinko
