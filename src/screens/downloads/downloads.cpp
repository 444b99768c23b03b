/*
 * Registers the download screen's template together with the function that builds it, and then the
 * scenes of the bundle tools.
 */
#include "screens/downloads/downloads.h"

#include "platform/scene/object_template.h"
#include "screens/downloads/asset_bundle_downloader_user.h"
#include "screens/downloads/bundle_tools.h"
#include "shell/main_scene_link.h"

namespace brinko {

void RegisterDownloads() {
  Templates::Register(MainTemplates::kContentActivities, AssetBundleDownloaderUser::BuildInto);
  RegisterBundleTools();
}

}  // namespace brinko
