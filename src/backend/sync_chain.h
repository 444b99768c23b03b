#pragma once

#include <string>

#include "platform/base/text.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"

namespace brinko {

/// Who started a chain: the synchronisation scene, the parents' menu, the background countdown or
/// the login scene.
enum class SyncOrigin { FROM_OPEN_APP, FROM_MENU, FROM_MAIN, FROM_LOGIN };

enum class SyncEnd {
  /// Every stage ran. Entries whose upload failed are still queued.
  Done,
  /// It stopped early, and the app can go on with what it has stored.
  Failed,
  /// The account is gone or cannot be used, and the login scene has been asked for.
  SignedOut,
};

/// The stage that a chain is in, for the line under the synchronisation scene's bar.
struct SyncStatus {
  /// A UI text key.
  std::string stage;
  int done = 0;
  /// 0 for a stage that is not counted.
  int total = 0;

  Text Line() const;
};

/// Brings the signed-in account up to date, one request at a time: first the log queue goes up,
/// then the account, its children or school tree, and their scores come down. A chain outlives
/// scenes, and one that is started while another runs waits for it. Await the handle, or `ended`.
class SyncChain final : public Service {
 public:
  static SyncChain& Instance() { return World::Get<SyncChain>(); }

  /// The whole chain, with the log queue and without.
  TaskHandle ProcessLogs(SyncOrigin from);
  TaskHandle ProcessRequest(SyncOrigin from);

  /// For the login scene: a school's chain from its levels on, and a parent's from the base
  /// intelligence list on.
  TaskHandle GetLevelsSchool();
  TaskHandle GetIntelligencesPlatformChildren();

  bool IsRunning() const { return running.IsRunning(); }

  /// Logs out and asks for the login scene. The queue waits for the same user's next login.
  static void HandleExpiredSession();

  /// Only a chain from the app's opening emits these two. `progress` gives percent to add to the
  /// bar, and reaches 100 also when the chain fails.
  Signal<float> progress;
  Signal<const SyncStatus&> status;

  Signal<SyncOrigin, SyncEnd> ended;
  /// The account's details have arrived.
  Signal<> detailsFetched;
  /// A chain from the menu has replaced the parent's children.
  Signal<> childrenReplaced;

  /// Windows that are due; the texts are UI text keys, and the number is seconds.
  Signal<> maintenance;
  Signal<const std::string&> messageWindow;
  Signal<const std::string&, float> messageBar;

 private:
  TaskHandle Start(Task chain);
  Task RunInTurn(Task chain);

  TaskHandle running;
};

}  // namespace brinko
