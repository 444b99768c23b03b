#pragma once

#include "backend/rest.h"
#include "core/records/user.h"

namespace brinko {

/// Changes to the signed-in account.
class REST_User final : public REST {
 public:
  static REST_User& Instance() { return World::Get<REST_User>(); }

  /// The last catalogue of printable resources that was downloaded; null before the first.
  Json dataResources;

  /// These two copy the answer into the account without saving it, and give an `UpdateCode`.
  Async<RestResult> PUT_Parent_UWR(const Parent& parent);
  Async<RestResult> PUT_ParentExperiences_UWR(const std::vector<std::string>& ids);

  /// Gives a parent who has no second language one that suits the first, and saves it.
  Async<RestResult> SetSecondaryLanguageParent();

  /// Registers the device for push messages; an empty token drops the registration.
  Async<RestResult> SendServerToken(std::string_view pushToken);

  /// Downloads the catalogue into `dataResources` and its file. Gives an `UpdateCode`.
  Async<RestResult> GetJsonFileResource();
};

}  // namespace brinko
