#pragma once

// What a game calls of the activity that is open: its bases, the turn game and the base of games
// beneath it (base_game.h); what it records; the success rates of its cards; and its entry. The
// framework's workings stay behind these, so that they can change without rebuilding the games: a
// game includes this and the builders of its scene, and never a header of challenges/framework.
// What only some games use is beside it in the kit, each apart, so that a change to one rebuilds
// only those: the banner (banner.h), the level bar and the star track (level_bar.h), the open
// activity with the exit button's views (session.h) and the voices that praise (praise.h).

#include <string_view>

#include "challenges/framework/activities.h"
#include "challenges/kit/record.h"
#include "challenges/kit/turn_game.h"

namespace brinko::kit {

// The answers are recorded through record.h, on unique cards.

/// Success rates in percent, 0 when unknown: the mean of a card's questions, and one question's.
float CardPercentage(std::string_view card);
float QuestionPercentage(std::string_view card, std::string_view question);
/// From 0 to 3 stars.
int StarsFor(float percentage);
/// The next answer recorded on a unique card is kept, but its question does not count towards the
/// card's mean.
void DiscountNextRecord();

}  // namespace brinko::kit
