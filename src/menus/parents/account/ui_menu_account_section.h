#pragma once

#include <map>

#include "core/modes.h"
#include "platform/scene/component.h"

namespace brinko {

class Label;
class UIMenuWindows;

/// Who is signed in, the product for the camera, the settings, and where to learn more.
class UIMenuAccountSection final : public Component {
 public:
  void BuildSection(UIMenuWindows& menu);

 private:
  void AddModes(Object& list);
  void AddSettings(Object& list);
  void AddMoreInfo(Object& list, UIMenuWindows& menu);
  void TouchMode(APPTYPE type);
  void ReviewCurrentModeAR();
  void RefreshButtonSynchronization();

  /// The filled point of each mode.
  std::map<APPTYPE, Ref<Object>> points;
  Ref<Label> textSynchronization;
};

}  // namespace brinko
