#pragma once

#include <array>

#include "platform/scene/world.h"

namespace brinko {

/// Whose turn it is among the pictures of the loading screens. They are shuffled once in a run.
class LoadingViews final : public Service {
 public:
  static constexpr int kCount = 5;

  LoadingViews();
  static LoadingViews& Instance() { return World::Get<LoadingViews>(); }

  /// The next loading screen repeats the picture of the last.
  bool keepView = false;

  /// The picture for a loading screen that is opening, below `kCount`.
  int Next();

 private:
  std::array<int, kCount> positions{0, 1, 2, 3, 4};
  int position = -1;
};

}  // namespace brinko
