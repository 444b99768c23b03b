#pragma once

#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace brinko::kit {

/// A word's name as it stands inside a sentence: in lower case, unless it is a proper name.
Text WordText(std::string_view id);

/// The words joined by blanks, with a capital at the start and a full stop at the end.
Text Sentence(const std::vector<Text>& words);

/// One "_" for each character.
Text Gap(const Text& hidden);
/// The text with `gap` in place of each whole word that is `word`, in any case: "la" is not taken
/// out of "blanca".
Text WithGap(const Text& text, const Text& word, const Text& gap);

/// For a text that marks a part, as in "pan (y) queso": with a gap for the part, or with the part.
Text WithMarkedGap(const Text& marked);
Text WithoutMarks(const Text& marked);

}  // namespace brinko::kit
