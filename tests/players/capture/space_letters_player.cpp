#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Space_Letters_Handwritten_1"}, Capture);

}  // namespace
}  // namespace brinko::capture
