/*
 * Describes a game that joins pictures to written syllables, on boards of two, three and four
 * pairs.
 */
#include "challenges/kit/game.h"
#include "games/relation/table_game.h"

namespace brinko::relation {
namespace {

void Register() {
  using enum Region;
  using theme::Backdrop;
  // Static because RegisterTable keeps its address. A board uses each syllable once, so the
  // largest, of four pairs, needs at least four of these five rows.
  static const TableRules kRules = {
      {"LIN_VIS_Identify_Syllable_Word_1", "RISW1", {2, 3, 4}, Backdrop::Classroom},
      Partner::Syllable,
      {{"ma", {"map", "puppet", "butterfly", "hand"}},
       {"me", {"melon", "table", "jellyfish"}},
       {"mi", {"microscope", "microphone", "mime", "bus"}},
       {"mo", {"backpack", "coin", "motorcycle"}},
       {"mu", {"doll", "music"}}},
      {{"puppet", "puppet_marioneta"}, {"bus", "bus_cl"}}};
  RegisterTable(kRules);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::relation
