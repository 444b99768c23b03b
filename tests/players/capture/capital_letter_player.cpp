/*
 * Leaves its moves to Capture, which shoots or marks words.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Identify_Words_Start_Capital_Letter_1"}, Capture);

}  // namespace
}  // namespace brinko::capture
