#pragma once

#include <vector>

#include "hubs/menu/hub_info_menu.h"
#include "platform/scene/object.h"

namespace brinko {

class AnimateScalePopUp;
class HubsCreator;
class Image;
class Label;

/// Another home for the main scene: one large hub at a time, each leading to a section of the app.
class HubsController final : public Component {
 public:
  /// A build that wants this home sets it before the main scene loads.
  static inline bool hubMode = false;

  /// Fills `page`, and stays hidden until it is enabled.
  static HubsController& AddTo(Object& page);

  std::vector<HubInfoMenu> hubsInfo;
  int index = 0;
  /// False from a touch on the enter button until the section is entered.
  bool canTouch = true;

  HUB_TYPE_UI CurrentHubType() const { return At(hubsInfo, index).hubType; }
  /// Shows the browser in place of the camera's view and its corner buttons, or the reverse.
  void EnabledHubUI(bool shown);
  void TouchLeftButton() { Turn(-1); }
  void TouchRightButton() { Turn(1); }
  void TouchEnterIn();

  void Start() override;

 private:
  void Turn(int step);
  void ShowHub();
  void TouchEnterOut();

  Ref<HubsCreator> hubsCreator;
  Ref<Image> background;
  Ref<Image> circle;
  Ref<Label> textNameHub;
  Ref<AnimateScalePopUp> animateScale;
};

}  // namespace brinko
