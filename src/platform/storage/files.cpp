#include "platform/storage/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/unicode.h"

namespace brinko {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

class Descriptor final {
 public:
  Descriptor(const fs::path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (id >= 0) close(id);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int id;
};

/// Gives the written file, still open for its flush, or -1 with errno set. It holds a family's
/// names, addresses and progress, so it is its owner's alone from the start.
int WriteDraft(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return -1;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) {
      const int error = errno;
      close(file);
      errno = error;
      return -1;
    }
    if (written > 0) bytes.remove_prefix(written);
  }
  return file;
}

void Flush(int file, const fs::path& path, const fs::path& folder) {
  if (fsync(file) != 0) {
    LogFailure("Cannot flush {}: {}", path.string(), std::generic_category().message(errno));
  }
  close(file);
  // The new name lasts through a power cut only once the folder is on the disk too.
  fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).id);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

fs::path DraftOf(const fs::path& path) {
  static std::atomic<unsigned> drafts = 0;
  return path.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);
}

/// Into a folder that is there. Gives the new file, still open for its flush; or logs, keeps the
/// old one and gives -1. A write into a folder removed since it was asked for goes with the folder.
int WriteAndRename(const fs::path& path, std::string_view bytes, const fs::path& folder) {
  const fs::path draft = DraftOf(path);
  const int file = WriteDraft(draft, bytes);
  if (file < 0 || rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::error_code ignored;
    if (error != ENOENT || fs::exists(folder, ignored)) {
      LogFailure("Cannot write {}: {}", path.string(), std::generic_category().message(error));
    }
    if (file >= 0) close(file);
    unlink(draft.c_str());
    return -1;
  }
  return file;
}

void WriteNow(const fs::path& path, std::string_view bytes) {
  const fs::path folder = FolderOf(path);
  MakeFolder(folder);
  const int file = WriteAndRename(path, bytes, folder);
  if (file >= 0) Flush(file, path, folder);
}

/// Puts written files on the disk, one after another in the order they were written, so that a
/// write costs its caller no more than handing the bytes to the kernel, which keeps them through a
/// crash of the program. Whatever is queued is flushed before the program ends.
class Flusher final {
 public:
  static Flusher& Instance() {
    // Left alive after exit, so that a write from a later destructor is still flushed, there and
    // then.
    static Flusher* const flusher = [] {
      auto* made = new Flusher;
      std::atexit([] { Instance().Stop(); });
      pthread_atfork([] { Instance().lock.lock(); }, [] { Instance().lock.unlock(); },
                     [] { Instance().ForkedOff(); });
      return made;
    }();
    return *flusher;
  }

  void Add(int file, fs::path path, fs::path folder) {
    std::unique_lock held(lock);
    if (stopped) {
      held.unlock();
      Flush(file, path, folder);
      return;
    }
    Queue({file, std::move(path), std::move(folder)});
  }

  /// The worker writes these bytes too, in their turn.
  void AddUnwritten(fs::path path, std::string bytes) {
    fs::path folder = FolderOf(path);
    MakeFolder(folder);
    std::unique_lock held(lock);
    if (stopped) {
      held.unlock();
      WriteNow(path, bytes);
      return;
    }
    unwritten.insert(path);
    Queue({-1, std::move(path), std::move(folder), std::move(bytes)});
  }

  void Finish() {
    std::unique_lock held(lock);
    idle.wait(held, [this] { return queue.empty() && !busy; });
  }

  /// Until the worker has put the last bytes given for that path in the file.
  void AwaitWritten(const fs::path& path) {
    std::unique_lock held(lock);
    idle.wait(held, [&] { return !unwritten.contains(path); });
  }

 private:
  struct Pending {
    int file;
    fs::path path;
    fs::path folder;
    std::optional<std::string> bytes;
  };

  void Queue(Pending pending) {
    queue.push_back(std::move(pending));
    if (!worker) worker = new std::thread([this] { Run(); });
    wake.notify_one();
  }

  void Run() {
    std::unique_lock held(lock);
    while (true) {
      wake.wait(held, [this] { return !queue.empty() || stopped; });
      if (queue.empty()) return;
      Pending next = std::move(queue.front());
      queue.pop_front();
      busy = true;
      held.unlock();
      if (next.bytes) {
        next.file = WriteAndRename(next.path, *next.bytes, next.folder);
        held.lock();
        if (const auto found = unwritten.find(next.path); found != unwritten.end())
          unwritten.erase(found);
        idle.notify_all();
        held.unlock();
      }
      if (next.file >= 0) Flush(next.file, next.path, next.folder);
      held.lock();
      busy = false;
      if (queue.empty()) idle.notify_all();
    }
  }

