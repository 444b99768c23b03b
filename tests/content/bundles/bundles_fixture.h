/*
 * Gives bundle tests a temporary data folder, a World that can be rebuilt, and an HTTP interceptor
 * that answers from memory. Publish stores an archive on the server side and rewrites the
 * catalogue, while List writes an activity's list; both go through BuildIn into the built-in
 * resources. Load then lets ABManager work for a second, and the interceptor records which keys
 * were asked for.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/ab_manager.h"
#include "content/bundle_object.h"
#include "core/hosts.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_record.h"
#include "tests/support/temp_folder.h"

namespace brinko {

/// An app in Spanish, and a content server that holds whatever a test publishes.
class BundlesFixture : public testing::Test {
 protected:
  static constexpr std::string_view kBundleUrl = "http://127.0.0.1:1/content/v2.63/Linux/";

  // The data folder and lockstep mode are global, so they are in place before the first World is
  // built.
  BundlesFixture() {
    DataFolder::Set(folder.Path());
    Http::SetLockstep(true);
    Restart();
  }

  ~BundlesFixture() override {
    Resources::Use(nullptr);
    Http::SetLockstep(false);
  }

  // Acts like closing and reopening the app: the World is new, but the data folder, the served
  // archives and the built-in files stay.
  void Restart() {
    world.reset();
    world.emplace();
    Hosts::UseServer("http://127.0.0.1:1");
    Language::SetLanguage(LANGUAGE::ES);
    requests.clear();
  }

  void Publish(const std::string& key, const std::vector<ArchiveFile>& files) {
    const std::string& bytes = served[key] = Archive::Write(files);
    // The hash comes from the bytes, so publishing changed content under the same key gives it a
    // new one, and a cached copy can be recognised as out of date.
    items[key] = {key, fmt::format("{:032x}", std::hash<std::string>()(bytes)), Crc32(bytes),
                  std::ssize(bytes), key};
    Json catalogue = Json::Object();
    for (const auto& [name, item] : items)
      catalogue.Edit("items").Add(ToJson(item));
    BuildIn("AssetBundleInfo/Linux/assetBundleInfo.json", catalogue.Dump());
  }

  void List(const std::string& activity, std::vector<AB> entries) {
    BuildIn("_AssetsBundlesIndex/" + activity + ".json",
            ToJson(BundleObject{false, std::move(entries)}).Dump());
  }

  void BuildIn(const std::string& path, const std::string& bytes) {
    // A path published again replaces its earlier entry; otherwise the old catalogue would remain
    // in the bundle beside the new one.
    std::erase_if(builtIn, [&](const ArchiveFile& file) { return file.path == path; });
    builtIn.push_back({path, bytes});
    Resources::Use(Bundle::Of(builtIn));
  }

  /// Whether the set is complete a second later.
  bool Load(std::string_view activity) {
    ABManager::Instance().LoadBundle(activity);
    world->StepSeconds(1);
    return ABManager::Instance().IsDone();
  }

  static std::string TextOf(const Asset<TextAsset>& asset) {
    return asset ? asset->text : "absent";
  }

  TempFolder folder;
  std::map<std::string, std::string> served;
  std::vector<std::string> requests;
  std::optional<World> world;

 private:
  std::map<std::string, AbItem> items;
  std::vector<ArchiveFile> builtIn;
  // The key is recorded before it is looked up, so failed requests count too. Being declared after
  // the members it reads, the interceptor is destroyed before them.
  Http::Interceptor server{[this](const HttpRequest& request) {
    if (!request.url.starts_with(kBundleUrl)) return HttpResponse{400};
    const auto found = served.find(requests.emplace_back(request.url.substr(kBundleUrl.size())));
    return found == served.end() ? HttpResponse{404} : HttpResponse{200, found->second};
  }};
};

}  // namespace brinko
