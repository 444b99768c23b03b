#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace brinko {

// clang-format off
enum class CompanionType {
  Normal, Naturalistic, Linguistic, Kinesthetic, Musical, Visual, Logical, Oldman, Beach, Sleepy,
  Skate, Girl, None,
};
// clang-format on

/// Dresses the companion. Its model carries every costume: the set "Beach" is the nodes
/// "Beach_head" and "Beach_body".
class CompanionAccesoriesSwitcher final : public Component {
 public:
  /// Put on at the start, unless a costume was asked for before. `None` leaves the model as it is.
  CompanionType companionInitialType = CompanionType::Normal;
  /// Starts without any set.
  bool passFirst = false;

  /// By the set's exact name, or an intelligence's. Any other gives the base look.
  void SetCompanionType(std::string_view type);
  /// Takes off everything, and then puts on the base look or not.
  void SetNormal(bool shown);
  void HideAllElements();

  void Start() override;

 private:
  void Show(std::string_view set, bool shown);

  bool dressed = false;
};

}  // namespace brinko
