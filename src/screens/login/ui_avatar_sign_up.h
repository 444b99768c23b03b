#pragma once

#include <vector>

#include "core/palette.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::login {

/// The new child's avatar. A touch opens a bar of colours to choose from.
class UIAvatarSignUp final : public Component {
 public:
  static UIAvatarSignUp& AddTo(Object& panel, const theme::Place& place);

  const BrinkoColor& ChosenColor() const { return brinkoColorAvatar; }

 private:
  void TouchColorSelector(int index);

  BrinkoColor brinkoColorAvatar = Palette::green;
  Ref<Image> avatarColor;
  Ref<Object> barColors;
  std::vector<Ref<Object>> checkmarks;
};

}  // namespace brinko::login
