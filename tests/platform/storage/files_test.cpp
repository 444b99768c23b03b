/*
 * File writing is tested by standing between it and the system. Wrapped versions of write, fsync
 * and rename count the calls and can make a chosen one fail or end the process, or hold flushes
 * back so that the background queue can be observed. A write should leave either the old or the
 * new contents, and reads should see the latest write even when it is still queued. The wrappers
 * share global state with the tests, so FinishWrites has to drain the queue before that state is
 * reset or inspected.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/base/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_file.h"
#include "platform/storage/settings.h"
#include "tests/support/temp_folder.h"

namespace {

// Differs from the 0 of a normal exit, so the parent can tell that the child really reached the
// chosen step.
constexpr int kCutOffStatus = 42;

/// The system call that goes wrong, counted from 1; 0 leaves all calls alone.
int faultyStep = 0;
// Chooses what the faulty step does: end the process at once, or fail as a full disk would.
bool faultKills = false;
// Filled only while faultyStep is above 0, so ordinary writes do not shift the count.
std::vector<std::string> steps;

/// While set, a flush waits, for two seconds at most.
std::atomic<bool> holdFlushes = false;
// Flushes are noted on the storage thread while the test thread reads the list.
std::mutex flushedLock;
/// The size of each flushed file, in the order of the flushes.
std::vector<off_t> flushed;

void NoteFlush(int file) {
  // The time limit keeps a test that stops before releasing the flushes from hanging the run.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       holdFlushes && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  struct stat status{};
  // Flushes of folders are left out, so the list holds file sizes alone; the tests give files
  // different lengths to tell them apart.
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return;
  const std::scoped_lock held(flushedLock);
  flushed.push_back(status.st_size);
}

bool Fails(const char* call) {
  if (faultyStep == 0) return false;
  steps.emplace_back(call);
  // The call is added first and then compared, so step 1 is the first call. Only one call is hit;
  // later ones go through.
  if (std::ssize(steps) != faultyStep) return false;
  // _exit runs no exit handlers, so queued work is lost as it would be in a kill.
  if (faultKills) _exit(kCutOffStatus);
  errno = ENOSPC;
  return true;
}

}  // namespace

extern "C" {
// These names follow the linker's wrap option: calls to write reach __wrap_write, and __real_write
// is the system's own.
ssize_t __real_write(int file, const void* bytes, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, size_t size) {
  if (Fails("write")) return -1;
  // While faults are counted, a write takes at most 4 bytes, so callers also have to cope with
  // partial writes.
  return __real_write(file, bytes, faultyStep > 0 ? std::min<size_t>(size, 4) : size);
}
int __wrap_fsync(int file) {
  if (Fails("fsync")) return -1;
  NoteFlush(file);
  return __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
  return Fails("rename") ? -1 : __real_rename(from, to);
}
}

namespace brinko {
namespace {

using testing::ElementsAre;

// "all of new" has ten bytes and goes out as 4, 4 and 2, which makes three writes; the rename is
// fourth and two flushes follow.
constexpr int kStepsOfAWrite = 6;
constexpr int kRenameStep = 4;

/// Kills a forked child's write at each of its steps in turn. With `parentFlushes` the old file is
/// written as the app writes, so the parent's storage thread is running when it forks, and the
/// child, which has none, starts its own.
void KillAWriteAtEachStep(bool parentFlushes) {
  const TempFolder folder;
  for (int step = 1; step <= kStepsOfAWrite; ++step) {
    if (parentFlushes) {
      WriteFile(folder / "file", "old");
    } else {
      std::ofstream(folder / "file") << "old";
    }
    // The fault is set after the fork, so it exists only in the child and the parent's own writes
    // are untouched.
    const pid_t writer = fork();
    if (writer == 0) {
      steps.clear();
      faultyStep = step;
      faultKills = true;
      WriteFile(folder / "file", "all of new");
      std::exit(0);  // the flushes of steps after the rename are made on the way out
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), kCutOffStatus) << step;
    // A child cut off at step 4 ends in place of the rename, so the old file is still expected
    // there and the new one only from step 5.
    EXPECT_EQ(ReadFile(folder / "file"), step > kRenameStep ? "all of new" : "old") << step;
  }
}

TEST(Files, AWriteKilledAtAnyStepLeavesTheOldFileOrTheNew) {
  KillAWriteAtEachStep(true);
}

// qemu-user gives up on a child that starts a thread where its parent had one more than its main
// thread, so the build for another processor runs this one alone.
TEST(Files, AWriteKilledAtAnyStepOfAProcessWithOnlyItsMainThreadLeavesTheOldFileOrTheNew) {
  KillAWriteAtEachStep(false);
}

TEST(Files, AWriteThatFailsSaysSoAndLeavesNothingBehind) {
  const TempFolder folder;
  WriteFile(folder / "file", "old");
  // The flush of the old file must be over, or it would be counted among the steps below.
  FinishWrites();
  for (int step = 1; step <= kStepsOfAWrite; ++step) {
    steps.clear();
    faultyStep = step;
    const bool written = WriteFile(folder / "file", "all of new");
    // Steps 5 and 6 happen in the background, so the fault has to stay set until the queue is
    // empty. The write has already reported success by then, because its rename was done.
    FinishWrites();
    faultyStep = 0;
    EXPECT_EQ(written, step > kRenameStep) << step;
    EXPECT_EQ(ReadFile(folder / "file"), written ? "all of new" : "old") << step;
    // A single entry means that no temporary file was left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << step;
  }
  EXPECT_THAT(steps, ElementsAre("write", "write", "write", "rename", "fsync", "fsync"));
}

TEST(Files, AWriteLeavesItsFlushToTheBackgroundInOrder) {
  const TempFolder folder;
  FinishWrites();
  flushed.clear();
  holdFlushes = true;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(WriteFile(folder / "file", "1"));
  ASSERT_TRUE(WriteFile(folder / "file", "22"));
  ASSERT_TRUE(WriteFile(folder / "other", "333"));
  // A write that waited for its flush would be held for about two seconds and miss this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_EQ(ReadFile(folder / "file"), "22");
  EXPECT_EQ(ReadFile(folder / "other"), "333");
  {
    const std::scoped_lock held(flushedLock);
    EXPECT_THAT(flushed, testing::IsEmpty()) << "a write waited for its flush";
  }
  holdFlushes = false;
  FinishWrites();
  // The first version of the file is flushed too, with its own size of 1, although the second had
  // already replaced it.
  EXPECT_THAT(flushed, ElementsAre(1, 2, 3));
}

TEST(Files, AWriteBehindCostsItsCallerNothingAndIsStillReadBackInItsTurn) {
  const TempFolder folder;
  FinishWrites();
  flushed.clear();
  holdFlushes = true;
  ASSERT_TRUE(WriteFile(folder / "file", "1"));
  const auto started = std::chrono::steady_clock::now();
  WriteFileBehind(folder / "file", "22");
  WriteFileBehind(folder / "other", "333");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  // Behind the held flush, the file on the disk is still the first one.
  std::ifstream unwaited(folder / "file");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unwaited), {}), "1");
  // ReadFile waits for the queued write to its path, so the hold is lifted first.
  holdFlushes = false;
  EXPECT_EQ(ReadFile(folder / "file"), "22");
  EXPECT_TRUE(FileExists(folder / "other"));
  // This write follows an earlier one to the same path, and the longer text must be what remains.
  ASSERT_TRUE(WriteFile(folder / "other", "4444"));
  FinishWrites();
  EXPECT_EQ(ReadFile(folder / "other"), "4444");
  EXPECT_THAT(flushed, ElementsAre(1, 2, 3, 4));
}

TEST(Files, AWriteBehindIntoAFolderRemovedMeanwhileGoesWithItQuietly) {
  std::vector<std::string> failures;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Failure) failures.emplace_back(line);
    return false;
  });
  std::filesystem::path gone;
  FinishWrites();
  holdFlushes = true;
  {
    const TempFolder folder;
    gone = folder / "data";
    ASSERT_TRUE(WriteFile(folder / "first", "1"));
    // The folder is deleted at the end of this scope, while the write is still queued behind the
    // held flush. The write must neither make the folder anew nor log a failure.
    WriteFileBehind(gone / "settings.conf", "22");
  }
  holdFlushes = false;
  FinishWrites();
  EXPECT_FALSE(std::filesystem::exists(gone.parent_path()));
  EXPECT_THAT(failures, testing::IsEmpty());
}

TEST(Files, AFileRemovedWhileItsWriteIsStillBehindStaysRemoved) {
  const TempFolder folder;
  FinishWrites();
  holdFlushes = true;
  ASSERT_TRUE(WriteFile(folder / "first", "1"));
  WriteFileBehind(folder / "account.json", "22");
  // RemovePath may have to wait for the queue, and this thread cannot lift the hold while inside
  // that call, so another one does it 50 milliseconds later.
  std::thread release([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    holdFlushes = false;
  });
  EXPECT_TRUE(RemovePath(folder / "account.json"));
  release.join();
  // Checked only after the queue is empty, since a late write could bring the file back.
  FinishWrites();
  EXPECT_FALSE(std::filesystem::exists(folder / "account.json"));
}

TEST(Files, TextIsReadByItsMark) {
  using namespace std::string_literals;
  const TempFolder folder;
  const auto file = folder / "new/folders/file";
  ASSERT_TRUE(WriteUtf16File(file, "ñ🐸"));
  // The mark comes first, then each unit with its low byte in front; the frog takes two units. The
  // s suffix keeps the zero byte from ending the string.
  EXPECT_EQ(ReadFile(file), "\xFF\xFE\xF1\x00\x3D\xD8\x38\xDC"s);
  EXPECT_EQ(ReadTextFile(file), "ñ🐸");
  const auto behind = folder / "behind";
  WriteUtf16FileBehind(behind, "ñ🐸");
  FinishWrites();
  EXPECT_EQ(ReadFile(behind), ReadFile(file));
  // One letter in big-endian UTF-16, in UTF-8 with a mark and in UTF-8 without one.
  for (const std::string& bytes : {"\xFE\xFF\x00\xF1"s, "\xEF\xBB\xBFñ"s, "ñ"s}) {
    WriteFile(file, bytes);
    EXPECT_EQ(ReadTextFile(file), "ñ");
  }
  EXPECT_FALSE(ReadTextFile(folder / "absent"));
}

TEST(Files, NamesThatLeaveTheirFolderAreUnsafe) {
  for (const char* name : {"", ".", "..", "../x", "/x", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsSafeFileName(name)) << name;
  }
  // Dots are refused as a whole name or as a way up, not inside a name.
  EXPECT_TRUE(IsSafeFileName("5f3a-b.c"));
}

TEST(Settings, LastBetweenRunsAndADamagedFileIsSetAside) {
  const TempFolder first;
  const TempFolder second;
  DataFolder::Set(first.Path());
  Settings::SetString("NAME", "Iñaki");
  Settings::SetFloat("PROGRESS", 0.3f);
  Settings::SetInt("GONE", 1);
  Settings::DeleteKey("GONE");

  WriteFile(second / "settings.conf", "{\"NAME\": ");
  // Changing the folder and coming back stands in for a restart: values must come from that
  // folder's file, not from what the other one held.
  DataFolder::Set(second.Path());
  EXPECT_EQ(Settings::GetString("NAME", "nobody"), "nobody");
  Settings::SetInt("AGE", 5);
  // The unreadable text is kept whole under another name, so saving the new setting does not
  // destroy it.
  EXPECT_EQ(ReadFile(second / "settings.conf.damaged"), "{\"NAME\": ");

  DataFolder::Set(first.Path());
  EXPECT_EQ(Settings::GetString("NAME"), "Iñaki");
  EXPECT_EQ(Settings::GetFloat("PROGRESS"), 0.3f);
  EXPECT_FALSE(Settings::HasKey("GONE"));
}

}  // namespace
}  // namespace brinko

// The files hold a family's names, addresses and progress: nobody else on the machine reads them,
// not even for a moment after they are made.
TEST(Files, WhatIsWrittenIsItsOwnersAloneFromTheStart) {
  const brinko::TempFolder folder;
  const auto mode = [](const std::filesystem::path& path) {
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    // Masks off the file type, leaving the permission bits.
    return status.st_mode & 0777;
  };
  const std::filesystem::path nested = folder.Path() / "data" / "child";
  ASSERT_TRUE(brinko::WriteFile(nested / "now.json", "{}"));
  brinko::WriteFileBehind(nested / "behind.json", "{}");
  const std::filesystem::path events = folder.Path() / "data" / "events" / "all.jsonl";
  ASSERT_TRUE(brinko::AppendFile(events, "one\n"));
  // Loosens the file on purpose: the next append must bring it back to 0600 and still keep the
  // first line.
  chmod(events.c_str(), 0644);
  ASSERT_TRUE(brinko::AppendFile(events, "two\n"));
  // The file written behind may not exist until the queue has been drained.
  brinko::FinishWrites();
  EXPECT_EQ(mode(folder.Path() / "data"), 0700u);
  EXPECT_EQ(mode(nested), 0700u);
  EXPECT_EQ(mode(nested / "now.json"), 0600u);
  EXPECT_EQ(mode(nested / "behind.json"), 0600u);
  EXPECT_EQ(mode(events.parent_path()), 0700u);
  EXPECT_EQ(mode(events), 0600u);
  EXPECT_EQ(brinko::ReadFile(events), "one\ntwo\n");
}
