#pragma once

#include <source_location>
#include <string_view>

#include "challenges/cards/card_rows.h"

namespace brinko::kit {

/// A game's answers, on the open activity's cards. Call one for every answer; `kNoCard` counts the
/// answer and records it on none.
void Record(std::string_view question, bool correct, UniqueCard card);
/// For a success that answers no question, such as a coin picked up.
void RecordSuccess(std::string_view question, UniqueCard card);
/// For a question begun that is answered later, such as a word whose first letter is found: an
/// attempt on the card, and neither a right nor a wrong answer.
void RecordAttempt(std::string_view question, UniqueCard card);

/// The open activity's card of an id that the game makes from its data, such as a letter's. Throws,
/// naming the game's line, when its entry registers no such card; an empty id is no card.
UniqueCard CardNamed(std::string_view id,
                     std::source_location where = std::source_location::current());

}  // namespace brinko::kit
