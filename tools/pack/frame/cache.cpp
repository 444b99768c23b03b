/*
 * Keeps the results of jobs on disk in three linked shelves, "inputs", "results" and "blobs", each
 * addressed by a hash. Find follows the chain from a job to its products and gives nothing when a
 * link is missing; Store writes the same chain from its far end. Products carry only hashes until
 * Read fetches the bytes and checks them against their name.
 */
#include "tools/pack/frame/cache.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"

// A job's description leads to the list of inputs that it asked for; those inputs' fingerprints
// lead to its outputs. Checkouts that differ in an input therefore keep separate results.
namespace brinko::pack {
namespace {

std::string DescriptionKey(const Project& project, const Job& job) {
  return Hash(fmt::format("{}\n{}\n{}\n{}\n{}", project.MakerOf(job.source).second.version,
                          job.name, job.language, job.source.File().parent_path().string(),
                          job.source.Canonical()));
}

// The project's fingerprints are taken anew at each call, so a changed input leads to another key.
// Find and Store must pass the list in the same form, one input to a line: "file a.svg" with
// fingerprint "f1" adds "file a.svg=f1".
std::string ResultKey(const Project& project, std::string descriptionKey,
                      const std::string& inputs) {
  std::istringstream lines(inputs);
  for (std::string input; std::getline(lines, input);) {
    descriptionKey += input + "=" + project.Fingerprint(input) + "\n";
  }
  return Hash(descriptionKey);
}

}  // namespace

Blob Blob::Of(std::string bytes) {
  return {Hash(bytes), std::make_shared<const std::string>(std::move(bytes))};
}

std::optional<std::vector<Product>> Cache::Find(const Project& project, const Job& job) const {
  const std::string key = DescriptionKey(project, job);
  const auto inputs = ReadFile(PathOf("inputs", key));
  if (!inputs) return {};
  const auto result = ReadFile(PathOf("results", ResultKey(project, key, *inputs)));
  if (!result) return {};

  std::vector<Product> products;
  std::istringstream lines(*result);
  // The hash ends at the first space and the suffix runs to the end of the line, so a suffix may
  // be empty or hold spaces.
  for (std::string hash, suffix; std::getline(lines, hash, ' ') && std::getline(lines, suffix);) {
    // One lost blob makes the whole result count as not found.
    if (!std::filesystem::exists(PathOf("blobs", hash))) return {};
    products.push_back({suffix, {hash}});
  }
  return products;
}

std::vector<Product> Cache::Store(const Project& project, const Job& job,
                                  const Outputs& outputs) const {
  std::vector<Product> products;
  std::string result;
  for (const Output& output : outputs) {
    const std::string hash = Hash(output.bytes);
    UpdateFile(PathOf("blobs", hash), output.bytes);
    result += hash + " " + output.suffix + "\n";
    products.push_back({output.suffix, {hash}});
  }
  const std::string key = DescriptionKey(project, job);
  const std::string inputs = fmt::format("{}", fmt::join(job.Inputs(), "\n"));
  ReplaceFile(PathOf("results", ResultKey(project, key, inputs)), result);
  // The list of inputs goes last: Find begins with it, so whoever sees a new list also finds its
  // result and blobs in place.
  ReplaceFile(PathOf("inputs", key), inputs);
  return products;
}

std::string Cache::Read(const Blob& blob) const {
  if (blob.bytes) return *blob.bytes;
  const auto file = PathOf("blobs", blob.hash);
  auto bytes = ReadFile(file);
  if (bytes && Hash(*bytes) == blob.hash) return std::move(*bytes);
  // With the damaged file gone, Find no longer offers the products that need it.
  std::filesystem::remove(file);
  throw std::runtime_error(file.string() + " was damaged and has been removed: pack again");
}

std::filesystem::path Cache::PathOf(std::string_view shelf, const std::string& hash) const {
  // The first two digits make a subfolder: "ab12..." lies in "blobs/ab/ab12...".
  return folder / shelf / hash.substr(0, 2) / hash;
}

}  // namespace brinko::pack
