/*
 * Deals out the loading pictures in a shuffled order, which starts over after the last.
 */
#include "shell/loading_views.h"

#include <utility>

#include "platform/base/random.h"

namespace brinko {

LoadingViews::LoadingViews() {
  Random::Shuffle(positions);
}

int LoadingViews::Next() {
  // `keepView` holds for one call. Before the first picture there is none to repeat, so -1 moves
  // on to 0 regardless.
  if (!std::exchange(keepView, false) || position < 0) position = (position + 1) % kCount;
  return positions[position];
}

}  // namespace brinko
