/*
 * Registers the seven syllable games by calling the Register function of each game's namespace in
 * turn; a new game in this group needs its header included here and its own call added to the
 * list.
 */
#include "games/syllables/syllables.h"

#include "games/syllables/blackboard/blackboard_templates.h"
#include "games/syllables/number_syllables/number_syllables.h"
#include "games/syllables/objects_syllables/objects_syllables.h"
#include "games/syllables/positions/positions.h"
#include "games/syllables/recognize_words/recognize_words.h"
#include "games/syllables/same_final/same_final_1.h"
#include "games/syllables/same_final/same_final_2.h"

namespace brinko {

void RegisterSyllableGames() {
  syllable_positions::Register();
  objects_syllables::Register();
  number_syllables::Register();
  same_final_1::Register();
  same_final_2::Register();
  recognize_words::Register();
  blackboard::Register();
}

}  // namespace brinko
