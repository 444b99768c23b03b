#pragma once

#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace brinko {

/// What a field lets be typed, and how it shows it.
enum class ContentType {
  Standard,
  Integer,
  Decimal,
  Alphanumeric,
  /// Letters, with each word capitalised.
  Name,
  Email,
  Password,
  /// A password of digits.
  Pin,
};

/// A box to type in. It has the focus while it is the selected control. Lengths and positions
/// count characters.
class InputField final : public Selectable {
 public:
  /// Gives the object a field with two new labels, "Placeholder" and "Text", that fill its
  /// rectangle less a margin at each side. The background is the caller's.
  static InputField& AddTo(Object& object, float margin = 6);

  /// Shows the text. The field takes over its `text`, `richText` and `wrap`.
  Ref<Label> label;
  /// Shown while the text is empty; may be absent.
  Ref<Label> placeholder;
  ContentType contentType = ContentType::Standard;
  /// 0 is none.
  int characterLimit = 0;
  /// Enter then starts a new line, and nothing submits.
  bool multiline = false;
  bool readOnly = false;

  /// Whenever the text becomes different, by typing or from code; a listener may set it again.
  Event<Text> onValueChanged;
  /// On Enter, before `onEndEdit`.
  Event<Text> onSubmit;
  /// Whenever it loses the focus, except by being disabled or destroyed.
  Event<Text> onEndEdit;

  const Text& GetText() const { return text; }
  /// The limit applies; the content type does not.
  void SetText(Text value);
  void SetTextSilently(Text value);

  /// Puts the caret at the end. Does nothing unless it is interactable.
  void Focus();
  void Unfocus();
  bool IsFocused() const { return *focused; }
  int Caret() const { return caret; }
  void SetCaret(int position);

  void OnPointerDown(const PointerEvent& event) override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void OnSelect() override;
  void OnDeselect() override;

  void Type(const Text& typed);
  void Press(Key key);
  void Erase(int position);
  void Change(Text value, int newCaret);
  Text Limited(Text value) const;
  void Show();
  void ScrollTo(int position);

  Text text;
  int caret = 0;
  /// The caret stays lit for a moment after it moves.
  double caretMovedAt = 0;
  Uncopied<bool> focused;
};

}  // namespace brinko
