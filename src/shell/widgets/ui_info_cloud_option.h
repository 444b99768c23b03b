#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

/// The question and the achievement card on which an answer button is recorded.
class UIInfoCloudOption final : public Component {
 public:
  std::string id;
  std::string card;
};

}  // namespace brinko
