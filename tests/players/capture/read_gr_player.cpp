/*
 * Has the capture move answer for the Read Gr slug.
 */
#include "tests/players/capture/capture_move.h"

namespace brinko::capture {
namespace {

const drive::Player kPlayer({"LIN_VIS_Consonantal_Groups_Read_Gr"}, Capture);

}  // namespace
}  // namespace brinko::capture
