#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace brinko {

/// A file held open, read from where it lies by any thread: what it holds stays in the system's
/// file cache rather than in this process's memory. It is the file as opened: one written over it
/// by name afterwards, as a new file renamed into its place, is another.
class OpenFile final {
 public:
  /// None where it cannot be opened to read.
  static std::shared_ptr<const OpenFile> Open(const std::filesystem::path& path);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// Its size when it was opened.
  uint64_t Size() const { return size; }
  /// Reads `count` bytes from `at` into `into`: false where the file no longer holds them all.
  bool Read(uint64_t at, void* into, size_t count) const;

 private:
  OpenFile(int descriptor, uint64_t size) : descriptor(descriptor), size(size) {}

  int descriptor;
  uint64_t size;
};

}  // namespace brinko
