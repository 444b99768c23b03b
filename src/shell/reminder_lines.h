#pragma once

#include <string>
#include <vector>

#include "platform/base/asset.h"

namespace brinko {

class AudioClip;

/// The lines of an idle reminder: general ones, and those about what the child was doing. Both
/// lists are shuffled when it is made.
class ReminderLines final {
 public:
  enum class Topic { Challenge, Tracking };

  explicit ReminderLines(Topic topic);

  /// From the two lists in turn, beginning with a general one.
  Asset<AudioClip> Next();
  Asset<AudioClip> NextGeneral();
  /// A line of the topic by name. A general one is then due.
  Asset<AudioClip> Named(const std::string& name);

 private:
  struct List {
    std::vector<std::string> names;
    int next = 0;

    const std::string& Take();
  };

  std::string folder;
  List general;
  List topical;
  bool generalDue = true;
};

}  // namespace brinko
