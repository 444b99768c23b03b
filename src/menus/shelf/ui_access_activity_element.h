#pragma once

#include "core/records/activity_info.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace brinko {

class Label;

/// The card that opens an activity. It gets its look when it is first active, so that a long list
/// pays only for the cards that are seen.
class UIAccessActivityElement final : public Component {
 public:
  explicit UIAccessActivityElement(ActivityInfo info) : info(std::move(info)) {}

  const ActivityInfo info;
  /// The card's name under its picture, once it has its look; absent before.
  Ref<Label> title;

  void SetCompanionIntelligence() const;
  void PlayAccess() const;

  void Wake() override;
};

}  // namespace brinko
