#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets/path_index.h"

struct zip;

namespace brinko {

struct ArchiveFile {
  std::string path;
  std::string bytes;
};

/// The zip behind a bundle; use Bundle to read assets. Members are stored uncompressed, and bytes
/// that recur are stored once: the later member is "<path>.link" and holds the earlier one's
/// number.
class Archive final {
 public:
  struct Member {
    std::string path;
    std::string key;
    bool isLink = false;
  };

  /// The same files give the same bytes.
  static std::string Write(const std::vector<ArchiveFile>& files);

  /// Null when it is not a zip. A file is mapped, so it may be replaced or removed while open.
  static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
  static std::shared_ptr<Archive> FromBytes(std::string bytes);

  const std::vector<Member>& Members() const { return members; }
  const PathIndex& Index() const { return index; }
  /// Callable from any thread.
  std::string Read(int member) const;
  /// Of the whole zip.
  uint32_t Crc() const;

  /// Hands back to the system the pages of the mapped files that reads have brought in: they come
  /// back from the file when they are read again, and meanwhile they do not weigh on memory.
  static void HandBackReadPages();

 private:
  static std::shared_ptr<Archive> FromMemory(std::shared_ptr<const void> owner,
                                             std::string_view bytes);

  std::shared_ptr<const void> memory;
  std::string_view bytes;
  std::shared_ptr<zip> reader;
  mutable std::mutex readerMutex;
  std::vector<Member> members;
  PathIndex index;
};

uint32_t Crc32(std::string_view bytes);

}  // namespace brinko
