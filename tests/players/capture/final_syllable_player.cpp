/*
 * Runs the common capture move for the first final syllable slug.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Capture_Final_Syllable_1"}, Capture);

}  // namespace
}  // namespace brinko::capture
