/*
 * Leaves each move of this challenge to the shared Capture function.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"MAT_VIS_Orientation_Before_After_3"}, Capture);

}  // namespace
}  // namespace brinko::capture
