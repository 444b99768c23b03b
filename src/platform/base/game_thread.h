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
};

/// Counts one, when the calling thread runs the frames, with the name of what it was paid for.
void Count(Cost cost, std::string_view what);

struct Costs {
  int decodes = 0;
  int firstUploads = 0;
  int programBuilds = 0;
};
/// All counted since the process started.
Costs Total();
/// What was counted since the last call, by name, as "decoded Picture" or "built program"; the
/// first few only.
std::vector<std::string> TakeNames();

}  // namespace brinko::GameThread
