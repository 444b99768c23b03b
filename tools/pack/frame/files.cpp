/*
 * Gives the pack its file and hashing helpers and a simple parallel loop. UpdateFile compares
 * before it hands over to ReplaceFile, which writes a draft and renames it into place.
 */
#include "tools/pack/frame/files.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "platform/storage/files.h"

namespace brinko::pack {

namespace fs = std::filesystem;

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The draft lies beside the file, so that the rename stays within one file system, and bears the
  // thread's number, so that workers writing the same file do not share a draft.
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing comes before the test, since the last bytes may fail only when they are flushed.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

void UpdateFile(const fs::path& file, std::string_view bytes) {
  if (ReadFile(file) != bytes) ReplaceFile(file, bytes);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::string Hash(std::string_view bytes) {
  [[maybe_unused]] static const int kInitialised = sodium_init();
  std::array<unsigned char, 16> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // The number of cores may be reported as 0, hence at least one worker. The futures are declared
  // after `next`, so if get() throws, their destructors wait for the other workers while the
  // counter still exists.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < count; i = next++)
        work(i);
    });
  }
  for (auto& worker : workers)
    worker.get();
}

}  // namespace brinko::pack
