#pragma once

#include <optional>
#include <string>

#include "ar/target_records.h"
#include "platform/scene/object.h"

namespace brinko {

class Image;
class UIWindowsAccessActivities;

/// A card of the album of things to scan, named by its target: grey until the account has found it.
class UIAccessExperienceElement final : public Component {
 public:
  Ref<UIWindowsAccessActivities> window;
  Ref<Image> imageTrackable;
  /// Shown on the pages of the workbook in use.
  Ref<Object> lookEnable;
  /// 0 for a page of a workbook.
  int numCube = 0;
  TrackableInfoLocationBook infoBook;

  void ReviewStatusTrackable();
  /// Tells where the target is found.
  void TouchCard();

 private:
  void ShowOtherBook();

  int lastNumBookSelected = 0;
};

/// Builds the album of the product in use when `content` is empty, and brings it up to date.
void BuildExperiencesSection(UIWindowsAccessActivities& window, Object& content);

}  // namespace brinko
