#include <fmt/format.h>

#include <fstream>

#include "tools/server/api.h"

namespace brinko::server {
namespace {

const std::filesystem::path& MakePrivateFolder(const std::filesystem::path& folder) {
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return folder;
}

}  // namespace

Store::Store(ServerOptions serverOptions)
    : options(std::move(serverOptions)),
      database(MakePrivateFolder(options.dataFolder) / "brinko.sqlite"),
      secrets(options.dataFolder / "signing.key", options.cheapHashing) {}

void Store::Use(const std::function<void()>& work) {
  const std::scoped_lock lock(mutex);
  database.Transaction(work);
}

void Store::Mail(const std::string& to, const std::string& subject, const std::string& text) const {
  const std::filesystem::path outbox = options.dataFolder / "outbox";
  std::filesystem::create_directories(outbox);
  std::filesystem::path file;
  for (int number = 1; file.empty() || exists(file); ++number) {
    file = outbox / fmt::format("{:04}.txt", number);
  }
  std::ofstream mail(file);
  mail << fmt::format("To: {}\nSubject: {}\n\n{}\n", to, subject, text) << std::flush;
  if (!mail) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace brinko::server
