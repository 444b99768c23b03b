#pragma once

#include <memory>

#include "tools/pack/frame/job.h"

namespace brinko::pack {

/// Bytes that are known by their hash, and read from the cache only if somebody needs them.
struct Blob {
  std::string hash;
  std::shared_ptr<const std::string> bytes;

  static Blob Of(std::string bytes);
};

struct Product {
  std::string suffix;
  Blob blob;
};

/// Finished work, shared by checkouts and by packs that run at the same time: every file is named
/// for all that it was made from, and is put in place whole.
class Cache final {
 public:
  explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// What a job with the same description and unchanged inputs gave before.
  std::optional<std::vector<Product>> Find(const Project& project, const Job& job) const;
  std::vector<Product> Store(const Project& project, const Job& job, const Outputs& outputs) const;

  std::string Read(const Blob& blob) const;
  std::filesystem::path BundleFile(const std::string& hash) const {
    return PathOf("bundles", hash);
  }

 private:
  std::filesystem::path PathOf(std::string_view shelf, const std::string& hash) const;

  std::filesystem::path folder;
};

}  // namespace brinko::pack
