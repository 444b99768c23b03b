#include "challenges/widgets/keyboard/screen_keyboard.h"

#include <array>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr std::array<std::string_view, 3> kRows = {"qwertyuiop", "asdfghjklñ", "⇧´zxcvbnm⌫"};
constexpr std::string_view kPlain = "aeiouAEIOU";
constexpr std::string_view kAccented = "áéíóúÁÉÍÓÚ";
constexpr float kGap = 2;

/// The vowel with its accent, or the key as it is.
Text WithAccent(const Text& key) {
  const int at = Text(kPlain).IndexOf(key);
  return at < 0 ? key : Text(kAccented)[at];
}

}  // namespace

Ref<Object> ScreenKeyboard::Key(std::string_view key) const {
  return object->FindDeep(fmt::format("Key {}", key));
}

void ScreenKeyboard::Press(const std::string& key) {
  if (!target) return;
  const Text text = target->GetText();
  if (key == kErase) {
    ShowAccent(false);
    ShowCapital(false);
    if (!text.IsEmpty()) target->SetText(text.Substring(0, text.Length() - 1));
    return;
  }
  if (key == kAccent) {
    ShowAccent(!accentPending);
    return;
  }
  if (key == kCapital) {
    ShowCapital(!capitalPending);
    return;
  }
  Text typed = accentPending ? WithAccent(Text(key)) : Text(key);
  if (capitalPending) typed = typed.ToUpper();
  ShowAccent(false);
  ShowCapital(false);
  target->SetText(text + typed);
}

void ScreenKeyboard::ShowAccent(bool pending) {
  accentPending = pending;
  if (const Ref<Object> key = Key(kAccent)) {
    key->Get<Image>()->color = pending ? theme::kOrange : theme::kBlue;
  }
}

void ScreenKeyboard::ShowCapital(bool pending) {
  capitalPending = pending;
  if (const Ref<Object> key = Key(kCapital)) {
    key->Get<Image>()->color = pending ? theme::kOrange : theme::kBlue;
  }
}

std::vector<std::string> ScreenKeyboard::KeysFor(const Text& text) {
  std::vector<std::string> keys;
  for (const Text& typed : text.Characters()) {
    const Text character = typed.ToLower();
    if (character != typed) keys.emplace_back(kCapital);
    const int accented = Text(kAccented).IndexOf(character);
    if (accented >= 0) {
      keys.emplace_back(kAccent);
      keys.push_back(Text(kPlain)[accented].Utf8());
      continue;
    }
    const bool onAKey = std::ranges::any_of(
        kRows, [&](std::string_view row) { return Text(row).Contains(character); });
    if (!onAKey || character == Text(kAccent) || character == Text(kErase) ||
        character == Text(kCapital)) {
      return {};
    }
    keys.push_back(character.Utf8());
  }
  return keys;
}

ScreenKeyboard& AddScreenKeyboard(Object& parent, const theme::Place& place) {
  Image& panel = theme::AddPanel(parent, "Keyboard", place, {.color = theme::kMist, .radius = 8});
  ScreenKeyboard& keyboard = panel.object->Add<ScreenKeyboard>();
  const float rowShare = 1.0f / kRows.size();
  for (int r = 0; r < Count(kRows); ++r) {
    const std::vector<Text> keys = Text(kRows[r]).Characters();
    const float keyShare = 1.0f / 10;
    // Rows of nine keys are centred under those of ten.
    const float start = (10 - Count(keys)) * keyShare / 2;
    for (int k = 0; k < Count(keys); ++k) {
      const std::string key = keys[k].Utf8();
      const theme::Place at{.x = start + (k + 0.5f) * keyShare,
                            .y = 1 - (r + 0.5f) * rowShare,
                            .w = -kGap,
                            .h = -kGap,
                            .spanX = keyShare,
                            .spanY = rowShare};
      const std::string name = fmt::format("Key {}", key);
      const bool capital = key == ScreenKeyboard::kCapital;
      const bool marks = capital || key == ScreenKeyboard::kAccent;
      // The capital key shows what it does, a small letter that grows.
      Button& button = key == ScreenKeyboard::kErase
                           ? theme::AddIconButton(*panel.object, name, "back", at, theme::kRed)
                           : theme::AddButton(*panel.object, name, capital ? Text("Aa") : keys[k],
                                              at, marks ? theme::kBlue : kWhite)
                                 .button;
      button.onClick.Bind(keyboard, &ScreenKeyboard::Press, key);
    }
  }
  return keyboard;
}

}  // namespace brinko
