/*
 * Lays out an on-screen keyboard, types with it, and works out which keys spell a text.
 * AddScreenKeyboard takes its rows from KeyRows and binds each button to Press with that key's own
 * character. Press edits the end of the target's text, and keeps two one-shot flags, accent and
 * capital, which the next character or the eraser clears. The object names "Key " plus the
 * character link the two halves: Key finds a button by that name to colour it while its flag is
 * pending.
 */
#include "challenges/widgets/keyboard/screen_keyboard.h"

#include <algorithm>
#include <array>

#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr std::array<std::string_view, 3> kRows = {"qwertyuiop", "asdfghjklñ", "⇧´zxcvbnm⌫"};
// Matches kAccented position by position, since an index found in one is used in the other.
constexpr std::string_view kPlain = "aeiouAEIOU";
constexpr std::string_view kAccented = "áéíóúÁÉÍÓÚ";
constexpr float kGap = 2;
/// A key is at least as wide and as tall as a child's fingertip.
constexpr float kFinger = 24;

/// The vowel with its accent, or the key as it is.
Text WithAccent(const Text& key) {
  // "e" is at 1 and gives "é"; "b" is not found and stays as it is.
  const int at = Text(kPlain).IndexOf(key);
  return at < 0 ? key : Text(kAccented)[at];
}

}  // namespace

Ref<Object> ScreenKeyboard::Key(std::string_view key) const {
  return object->FindDeep(fmt::format("Key {}", key));
}

void ScreenKeyboard::Press(const std::string& key) {
  // The target is read at each press, so it may be set after the keyboard is built.
  if (!target) return;
  const Text text = target->GetText();
  if (key == kErase) {
    // The eraser also cancels a pending accent or capital, even when there is no text left to
    // shorten.
    ShowAccent(false);
    ShowCapital(false);
    if (!text.IsEmpty()) target->SetText(text.Substring(0, text.Length() - 1));
    return;
  }
  if (key == kAccent) {
    // A second press takes the accent back. The capital flag is left alone, so both can be pending
    // for one letter.
    ShowAccent(!accentPending);
    return;
  }
  if (key == kCapital) {
    ShowCapital(!capitalPending);
    return;
  }
  Text typed = accentPending ? WithAccent(Text(key)) : Text(key);
  if (capitalPending) typed = typed.ToUpper();
  // Any character uses up both flags, even one that has no accented form.
  ShowAccent(false);
  ShowCapital(false);
  target->SetText(text + typed);
}

void ScreenKeyboard::ShowAccent(bool pending) {
  accentPending = pending;
  // The flag is set even when the key's object is absent; only the colour is skipped then.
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

// Mirrors Press: "Él" gives the capital key, the accent key, "e" and "l".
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
    // The marks and the eraser are in kRows but type nothing of themselves. One character without
    // a key, such as a space, discards the keys gathered so far, so that no caller types half a
    // text.
    if (!onAKey || character == Text(kAccent) || character == Text(kErase) ||
        character == Text(kCapital)) {
      return {};
    }
    keys.push_back(character.Utf8());
  }
  return keys;
}

std::vector<std::vector<Text>> KeyRows(float width) {
  // A row of n keys needs 26n + 2 units: 262 fit ten, and 200 fit seven. The lower limit of one
  // keeps a tiny width from giving empty rows.
  const int most = std::clamp(static_cast<int>((width - kGap) / (kFinger + kGap)), 1, 10);
  std::vector<std::vector<Text>> rows;
  if (most == 10) {
    for (std::string_view row : kRows)
      rows.push_back(Text(row).Characters());
    return rows;
  }
  // Too narrow for ten: the letters in the same order in more rows, and the marks and the eraser
  // after them.
  std::vector<Text> keys;
  for (std::string_view row : kRows) {
    for (const Text& key : Text(row).Characters()) {
      if (Text(ScreenKeyboard::kCapital) != key && Text(ScreenKeyboard::kAccent) != key &&
          Text(ScreenKeyboard::kErase) != key) {
        keys.push_back(key);
      }
    }
  }
  for (std::string_view mark :
       {ScreenKeyboard::kCapital, ScreenKeyboard::kAccent, ScreenKeyboard::kErase}) {
    keys.emplace_back(mark);
  }
  // Fills each row before opening the next, so only the last can be short: 30 keys in sevens make
  // four full rows and one of two.
  for (const Text& key : keys) {
    if (rows.empty() || Count(rows.back()) == most) rows.emplace_back();
    rows.back().push_back(key);
  }
  return rows;
}

ScreenKeyboard& AddScreenKeyboard(Object& parent, const theme::Place& place) {
  Image& panel = theme::AddPanel(parent, "Keyboard", place, {.color = theme::kMist, .radius = 8});
  ScreenKeyboard& keyboard = panel.object->Add<ScreenKeyboard>();
  // The panel must exist by now, because its laid-out width decides the rows.
  const std::vector<std::vector<Text>> rows =
      KeyRows(panel.object->Rect().Width() / theme::Units(1));
  // As tall as its rows need, its bottom edge where it was placed.
  const float height = std::max(place.h, Count(rows) * (kFinger + kGap) + kGap);
  theme::Place grown = place;
  // A place is positioned by its centre, so half the extra height goes into the offset. Growing
  // from 80 to 132 moves it up by 26, and the bottom edge stays put.
  grown.dy += (height - place.h) / 2;
  grown.h = height;
  theme::PlaceAt(*panel.object, grown);
  const int widest = Count(rows.front());
  const float rowShare = 1.0f / Count(rows);
  for (int r = 0; r < Count(rows); ++r) {
    const std::vector<Text>& keys = rows[r];
    const float keyShare = 1.0f / widest;
    // Shorter rows are centred under the full ones.
    const float start = (widest - Count(keys)) * keyShare / 2;
    for (int k = 0; k < Count(keys); ++k) {
      const std::string key = keys[k].Utf8();
      // Shares of the panel count from the bottom, hence the 1 minus: the first of three rows is
      // centred at 0.83. The negative size trims the gap off each cell.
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
