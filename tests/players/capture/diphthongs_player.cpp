/*
 * Ties the capture move to the slug for diphthong words.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Recognize_Diphthong_Words"}, Capture);

}  // namespace
}  // namespace brinko::capture