  void Stop() {
    std::thread* ending = nullptr;
    {
      const std::scoped_lock held(lock);
      stopped = true;
      std::swap(ending, worker);
    }
    wake.notify_one();
    if (ending) {
      ending->join();
      delete ending;
    }
  }

  /// A forked child has no worker: what the parent queued is the parent's to flush. The
  /// conditions are made anew, as they may still count the parent's worker among their waiters.
  void ForkedOff() {
    for (const Pending& pending : queue) {
      if (pending.file >= 0) close(pending.file);
    }
    queue.clear();
    unwritten.clear();
    busy = false;
    worker = nullptr;
    new (&wake) std::condition_variable;
    new (&idle) std::condition_variable;
    lock.unlock();
  }

  std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Pending> queue;
  /// Paths whose bytes the worker has still to write, once for each write.
  std::multiset<fs::path> unwritten;
  std::thread* worker = nullptr;
  bool busy = false;
  bool stopped = false;
};

std::string DecodeUtf16(std::string_view bytes, bool littleEndian) {
  std::u16string units;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    units += static_cast<char16_t>(littleEndian ? second << 8 | first : first << 8 | second);
  }
  return Utf16ToUtf8(units);
}

/// Little-endian UTF-16, after its byte-order mark.
std::string Utf16Bytes(std::string_view utf8) {
  std::string bytes(kLittleEndianMark);
  for (const char16_t unit : Utf8ToUtf16(utf8)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  Flusher::Instance().AwaitWritten(path);
  const Descriptor file(path, O_RDONLY);
  if (file.id < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 65536> block;
  while (const ssize_t got = read(file.id, block.data(), block.size())) {
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (got > 0) bytes.append(block.data(), got);
  }
  return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  const bool littleEndian = bytes->starts_with(kLittleEndianMark);
  if (littleEndian || bytes->starts_with(kBigEndianMark)) {
    return DecodeUtf16(std::string_view(*bytes).substr(kLittleEndianMark.size()), littleEndian);
  }
  if (bytes->starts_with(kUtf8Mark)) bytes->erase(0, kUtf8Mark.size());
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  Flusher::Instance().AwaitWritten(path);
  const fs::path folder = FolderOf(path);
  MakeFolder(folder);
  const int file = WriteAndRename(path, bytes, folder);
  if (file < 0) return false;
  Flusher::Instance().Add(file, path, folder);
  return true;
}

void WriteFileBehind(const fs::path& path, std::string bytes) {
  Flusher::Instance().AddUnwritten(path, std::move(bytes));
}

void FinishWrites() {
  Flusher::Instance().Finish();
}

bool WriteUtf16File(const fs::path& path, std::string_view utf8) {
  return WriteFile(path, Utf16Bytes(utf8));
}

void WriteUtf16FileBehind(const fs::path& path, std::string_view utf8) {
  WriteFileBehind(path, Utf16Bytes(utf8));
}

bool AppendFile(const fs::path& path, std::string_view bytes) {
  Flusher::Instance().AwaitWritten(path);
  if (path.has_parent_path() && !MakeFolder(path.parent_path())) return false;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // One that an older version made with the default permissions becomes its owner's alone too.
  fchmod(file, 0600);
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) break;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  close(file);
  return bytes.empty();
}

bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  if (folder.has_parent_path() && folder.parent_path() != folder) MakeFolder(folder.parent_path());
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool FileExists(const fs::path& path) {
  Flusher::Instance().AwaitWritten(path);
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool RemovePath(const fs::path& path) {
  // A write of it still behind would bring it back.
  Flusher::Instance().AwaitWritten(path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) LogFailure("Cannot remove {}: {}", path.string(), error.message());
  return !error;
}

std::atomic<int> setAside = 0;

int CountSetAside() {
  return setAside;
}

void SetAside(const fs::path& path) {
  ++setAside;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; FileExists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", path.string(), number);
  }
  std::error_code error;
  fs::rename(path, aside, error);
  LogFailure("{} is unreadable: {}", path.string(), error ? error.message() : "set aside");
}

bool IsSafeFileName(std::string_view name) {
  const auto unsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         std::ranges::none_of(name, unsafe);
}

}  // namespace brinko
