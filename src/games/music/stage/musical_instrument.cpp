/*
 * Filters a list of instruments by family, returning copies, so that changing the result leaves
 * the source list alone.
 */
#include "games/music/stage/musical_instrument.h"

namespace brinko {

std::vector<MusicalInstrument> MusicalInstrument::GetAllByType(
    const std::vector<MusicalInstrument>& instruments, MusicalInstrumentType instrumentType) {
  std::vector<MusicalInstrument> family;
  for (const MusicalInstrument& instrument : instruments) {
    if (instrument.instrumentType == instrumentType) family.push_back(instrument);
  }
  return family;
}

}  // namespace brinko
