#pragma once

#include <optional>
#include <vector>

#include "platform/ui/label.h"
#include "screens/downloads/asset_bundle_checker.h"

namespace brinko {

/// A developer's list of every record of the bundle index, in the language of the app. Each is
/// tested at the start, and can be downloaded by itself.
class ABDownloader final : public Component {
 public:
  Ref<Object> container;

  void Start() override;

 private:
  struct AssetBundleItemChecker {
    /// Absent when the record names a key that the catalogue lacks.
    std::optional<AssetBundleChecker::Bundles> bundles;
    Ref<Object> spinner;
    Ref<Object> checkmark;
    Ref<Object> downloadButton;
    Ref<Label> progressText;
    bool markedToDownload = false;

    void Check();
    void OnDownloadClick();
  };

  void AddRow(const std::string& name, const BundleObject& record);
  Task Work();

  std::vector<AssetBundleItemChecker> items;
};

}  // namespace brinko
