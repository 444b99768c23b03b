#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

// A child finds the letter asked for on the screen or by the arrow, in every level.
const drive::Player kPlayer({"LIN_VIS_Space_Letters_Handwritten_1"},
                            [](drive::Play& play) { CaptureBy(play, Sight::Only); });

}  // namespace
}  // namespace brinko::capture
