#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace brinko {

/// How one character of the reading-and-writing workbooks moves and talks.
struct BookCharacter {
  /// A state of its model, and the clips "<name>_<category>_1" and on that entering it says.
  struct State {
    std::string_view name;
    std::string_view category;
    int clips = 4;
    /// A state that says nothing when it comes straight after this one.
    std::string_view silences;
  };
  /// A value of the parameter "id", and the state that may then speak again.
  struct Gesture {
    int id;
    std::string_view arms;
  };

  std::string_view slug;
  std::string_view name;
  std::string_view layer;
  std::vector<State> states;
  Gesture hello;
  Gesture second;
  /// What it says in the pronouns scene.
  std::string_view pronounsCategory = "hello";
  bool opensPronouns = false;
};

std::span<const BookCharacter> BookCharacters();
/// One of `BookCharacters`, by its slug; it must be there.
const BookCharacter& BookCharacterOf(std::string_view slug);

}  // namespace brinko
