#pragma once

#include "content/experience.h"
#include "platform/scene/signal.h"

namespace brinko {

/// A game that stands on a workbook's page and loads its own bundles. Whoever places it shows the
/// loading sign for it, and passes on a tap on the error sign.
class PageGame : public Experience {
 public:
  enum class Loading { Begun, Done, Failed };

  /// First emitted as the game starts, so there is time to connect after making it.
  Signal<Loading> loadingChanged;

  virtual void RetryStart() = 0;
};

}  // namespace brinko
