#pragma once

#include <gmock/gmock.h>

#include "backend/backend.h"
#include "backend/rest_children.h"
#include "backend/sync_chain.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/log_queue.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"
#include "tools/accounts/sample_accounts.h"

namespace brinko {

/// The app's lower layers, with a data folder of their own, talking to a real local server.
class BackendTest : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  BackendTest() {
    DataFolder::Set(folder / "app");
    Hosts::UseServer(server.Url());
    Http::SetLockstep(true);
    Http::SetOnline(true);
    Restart();
  }

  /// Forgets all that is not in the files or the credential store.
  void Restart() {
    world.reset();
    world.emplace();
    StartBackend();
    DataController::LoadData();
    SyncChain::Instance().ended.Connect([this](SyncOrigin, SyncEnd how) { end = how; });
    SyncChain::Instance().progress.Connect([this](float share) { bar += share; });
    DataController::Instance().loginNeeded.Connect([this] { ++loginsNeeded; });
  }

  /// Runs a whole chain and gives the requests that it sent.
  Lines Sync(SyncOrigin from = SyncOrigin::FROM_OPEN_APP) {
    requests.clear();
    bar = 0;
    SyncChain& chain = SyncChain::Instance();
    Finish(LogQueue::HaveLogs() ? chain.ProcessLogs(from) : chain.ProcessRequest(from));
    return requests;
  }

  void Finish(const TaskHandle& task) {
    while (task.IsRunning())
      world->Step();
  }

  /// Has every request whose line contains `part` answered in the server's place.
  void Answer(const std::string& part, const HttpResponse& response) {
    fault = [=, this](HttpRequest&) {
      return requests.back().find(part) == std::string::npos ? std::nullopt
                                                             : std::optional(response);
    };
  }

  static std::vector<Children>& Family() { return DataController::Instance().parent.childrens; }
  static std::string PlayingId() { return ChildrensController::ChildPlaying().id; }

  static std::vector<Children> ChildrenOnServer() {
    EXPECT_TRUE(Await(REST_Children::Instance().GET_GetChildren_UWR()).Ok());
    return REST_Children::Instance().childrenParse;
  }

  /// An attempt with one right answer in `answers`.
  static BrinkoLog_CHALLENGE_PLAYED QueueAttempt(const std::string& childId,
                                                 const std::string& slug, int answers = 2) {
    auto attempt = BrinkoLog_CHALLENGE_PLAYED::Begin(childId, slug);
    attempt.challenge_attempt.options_data = {{"UAC_A", {{"question", answers, 1}}}};
    LogQueue::Add(attempt);
    return attempt;
  }

  static void AddChildOffline(const std::string& id, const std::string& name) {
    Family().push_back({.id = id, .name = name, .age = 4, .color = "blue"});
    DataController::SaveUserData();
    LogQueue::Add(BrinkoLog_CHILD{"add", Family().back()});
  }

  TempFolder folder;
  LocalServer server{{.dataFolder = folder / "server",
                      .contentFolder = folder / "content",
                      .cheapHashing = true,
                      .maxChildren = 3}};

  /// Each is the method, a blank, and what follows the base address.
  Lines requests;
  HttpRequest lastRequest;
  Http::Interceptor::Callback fault;
  Http::Interceptor watch{[this](HttpRequest& request) {
    requests.push_back(request.method + " " + request.url.substr(server.Url().size()));
    lastRequest = request;
    return fault ? fault(request) : std::nullopt;
  }};

  SyncEnd end = SyncEnd::Failed;
  float bar = 0;
  int loginsNeeded = 0;
  std::optional<World> world;
};

class ParentTest : public BackendTest {
 protected:
  NewAccount account = SampleAccounts::SeedParent(server);
  const std::string child = PlayingId();
};

}  // namespace brinko
