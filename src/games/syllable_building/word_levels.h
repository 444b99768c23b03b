#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::syllable_building {

/// The words of each level, from 1, as a game's rows give them.
using WordLevels = std::vector<std::vector<std::string_view>>;

/// A round for each word of each level, labelled "level 2 spider", which `fill` completes from the
/// word as the word book cuts it in Spanish.
std::vector<kit::WordRound> RoundPerWord(
    const WordLevels& levels,
    const std::function<void(int level, const SylWord& word, kit::WordRound& round)>& fill);

/// The rows of an activity of one card, "UAC_" and its code, under its "CAC_" card.
CardRows CardOf(std::string_view unique, int questions);

}  // namespace brinko::syllable_building
