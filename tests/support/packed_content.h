#pragma once

#include <optional>

#include "core/hosts.h"
#include "platform/assets/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "tests/support/temp_folder.h"
#include "tools/server/local_server.h"

namespace brinko {

/// The packed content, served by a local server of its own where the app looks for it, with a
/// world and a data folder, for as long as this lasts. For a test that links the server.
struct PackedContent {
  PackedContent() {
    DataFolder::Set(folder / "app");
    server.emplace(ServerOptions{.dataFolder = folder / "server",
                                 .contentFolder = Resources::ContentFolder() / "server",
                                 .cheapHashing = true});
    world.emplace();
    Hosts::UseServer(server->Url());
  }

  TempFolder folder;
  std::optional<LocalServer> server;
  std::optional<World> world;
};

}  // namespace brinko
