#pragma once

#include <string>
#include <utility>

#include "platform/base/text.h"
#include "platform/scene/object.h"

/// The toy letters in which words are spelt out.
namespace brinko::Letters3D {

inline constexpr char kPopUpLetter[] = "Animations/popup_letter";
inline constexpr char kPopUpCharacter[] = "Animations/popup_character";
/// The built-in models of the letters, for an activity whose boards spell words in them to name.
inline constexpr char kModels[] = "Prefabs/Letters Numbers/letter_";
/// The gap between two letters, and the width that one is taken to have before it exists.
inline constexpr float SPACE_LETTER = 0.25f;
inline constexpr float SIZE_LETTER = 0.62f;

void RegisterAnimations();

/// What follows "letter_" in the name of a character's template: "nn" for ñ.
std::string CodeOf(const Text& character);
/// A new root, named after its code and facing the reader. Absent, and logged as missing, for a
/// character that has no model.
Ref<Object> Make(const Text& character);
float WidthOf(const Text& word);
/// Two words go on a line each; more fill the first line until it has ten characters.
std::pair<Text, Text> SplitInTwoLines(const Text& text);

}  // namespace brinko::Letters3D
