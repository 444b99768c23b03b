/*
 * Ties one descriptor to the life of a shared object: Open hands it over once the path proves to
 * be a regular file, and the destructor closes it.
 */
#include "platform/base/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brinko {

std::shared_ptr<const OpenFile> OpenFile::Open(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status{};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    // No OpenFile owns the descriptor yet, so it must be closed here.
    close(descriptor);
    return nullptr;
  }
  return std::shared_ptr<const OpenFile>(
      new OpenFile(descriptor, static_cast<uint64_t>(status.st_size)));
}

OpenFile::~OpenFile() {
  close(descriptor);
}

bool OpenFile::Read(uint64_t at, void* into, size_t count) const {
  auto* bytes = static_cast<char*>(into);
  while (count > 0) {
    // pread moves no shared file position, so threads do not disturb each other. A short read
    // loops for the rest; zero means the file ended.
    const ssize_t read = pread(descriptor, bytes, count, static_cast<off_t>(at));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    bytes += read;
    at += static_cast<uint64_t>(read);
    count -= static_cast<size_t>(read);
  }
  return true;
}

}  // namespace brinko
