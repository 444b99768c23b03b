/*
 * Types, taps and presses keys on an input field and checks its text, its events and its caret.
 * The helpers queue input and then step the world until the queue is empty, so a test can look at
 * the result straight after. Typed text reaches a field only while it has the focus, which a test
 * gives by a tap or a call.
 */
#include "platform/ui/input_field.h"

#include <gmock/gmock.h>

#include "platform/input/input_feed.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class InputFieldTest : public testing::Test {
 protected:
  InputField& AddField(float y) {
    Object& box = canvas.AddRectChild("field");
    box.Rect().SetSize({80, 24}).SetAnchoredPosition({0, y});
    return InputField::AddTo(box);
  }
  void Settle() {
    // Steps for as long as input waits, then once more, so at least one frame passes even with an
    // empty queue.
    while (!InputFeed::IsDrained())
      world.Step();
    world.Step();
  }
  void Type(std::string text) {
    InputFeed::Text(std::move(text));
    Settle();
  }
  void Press(Key key) {
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    Settle();
  }
  void Tap(Vec2 pixel) {
    InputFeed::TouchDown(0, pixel);
    InputFeed::TouchUp(0);
    Settle();
  }

  World world;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  InputField& field = AddField(0);
};

TEST_F(InputFieldTest, EditsByCharacterAndSubmits) {
  std::vector<std::string> events;
  field.onSubmit.Connect([&](Text text) { events.push_back("submit " + text.Utf8()); });
  field.onEndEdit.Connect([&](Text text) { events.push_back("end " + text.Utf8()); });
  field.characterLimit = 5;
  Type("unheard");
  EXPECT_TRUE(field.placeholder->IsEnabled());

  Tap(field.object->Position());
  EXPECT_TRUE(Input::TextEntryArea());
  // The u and its combining accent count as one character, so ú is the fifth and the limit drops
  // the rest.
  Type("ñandu\u0301es");
  EXPECT_EQ(field.label->text, "ñandú");
  EXPECT_FALSE(field.placeholder->IsEnabled());

  // A little right of the first letter's middle, which puts the caret after it. Backspace then
  // removes the ñ and makes room for the Ñ within the limit.
  Tap(field.label->ScreenCenterOf({0, 1}) + Vec2(3, 0));
  Press(Key::Backspace);
  Type("Ñ");
  Press(Key::Enter);
  EXPECT_THAT(events, ElementsAre("submit Ñandú", "end Ñandú"));
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(InputFieldTest, ContentTypesFilterAndHide) {
  const std::tuple<ContentType, const char*, const char*> cases[] = {
      {ContentType::Integer, "-1a-2.5", "-125"},        {ContentType::Decimal, "1,5.2", "1,52"},
      {ContentType::Name, " ana  maría3", "Ana María"}, {ContentType::Email, "a b@c.cl", "ab@c.cl"},
      {ContentType::Password, "ñu<b>", "•••••"},
  };
  field.Focus();
  for (const auto& [type, typed, shown] : cases) {
    field.SetText("");
    field.contentType = type;
    Type(typed);
    EXPECT_EQ(field.label->PlainText().Utf8(), shown);
  }
  // Only the label shows bullets; the field keeps what the last case typed.
  EXPECT_EQ(field.GetText(), "ñu<b>");
}

TEST_F(InputFieldTest, AListenerMaySetTheTextAgainOrMoveTheFocus) {
  InputField& next = AddField(-40);
  std::vector<std::string> heard;
  field.onValueChanged.Connect([&](Text text) {
    heard.push_back(text);
    // Raises the event again from within itself. The nested call sets É once more, which is no
    // change, so it stops after two calls.
    field.SetText(text.ToUpper());
    next.Focus();
  });
  field.Focus();
  Type("é");
  EXPECT_THAT(heard, ElementsAre("é", "É"));
  EXPECT_EQ(next.GetText(), "");
  Type("b");
  EXPECT_EQ(next.GetText(), "b");
}

TEST_F(InputFieldTest, KeepsTheCaretOfALongTextInView) {
  field.Focus();
  Type("una dirección de correo muy larga");
  const Rect box = field.label->object->Rect().LocalRect();
  // With the caret at the end, the text is shifted until the caret stands at the box's right edge;
  // Home shifts it back.
  EXPECT_NEAR(field.label->Layout().CaretRect(field.Caret()).min.x, box.Max().x, 0.01);
  Press(Key::Home);
  EXPECT_NEAR(field.label->Layout().CaretRect(0).min.x, box.min.x, 0.01);
}

}  // namespace
}  // namespace brinko
