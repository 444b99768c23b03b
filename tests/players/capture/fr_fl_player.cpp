/*
 * Lets the capture move play the Fr and Fl slug.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Consonantal_Groups_Find_Fr_Fl"}, Capture);

}  // namespace
}  // namespace brinko::capture
