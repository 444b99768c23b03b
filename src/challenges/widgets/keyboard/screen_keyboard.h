#pragma once

#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "theme/place.h"

namespace brinko {

class InputField;

/// The keys of a Spanish keyboard on the screen, for a child who types a word: the letters with
/// ñ, a key that erases the last letter, the accent key, after which a vowel comes with its accent
/// (á) and any other key as it is, and the capital key, after which a letter comes in capitals. A
/// key types into `target`, wherever its focus is.
class ScreenKeyboard final : public Component {
 public:
  /// The key that types a character ("a", "ñ"), the accent key "´", or the eraser "⌫".
  static constexpr std::string_view kAccent = "´";
  static constexpr std::string_view kErase = "⌫";
  /// The next letter comes in capitals.
  static constexpr std::string_view kCapital = "⇧";

  Ref<InputField> target;
  /// The accent waits for the next key.
  bool accentPending = false;
  bool capitalPending = false;

  /// The key object for a key's character, or absent.
  Ref<Object> Key(std::string_view key) const;
  void Press(const std::string& key);
  /// The keys to press one after another to type a text; empty when a character has no key.
  static std::vector<std::string> KeysFor(const Text& text);

 private:
  void ShowAccent(bool pending);
  void ShowCapital(bool pending);
};

/// The keys, row by row, of a keyboard so many design units wide: three rows of ten where they
/// are a fingertip wide, or else the same keys in the same order in rows of fewer.
std::vector<std::vector<Text>> KeyRows(float width);

/// The keyboard at `place`, grown upwards from its bottom edge where its rows need more height.
ScreenKeyboard& AddScreenKeyboard(Object& parent, const theme::Place& place);

}  // namespace brinko
