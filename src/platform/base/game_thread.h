#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko::GameThread {

/// Makes the calling thread the one that runs the frames. The world does it when it is made.
void Mark();
/// Whether the calling thread runs the frames; true before any has been marked.
bool IsIt();

/// What the game thread paid for in a frame that should have been paid for ahead of it.
enum class Cost {
  /// A picture, a model or a sound made or waited for on the game thread.
  Decode,
  /// A picture or a mesh sent to the GPU for the first time.
  FirstUpload,
  /// A GL program built.
  ProgramBuild,
  /// A spoken line begun: its voice is made on the speech thread and joins the mix late.
  Voice,
};

/// Counts one, when the calling thread runs the frames, with the name of what it was paid for.
void Count(Cost cost, std::string_view what);

struct Costs {
  int decodes = 0;
  int firstUploads = 0;
  int programBuilds = 0;
  int voices = 0;
};
/// All counted since the process started.
Costs Total();

/// While one lasts, what the game thread pays for is paid ahead of the frame that needs it, for a
/// board that is still hidden: it is not counted.
class PayingAhead final {
 public:
  PayingAhead();
  ~PayingAhead();
  PayingAhead(const PayingAhead&) = delete;
  PayingAhead& operator=(const PayingAhead&) = delete;
};
/// What was counted since the last call, by name, as "decoded Picture", "built program" or "began
/// voice x"; the first few only.
std::vector<std::string> TakeNames();

}  // namespace brinko::GameThread
