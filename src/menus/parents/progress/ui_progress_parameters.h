#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

class Label;

enum class TYPE_PROGRESS_PARAM {
  TOTAL_TIME,
  BOOK_MORE_USED,
  BOOK_LESS_USED,
  TOTAL_HOURS_PRATICED,
  ACTIVITIES_COMPLETED,
};

/// A card with one figure about the playing child.
class UIProgressParameters final : public Component {
 public:
  static UIProgressParameters& AddTo(Object& list, TYPE_PROGRESS_PARAM type);
  /// As in "45s", "1.5m" or "2h".
  static std::string ProcessTime(float seconds);

  void RefreshValues();

 private:
  TYPE_PROGRESS_PARAM type = TYPE_PROGRESS_PARAM::TOTAL_TIME;
  Ref<Label> parametTitle;
  Ref<Label> subTitle;
};

}  // namespace brinko
