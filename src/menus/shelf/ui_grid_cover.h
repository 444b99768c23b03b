#pragma once

#include "menus/shelf/shelf_items.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace brinko {

/// A product's card on the shelf, named by the product's key in capitals.
class UIGridCover final : public Component {
 public:
  static UIGridCover& AddTo(Object& parent, const ItemShelfInfo& info);

  ItemShelfInfo info;
  Ref<Button> button;
  Ref<Object> loader;
  /// The symbol to scan on an art product; absent on the others.
  Ref<Image> marker;

  void SetSelected(bool selected);
  bool IsSelected() const { return checkmark->IsActiveSelf(); }
  void Bounce();

 private:
  Ref<Object> checkmark;
  Ref<Image> border;
};

}  // namespace brinko
