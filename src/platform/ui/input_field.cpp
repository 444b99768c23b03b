/*
 * Keeps a text and a caret position and mirrors both into a label. Typing, erasing and SetText end
 * in Change, which stores the text, moves the caret and then fires `onValueChanged`;
 * SetTextSilently leaves the event out. Update passes the frame's keystrokes to the selected
 * field. Show runs on each caret move and in LateUpdate, and adds what belongs to the display
 * alone: the composition, the dots, the blinking caret and the scroll.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/text/text_layout.h"
#include "platform/ui/queries.h"

namespace brinko {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr Color kPlaceholderColor = Color::Hex(0x6F7480);

/// The character as it goes in after `before`; empty when the content type refuses it.
Text Admit(ContentType type, const Text& character, const Text& before, const Text& whole) {
  // Refuses control characters, tab and newline among them, for every content type; Type lets a
  // newline past for multiline fields. The cast matters where char is signed, as the first byte of
  // a character beyond ASCII would count as negative.
  if (static_cast<uint8_t>(character.Utf8()[0]) < ' ') return {};
  const bool digit = character.IsDigit();
  // The whole text is searched too, since the caret may stand in front of a minus that is already
  // there.
  const bool sign = character == "-" && before.IsEmpty() && !whole.Contains("-");
  const bool point =
      (character == "." || character == ",") && !whole.Contains(".") && !whole.Contains(",");
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
      return character;
    case ContentType::Integer:
      return digit || sign ? character : Text();
    case ContentType::Decimal:
      return digit || sign || point ? character : Text();
    case ContentType::Pin:
      return digit ? character : Text();
    case ContentType::Alphanumeric:
      return digit || character.IsLetter() ? character : Text();
    case ContentType::Email:
      return character.IsWhiteSpace() ? Text() : character;
    case ContentType::Name:
      break;
  }
  // A space, apostrophe or hyphen is taken only inside or after a word. So "anna", two spaces and
  // "maria" come out as "Anna Maria" with a single space.
  const bool startsWord = before.IsEmpty() || before.EndsWith(" ");
  if (character.IsLetter()) return startsWord ? character.ToUpper() : character;
  return !startsWord && Text(" '-").Contains(character) ? character : Text();
}

/// Hands out the keystrokes of a frame once, however often the focus moves within it.
class KeystrokeClaim final : public Service {
 public:
  std::span<const Keystroke> Take() {
    // The exchange notes this frame and returns the one noted before. The first field to ask gets
    // the keys and later ones get none, so a field that gains the focus during the frame does not
    // type them again.
    if (std::exchange(takenFrame, Time::Frame()) == Time::Frame()) return {};
    return Input::Keystrokes();
  }

 private:
  int64_t takenFrame = -1;
};

Label& AddLabel(Object& parent, std::string name, float margin) {
  Object& child = parent.AddRectChild(std::move(name));
  child.Rect().Stretch().SetOffsets({margin, 0}, {-margin, 0});
  Label& label = child.Add<Label>();
  label.align = TextAlign::Left;
  return label;
}

}  // namespace

InputField& InputField::AddTo(Object& object, float margin) {
  object.MakeRect();
  InputField& field = object.Add<InputField>();
  field.placeholder = AddLabel(object, "Placeholder", margin);
  field.placeholder->color = kPlaceholderColor;
  field.placeholder->bestFit = true;
  field.label = AddLabel(object, "Text", margin);
  field.colors.pressed = field.colors.normal;
  return field;
}

void InputField::SetText(Text value) {
  value = Limited(std::move(value));
  // Compared after the limit is applied, so a longer text that is cut back to the present one
  // fires nothing.
  if (value != text) Change(value, value.Length());
}

void InputField::SetTextSilently(Text value) {
  text = Limited(std::move(value));
  SetCaret(text.Length());
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  Select();
  SetCaret(text.Length());
}

void InputField::Unfocus() {
  if (IsSelected()) ClearSelection();
}

void InputField::SetCaret(int position) {
  // Callers may ask for one step too far, as Left does with -1 at the start.
  caret = std::clamp(position, 0, text.Length());
  // Restarts the blink, so the caret is lit right after each move.
  caretMovedAt = Time::UnscaledNow();
  Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsFocused() || !label) return;
  if (const std::optional<Vec2> point = Ui::ScreenToLocal(*label->object, event.position)) {
    SetCaret(label->Layout().NearestCaretPosition(*point));
  }
}

void InputField::OnSelect() {
  *focused = true;
  Input::SetTextEntryArea(Ui::ScreenRect(*object));
}

void InputField::OnDeselect() {
  // Lets an edit end only once. OnDisable lowers the flag before it unfocuses, so a call that
  // comes from there stops here and fires no event.
  if (!std::exchange(*focused, false)) return;
  Input::SetTextEntryArea(std::nullopt);
  Show();
  onEndEdit.Emit(text);
}

void InputField::OnDisable() {
  // Whatever listens may be going away with it, so this ends the edit without the event.
  if (std::exchange(*focused, false)) Input::SetTextEntryArea(std::nullopt);
  Unfocus();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!IsFocused()) return;
  if (!IsInteractable()) return Unfocus();
  Input::SetTextEntryArea(Ui::ScreenRect(*object));

  // Keys go to whichever field has the focus by then, since a listener may move it on.
  for (const Keystroke& stroke : World::Get<KeystrokeClaim>().Take()) {
    // Looked up afresh for each stroke. Once no field is selected, as after Enter in a single-line
    // field, the rest of the frame's keys are dropped.
    const Ref<InputField> field = Selected().As<InputField>();
    if (!field) return;
    if (stroke.text.empty()) {
      field->Press(stroke.key);
    } else {
      field->Type(stroke.text);
    }
  }
}

void InputField::LateUpdate() {
  Show();
}

void InputField::Type(const Text& typed) {
  if (readOnly) return;
  // Each character is judged against the text as the one before left it: "1.2.3" typed into an
  // empty Decimal field gives "1.23". Each one accepted fires its own event.
  for (const Text& character : typed.Characters()) {
    const Text before = text.Substring(0, caret);
    // An accent that arrives on its own joins the letter before it, and takes no room.
    const bool joins = (before + character).Length() == caret;
    const bool breaks = multiline && character == "\n";
    const Text head =
        before + (joins || breaks ? character : Admit(contentType, character, before, text));
    const Text value = head + text.Substring(caret);
    // A refused character leaves the value equal to the text. One that would pass the limit is
    // dropped rather than pushing out the end: at a limit of 3, an "x" typed into "abc" changes
    // nothing.
    if (value != text && value == Limited(value)) Change(value, head.Length());
  }
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Backspace:
      return Erase(caret - 1);
    case Key::Delete:
      return Erase(caret);
    case Key::Left:
      return SetCaret(caret - 1);
    case Key::Right:
      return SetCaret(caret + 1);
    case Key::Home:
      return SetCaret(0);
    case Key::End:
      return SetCaret(text.Length());
    case Key::Enter:
      // Goes through Type, so `readOnly` and the character limit hold for line breaks too.
      if (multiline) return Type("\n");
      // Fires before the focus is given up. If a listener has already selected something else,
      // Unfocus leaves that selection alone.
      onSubmit.Emit(text);
      return Unfocus();
    case Key::Escape:
      return Unfocus();
    default:
      return;
  }
}

void InputField::Erase(int position) {
  // Backspace at the start asks for -1 and Delete at the end for the text's length; both stop
  // here.
  if (readOnly || position < 0 || position >= text.Length()) return;
  Change(text.Remove(position, 1), position);
}

void InputField::Change(Text value, int newCaret) {
  // The text is stored first because SetCaret clamps to its length and shows it. The event comes
  // last, so listeners find text and caret in step.
  text = std::move(value);
  SetCaret(newCaret);
  onValueChanged.Emit(text);
}

Text InputField::Limited(Text value) const {
  // A limit of zero or less means no limit.
  const bool over = characterLimit > 0 && value.Length() > characterLimit;
  return over ? value.Substring(0, characterLimit) : value;
}

void InputField::Show() {
  const Text composing = IsFocused() ? Text(Input::Composition()) : Text();
  // The composition is only shown at the caret; it does not enter `text` until it arrives as a
  // keystroke.
  Text shown = composing.IsEmpty() ? text : text.Insert(caret, composing);
  if (contentType == ContentType::Password || contentType == ContentType::Pin) {
    // One dot for each character, the composition's included, so caret positions hold for the dots
    // as well.
    shown = Text::Join(std::vector<Text>(shown.Length(), "•"));
  }
  if (placeholder) placeholder->SetEnabled(shown.IsEmpty());
  if (!label) return;

  label->text = std::move(shown);
  label->richText = false;
  label->wrap = multiline;
  // Kept from call to call during an edit, since it holds the scroll, which would otherwise start
  // from zero each frame. Without the focus it is reset.
  if (!label->editing || !IsFocused()) label->editing = Label::Editing{};
  if (!IsFocused()) return;

  const int position = caret + composing.Length();
  // Lit for the first half of each blink, so for half a second after a move and then by turns.
  const bool lit = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  label->editing->caret = lit ? std::optional(position) : std::nullopt;
  ScrollTo(position);
}

void InputField::ScrollTo(int position) {
  const Rect box = label->object->Rect().LocalRect();
  const Rect place = label->Layout().CaretRect(position);
  const int axis = multiline ? kVertical : kHorizontal;
  float& scroll = label->editing->scroll[axis];
  // Text that fits is not scrolled, which also undoes an earlier scroll once enough has been
  // erased.
  if (label->Layout().Extent().size[axis] <= box.size[axis]) {
    scroll = 0;
    return;
  }
  // Moves just far enough to bring the caret inside: in a box from 0 to 100, a caret ending at 108
  // changes the scroll by -8, one starting at -5 by 5, and one inside by nothing.
  scroll += std::max(0.0f, box.min[axis] - place.min[axis]) -
            std::max(0.0f, place.Max()[axis] - box.Max()[axis]);
}

}  // namespace brinko
