/*
 * Plays the first pattern elements slug with the capture move.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"MAT_VIS_Create_Patterns_Elements_1"}, Capture);

}  // namespace
}  // namespace brinko::capture
