#pragma once

#include <optional>
#include <string_view>

#include "core/records/access_info.h"

namespace brinko {

/// What a hub holds, and what is said as it appears.
struct HubList {
  enum class Voice { None, Intelligence, Dimension };

  std::vector<ActivityInfo> activities;
  Voice voice = Voice::None;
  DIMENTION_TQ dimention = DIMENTION_TQ::SSI;
};

/// Looks hubs up in the catalogue, for the product in use. The catalogue is never changed.
namespace HubLists {

/// A workbook's hub that no list has offers the activity whose slug is its type, or else is
/// blocked.
HubList Choose(std::string_view hubType, INTELLIGENCE intelligence);
/// One button, with the app's logo, that does nothing.
ActivitiesTQInfo GetInfoBlockedHub();
/// Among the cubes' hubs while those are displayed, and otherwise among the workbooks'.
std::optional<ActivityInfo> GetActivityInfoButton(std::string_view slug);

}  // namespace HubLists
}  // namespace brinko
