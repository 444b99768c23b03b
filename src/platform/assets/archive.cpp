#include "platform/assets/archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <stdexcept>
#include <unordered_map>

#include "platform/assets/asset_path.h"

namespace brinko {
namespace {

constexpr std::string_view kLinkEnding = ".link";
/// Below this size a link saves nothing.
constexpr size_t kSmallestLinked = 64;

/// A zip holds local time, so the same moment everywhere is the same date, not the same instant.
time_t FixedDate() {
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
  return std::mktime(&date);
}

/// On its first opening the library works out what a source needs for reading and for writing, and
/// keeps both in statics that it fills one after the other, unguarded: a second thread opening a
/// zip in between sees no way to write and fails. So the first opening of the process is made
/// alone.
zip_t* OpenZip(zip_source_t* source, int flags, zip_error_t* error) {
  static const bool kPrepared = [] {
    zip_source_t* empty = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* first = zip_open_from_source(empty, ZIP_TRUNCATE, nullptr);
    if (first) {
      zip_discard(first);
    } else {
      zip_source_free(empty);
    }
    return true;
  }();
  std::ignore = kPrepared;
  return zip_open_from_source(source, flags, error);
}

void AddMember(zip_t* writer, const std::string& name, std::string_view bytes) {
  static const time_t kDate = FixedDate();
  zip_source_t* source = zip_source_buffer(writer, bytes.data(), bytes.size(), 0);
  const zip_int64_t member = zip_file_add(writer, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (member < 0) {
    zip_source_free(source);
    throw std::runtime_error("cannot pack " + name + ": " + zip_strerror(writer));
  }
  zip_set_file_compression(writer, member, ZIP_CM_STORE, 0);
  zip_file_set_mtime(writer, member, kDate, 0);
}

std::string ReadMember(zip_t* reader, int member) {
  zip_stat_t stat;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(reader, member, 0),
                                                                zip_fclose);
  if (file && zip_stat_index(reader, member, 0, &stat) == 0) {
    std::string bytes(stat.size, 0);
    // Reading past the end is what makes the library compare the member's CRC.
    char beyond = 0;
    const bool whole = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
    if (whole && zip_fread(file.get(), &beyond, 1) == 0) return bytes;
  }
  throw std::runtime_error("a bundle is damaged at member " + std::to_string(member));
}

struct Mapping {
  std::weak_ptr<void> start;
  size_t size = 0;
};

/// The files that are mapped now. A file may be opened on any thread.
struct Mappings {
  std::mutex mutex;
  std::vector<Mapping> open;
};

Mappings& GetMappings() {
  static auto& mappings = *new Mappings;
  return mappings;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string Archive::Write(const std::vector<ArchiveFile>& files) {
  // The library writes nothing for a zip without members; this is the bare closing record.
  if (files.empty()) return std::string("PK\5\6") + std::string(18, 0);

  const std::shared_ptr<zip_source_t> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                             zip_source_free);
  zip_source_keep(buffer.get());
  zip_error_t opening;
  zip_error_init(&opening);
  std::unique_ptr<zip_t, decltype(&zip_discard)> writer(
      OpenZip(buffer.get(), ZIP_TRUNCATE, &opening), zip_discard);
  if (!writer) {
    const std::string reason = zip_error_strerror(&opening);
    zip_error_fini(&opening);
    throw std::runtime_error("cannot begin a zip: " + reason);
  }
  std::unordered_map<std::string_view, std::string> firstWithBytes;
  for (size_t i = 0; i < files.size(); ++i) {
    const ArchiveFile& file = files[i];
    const auto [first, isNew] = firstWithBytes.try_emplace(file.bytes, std::to_string(i));
    if (isNew || file.bytes.size() < kSmallestLinked) {
      AddMember(writer.get(), file.path, file.bytes);
    } else {
      AddMember(writer.get(), file.path + std::string(kLinkEnding), first->second);
    }
  }
  if (zip_close(writer.get()) != 0) throw std::runtime_error(zip_strerror(writer.get()));
  std::ignore = writer.release();

  zip_stat_t stat;
  zip_source_stat(buffer.get(), &stat);
  std::string bytes(stat.size, 0);
  zip_source_open(buffer.get());
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  const size_t size = lseek(descriptor, 0, SEEK_END);
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  close(descriptor);
  if (start == MAP_FAILED) return nullptr;
  const std::shared_ptr<void> mapping(start, [size](void* mapped) { munmap(mapped, size); });
  {
    const std::scoped_lock lock(GetMappings().mutex);
    std::erase_if(GetMappings().open, [](const Mapping& each) { return each.start.expired(); });
    GetMappings().open.push_back({mapping, size});
  }
  return FromMemory(mapping, {static_cast<const char*>(start), size});
}

void Archive::HandBackReadPages() {
  const std::scoped_lock lock(GetMappings().mutex);
  for (const Mapping& each : GetMappings().open) {
    // The mapping is private and never written, so its pages are the file's, read again on use.
    if (const std::shared_ptr<void> start = each.start.lock())
      madvise(start.get(), each.size, MADV_DONTNEED);
  }
}

std::shared_ptr<Archive> Archive::FromBytes(std::string bytes) {
  if (bytes.empty()) return nullptr;
  const auto owner = std::make_shared<const std::string>(std::move(bytes));
  return FromMemory(owner, *owner);
}

std::shared_ptr<Archive> Archive::FromMemory(std::shared_ptr<const void> owner,
                                             std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* reader = OpenZip(source, ZIP_RDONLY, nullptr);
  if (!reader) {
    zip_source_free(source);
    return nullptr;
  }
  auto archive = std::make_shared<Archive>();
  archive->memory = std::move(owner);
  archive->bytes = bytes;
  archive->reader.reset(reader, zip_discard);

  std::vector<std::string> keys;
  for (zip_int64_t i = 0; i < zip_get_num_entries(reader, 0); ++i) {
    const char* name = zip_get_name(reader, i, ZIP_FL_ENC_RAW);
    if (!name) return nullptr;
    std::string_view path = name;
    const bool isLink = path.ends_with(kLinkEnding);
    if (isLink) path.remove_suffix(kLinkEnding.size());
    keys.push_back(FoldPath(WithoutExtension(path)));
    archive->members.push_back({std::string(path), keys.back(), isLink});
  }
  archive->index = PathIndex(std::move(keys));
  return archive;
}

std::string Archive::Read(int member) const {
  const std::lock_guard lock(readerMutex);
  std::string read = ReadMember(reader.get(), member);
  return members[member].isLink ? ReadMember(reader.get(), std::stoi(read)) : read;
}

uint32_t Archive::Crc() const {
  return Crc32(bytes);
}

}  // namespace brinko
