/*
 * Holds the entries waiting for the backend and mirrors them to disk. They come in through Add and
 * AddVisit and leave through Remove once sent. Coins take an extra step: CoinsToSend fixes an
 * amount under a name in coinsSent, and removing that record subtracts the amount from the child's
 * total, so coins won in between stay queued. Changing or deleting a child goes over the lists by
 * the child's id.
 */
#include "core/log_queue.h"

#include <algorithm>

#include "core/data_controller.h"
#include "core/local_files.h"
#include "core/records/find_by.h"

namespace brinko {
namespace {

constexpr char kFile[] = "user_logs.json";

BrinkoLogs& Logs() {
  return LogQueue::Instance().logs;
}

template <class Entry>
void EraseFirst(std::vector<Entry>& entries, const Entry& entry) {
  // Nothing is erased when no entry is equal; of two equal ones, the later stays.
  const auto found = std::ranges::find(entries, entry);
  if (found != entries.end()) entries.erase(found);
}

}  // namespace

void LogQueue::LoadUserLogs() {
  // When nothing could be loaded, the queue in memory is written out at once.
  if (!LocalFiles::LoadInto(LocalFiles::Path(kFile), Logs())) SaveUserLogs();
  // A queue from before entries had names.
  bool named = false;
  for (BrinkoLog_CHALLENGE_PLAYED& attempt : Logs().challengesPlayedLogs) {
    if (!attempt.entry.empty()) continue;
    attempt.entry = NewEntryName();
    named = true;
  }
  for (BrinkoLog_CHILD& change : Logs().childrenlogs) {
    if (!change.entry.empty()) continue;
    change.entry = NewEntryName();
    named = true;
  }
  // One save covers all the names given, and the next load finds them in the file.
  if (named) SaveUserLogs();
}

void LogQueue::SaveUserLogs() {
  LocalFiles::SaveRecord(LocalFiles::Path(kFile), Logs());
}

bool LogQueue::HaveLogs() {
  const BrinkoLogs& logs = Logs();
  if (!logs.challengesPlayedLogs.empty() || !logs.coinsLogs.empty()) return true;
  return DataController::IsAParent() &&
         (!logs.childrenlogs.empty() || !logs.experiencesCollectedLogs.empty());
}

void LogQueue::Clear() {
  Logs() = {};
  SaveUserLogs();
}

void LogQueue::Add(BrinkoLog_CHILD change) {
  // An entry left without a name here would get one only at the next LoadUserLogs.
  if (change.entry.empty()) change.entry = NewEntryName();
  Logs().childrenlogs.push_back(std::move(change));
  SaveUserLogs();
}

void LogQueue::Add(BrinkoLog_CHALLENGE_PLAYED attempt) {
  if (attempt.entry.empty()) attempt.entry = NewEntryName();
  Logs().challengesPlayedLogs.push_back(std::move(attempt));
  SaveUserLogs();
}

void LogQueue::Add(const CoinsChild& won) {
  // Coins are summed by child: 5 queued and 3 won make a single entry of 8.
  if (CoinsChild* entry = FindById(Logs().coinsLogs, won.id)) {
    entry->coins += won.coins;
  } else {
    Logs().coinsLogs.push_back(won);
  }
  SaveUserLogs();
}

void LogQueue::AddVisit(std::string_view target) {
  std::vector<BrinkoLog_EXP>& visits = Logs().experiencesCollectedLogs;
  // Visits gather in the first entry, which is made here when the list is empty.
  if (visits.empty()) visits.emplace_back();
  visits.front().experiences.emplace_back(target);
  SaveUserLogs();
}

void LogQueue::Remove(const BrinkoLog_CHILD& sent) {
  EraseFirst(Logs().childrenlogs, sent);
  SaveUserLogs();
}

void LogQueue::Remove(const BrinkoLog_CHALLENGE_PLAYED& sent) {
  EraseFirst(Logs().challengesPlayedLogs, sent);
  SaveUserLogs();
}

// An unanswered amount is repeated as it was: if 10 coins went out and the child has since won 5,
// the entry holds 15 but this still returns 10 under the old name. The reference points into
// coinsSent, so use it before that list changes.
const CoinsSent& LogQueue::CoinsToSend(const CoinsChild& entry) {
  std::vector<CoinsSent>& sent = Logs().coinsSent;
  if (const CoinsSent* named = FindById(sent, entry.id)) return *named;
  sent.push_back({entry.id, entry.coins, NewEntryName()});
  SaveUserLogs();
  return sent.back();
}

void LogQueue::Remove(const CoinsSent& sent) {
  // A copy, because `sent` is the queue's own.
  const CoinsChild taken{sent.id, sent.coins};
  std::erase(Logs().coinsSent, sent);
  // Saves on each of its paths, which also stores the erasure above.
  Remove(taken);
}

void LogQueue::Remove(const CoinsChild& sent) {
  CoinsChild* entry = FindById(Logs().coinsLogs, sent.id);
  // Saves even so, since the overload above may just have erased a coinsSent record.
  if (!entry) return SaveUserLogs();
  entry->coins -= sent.coins;
  // Taking 10 from 15 leaves an entry of 5. At zero the entry goes, or HaveLogs would still count
  // it.
  if (entry->coins <= 0) EraseFirst(Logs().coinsLogs, *entry);
  SaveUserLogs();
}

void LogQueue::Remove(const BrinkoLog_EXP& sent) {
  // A copy, because `sent` may be the queue's own entry.
  const std::vector<std::string> targets = sent.experiences;
  std::vector<BrinkoLog_EXP>& visits = Logs().experiencesCollectedLogs;
  for (BrinkoLog_EXP& entry : visits) {
    for (const std::string& target : targets)
      std::erase(entry.experiences, target);
  }
  // An entry that AddVisit made equals a fresh one again once its targets are gone, and is dropped
  // so that HaveLogs does not count it.
  std::erase(visits, BrinkoLog_EXP());
  LocalFiles::SaveRecordBehind(LocalFiles::Path(kFile), Logs());
}

// Takes copies, since a reference to an id inside the queue would change under the loops.
void LogQueue::ChangeChildIdInLogs(std::string oldId, std::string newId) {
  const auto change = [&](std::string& id) {
    if (id == oldId) id = newId;
  };
  for (BrinkoLog_CHILD& entry : Logs().childrenlogs)
    change(entry.child.id);
  for (BrinkoLog_CHALLENGE_PLAYED& entry : Logs().challengesPlayedLogs)
    change(entry.child_id);
  for (CoinsChild& entry : Logs().coinsLogs)
    change(entry.id);
  // Without this, CoinsToSend would not find the pending amount under the new id and would name
  // another.
  for (CoinsSent& entry : Logs().coinsSent)
    change(entry.id);
  SaveUserLogs();
}

void LogQueue::DeletedChildLogs(std::string id) {
  BrinkoLogs& logs = Logs();
  // A kAdd entry still in the queue is taken to mean that the backend does not know the child.
  // This must be worked out before the erasure below removes that entry.
  const bool neverSent = std::ranges::any_of(logs.childrenlogs, [&](const BrinkoLog_CHILD& entry) {
    return entry.child.id == id && entry.type == BrinkoLog_CHILD::kAdd;
  });
  std::erase_if(logs.childrenlogs, [&](const BrinkoLog_CHILD& entry) {
    // For a known child the kDeleted entry stays, as it still has to be sent; for an unknown one
    // it goes with the rest.
    return entry.child.id == id && (neverSent || entry.type != BrinkoLog_CHILD::kDeleted);
  });
  std::erase_if(logs.challengesPlayedLogs, [&](const auto& entry) { return entry.child_id == id; });
  // A known child's coins stay queued, with any amount still awaiting its answer.
  if (neverSent) {
    std::erase_if(logs.coinsLogs, [&](const auto& entry) { return entry.id == id; });
    std::erase_if(logs.coinsSent, [&](const auto& entry) { return entry.id == id; });
  }
  SaveUserLogs();
}

}  // namespace brinko
