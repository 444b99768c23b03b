/*
 * Gives the slug for Qui words the common capture move.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Found_Words_Qui_1"}, Capture);

}  // namespace
}  // namespace brinko::capture
