#pragma once

#include "backend/rest.h"
#include "core/records/children.h"

namespace brinko {

/// A parent's children. Changes that must survive being offline go through `LogUpload` instead.
class REST_Children final : public REST {
 public:
  static REST_Children& Instance() { return World::Get<REST_Children>(); }

  /// From the last list.
  std::vector<Children> childrenParse;
  /// From the last creation, renaming or coins update.
  Children childParse;

  Async<RestResult> GET_GetChildren_UWR();
  /// `entry` names each request that changes a child (`NewEntryName`): the backend applies a
  /// request of the same name once, however often it comes.
  Async<RestResult> POST_AddChild_UWR(const Children& child, std::string entry = "");
  /// Sends the child's name.
  Async<RestResult> PUT_RefreshDataChild_UWR(const Children& child, std::string entry = "");
  Async<RestResult> DELETE_DeleteChild_UWR(std::string id, std::string entry = "");
  /// Adds the coins, and copies the answer into the account's child. Gives an `UpdateCode`.
  /// `entry` names the request, when it is a queued entry's.
  Async<RestResult> PUT_CoinsChild_UWR(const CoinsChild& won, std::string entry = "");

  /// Gives the parent's child of that local id the id and dates of `childParse`, everywhere.
  void ReviewIDChild(std::string localId);

  /// Makes `childrenParse` the parent's children, with the changes that are still queued applied
  /// to it. Deletes the folders of those that are gone, and saves the account.
  void AdoptChildren();

 private:
  bool DoParse_AddChild(const Json& answer);
};

}  // namespace brinko
