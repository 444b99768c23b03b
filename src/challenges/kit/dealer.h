#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace brinko::kit {

/// Deals copies of an inactive template into its object, whose layout places them.
class Dealer final : public Component {
 public:
  /// A child of this object.
  Ref<Object> model;

  /// An active copy under that name. Switches the layout on again.
  Object& Deal(std::string name);
  /// The same, set up by `setUp` while still inactive, so that it wakes as it is to be shown.
  Object& Deal(std::string name, const std::function<void(Object&)>& setUp);
  /// Places what has been dealt, and switches the layout off so that it can be moved.
  void Freeze();
  void Clear();

  /// What is still there, in the order dealt.
  std::vector<Ref<Object>> Dealt() const;
  /// The first of that name, or absent.
  Ref<Object> Find(std::string_view name) const;

 private:
  std::vector<Ref<Object>> dealt;
};

/// Makes the parent of `model`, which has a layout, its dealer, and deactivates the model.
Dealer& AddDealer(Object& model);

}  // namespace brinko::kit
