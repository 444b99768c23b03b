/*
 * Picks colours for avatars by name, and for cube faces by number or letter through an index into
 * cubeColors.
 */
#include "core/palette.h"

#include "core/records/find_by.h"

namespace brinko::Palette {

std::optional<BrinkoColor> GetBrinkoColorAvatar(std::string_view name) {
  const BrinkoColor* found = FindBy(colorListAvatars, &BrinkoColor::name, name);
  return found ? std::optional(*found) : std::nullopt;
}

bool IsNumberInCube(int number) {
  return number >= 0 && number <= 99;
}

int GetColorNumber(int number) {
  constexpr std::array kDigits = {0, 1, 2, 0, 1, 0, 1, 2, 0, 1};
  if (!IsNumberInCube(number)) return 0;
  // From 10 on the three colours take turns: 10 gives 0, 11 gives 1, 12 gives 2 and 13 gives 0
  // again. Single digits follow their own list.
  return number < 10 ? kDigits[number] : (number - 10) % 3;
}

Color GetNumberColorInCube(int number) {
  return cubeColors[GetColorNumber(number)];
}

Color GetLetterColorInCube(const Text& letter) {
  const auto isAmong = [&](const Text& letters) {
    // The length test keeps out longer text, such as "EG", which also occurs within the first
    // list.
    return letter.Length() == 1 && letters.Contains(letter);
  };
  return cubeColors[isAmong("BEGJLOQTVY") ? 1 : isAmong("CHMRWZ") ? 2 : 0];
}

}  // namespace brinko::Palette
