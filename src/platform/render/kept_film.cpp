#include "platform/render/kept_film.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/open_file.h"
#include "platform/base/work_queue.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::KeptFilm {
namespace {

using Stored = gl::KeptPictures::Stored;

constexpr char kMagic[8] = {'B', 'R', 'K', 'F', 'I', 'L', 'M', '\n'};
/// Changes with anything that the file holds, or how.
constexpr uint32_t kFormat = 4;
/// Of a text in the file: the identity and the renderer's name are short.
constexpr uint32_t kLongestText = 4096;
constexpr int kLargestSide = 16384;

/// Of the bytes that follow it in the file, as they are written: one byte changed anywhere, or a
/// file cut short, gives another sum.
class Sum {
 public:
  void Add(const void* bytes, size_t size) {
    const auto* from = static_cast<const uint8_t*>(bytes);
    for (size_t at = 0; at < size; ++at) {
      word |= uint64_t{from[at]} << (8 * filled);
      if (++filled == 8) Mix();
    }
  }
  uint64_t Total() {
    if (filled > 0) Mix();
    return sum ^ count;
  }

 private:
  void Mix() {
    sum = (sum ^ word) * 0x9E3779B97F4A7C15;
    sum ^= sum >> 29;
    count += filled;
    word = 0;
    filled = 0;
  }

  uint64_t sum = 0x243F6A8885A308D3;
  uint64_t count = 0;
  uint64_t word = 0;
  int filled = 0;
};

class Writer {
 public:
  explicit Writer(std::ofstream& out) : out(out) {}

  void Bytes(const void* bytes, size_t size) {
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    sum.Add(bytes, size);
    written += size;
  }
  template <class T>
  void Put(T value) {
    Bytes(&value, sizeof value);
  }
  void Put(const std::string& text) {
    Put(static_cast<uint32_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  uint64_t Total() { return sum.Total(); }
  uint64_t Written() const { return written; }

 private:
  std::ofstream& out;
  Sum sum;
  uint64_t written = 0;
};

/// Reads what `Writer` wrote, never beyond the end of the file: each count and length is checked
/// against the bytes left first.
class Reader {
 public:
  Reader(const OpenFile& file, uint64_t at) : file(file), at(at), left(file.Size() - at) {}

  bool Bytes(void* bytes, size_t size) {
    if (!ok || size > left) return ok = false;
    auto* into = static_cast<char*>(bytes);
    for (size_t done = 0; done < size;) {
      if ((at < bufferAt || at >= bufferEnd) && !Fill()) return ok = false;
      const size_t part = std::min<uint64_t>(size - done, bufferEnd - at);
      const char* from = buffer.data() + (at - bufferAt);
      if (into) std::memcpy(into + done, from, part);
      sum.Add(from, part);
      at += part;
      left -= part;
      done += part;
    }
    return true;
  }
  /// Reads past `size` bytes, which are summed but not kept: where they began.
  std::optional<uint64_t> Past(size_t size) {
    const uint64_t from = at;
    if (!Bytes(nullptr, size)) return std::nullopt;
    return from;
  }
  template <class T>
  bool Get(T& value) {
    return Bytes(&value, sizeof value);
  }
  bool Get(std::string& text) {
    uint32_t size = 0;
    if (!Get(size) || size > kLongestText) return ok = false;
    text.resize(size);
    return Bytes(text.data(), size);
  }
  /// A count of items of at least `each` bytes that the rest of the file can hold.
  bool Count(uint32_t& count, size_t each) {
    return Get(count) && (count <= left / each || (ok = false));
  }
  uint64_t At() const { return at; }
  uint64_t Left() const { return left; }
  uint64_t Total() { return sum.Total(); }

 private:
  /// Reads on from `at`, as much as the buffer holds, no further than the bytes left.
  bool Fill() {
    constexpr uint64_t kBuffer = 64 << 10;
    buffer.resize(kBuffer);
    const uint64_t size = std::min(kBuffer, left);
    if (!file.Read(at, buffer.data(), size)) return false;
    bufferAt = at;
    bufferEnd = at + size;
    return size > 0;
  }

  const OpenFile& file;
  uint64_t at;
  uint64_t left;
  Sum sum;
  bool ok = true;
  std::vector<char> buffer;
  /// The part of the file that `buffer` holds.
  uint64_t bufferAt = 0;
  uint64_t bufferEnd = 0;
};

/// The file's sum, once its head up to the sum has been read and is of this format.
std::optional<uint64_t> ReadStart(Reader& read) {
  char magic[sizeof kMagic] = {};
  uint32_t format = 0;
  uint64_t sum = 0;
  if (!read.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
      !read.Get(format) || format != kFormat || !read.Get(sum))
    return std::nullopt;
  return sum;
}

/// What the film depends on, as the start of what the sum covers holds it.
bool ReadPlace(Reader& body, Stored& film, const std::string& identity) {
  if (!body.Get(film.identity) || film.identity != identity || !body.Get(film.renderer) ||
      !body.Get(film.width) || !body.Get(film.height) || !body.Get(film.screenWidth) ||
      !body.Get(film.screenHeight))
    return false;
  const auto side = [](int value) { return value > 0 && value <= kLargestSide; };
  return side(film.width) && side(film.height);
}

/// The pictures' bytes are left in the file, which is held open: one written in its place later
/// leaves them as they were.
std::optional<Stored> ReadFile(const std::filesystem::path& file, const std::string& identity) {
  const std::shared_ptr<const OpenFile> open = OpenFile::Open(file);
  if (!open) return std::nullopt;
  Reader read(*open, 0);
  const std::optional<uint64_t> sum = ReadStart(read);
  if (!sum) return std::nullopt;
  // The sum covers what follows it.
  Reader body(*open, read.At());
  Stored film;
  if (!ReadPlace(body, film, identity)) return std::nullopt;
  uint32_t names = 0;
  if (!body.Count(names, 2 * sizeof(uint64_t))) return std::nullopt;
  film.names.resize(names);
  for (auto& [first, second] : film.names) {
    if (!body.Get(first) || !body.Get(second)) return std::nullopt;
  }
  if (std::ranges::any_of(film.names,
                          [&, seen = std::set<std::pair<uint64_t, uint64_t>>()](
                              const auto& name) mutable { return !seen.insert(name).second; }))
    return std::nullopt;
  constexpr size_t kStepBytes = 7 * sizeof(int32_t);
  uint32_t steps = 0;
  if (!body.Count(steps, kStepBytes)) return std::nullopt;
  film.steps.resize(steps);
  const PixelRect whole{0, 0, film.width, film.height};
  for (Stored::Step& step : film.steps) {
    uint32_t packed = 0;
    if (!body.Get(step.from) || !body.Get(step.to) || !body.Get(step.area.x) ||
        !body.Get(step.area.y) || !body.Get(step.area.width) || !body.Get(step.area.height) ||
        !body.Get(packed))
      return std::nullopt;
    const auto within = [&](int index) { return index >= 0 && index < static_cast<int>(names); };
    // Two pictures alike change nothing from one to the other, which packs to a few bytes.
    const auto spans = [](int from, int length, int side) {
      return from >= 0 && length >= 0 && int64_t{from} + length <= side;
    };
    if (!(step.from == -1 || within(step.from)) || !within(step.to) || step.from == step.to ||
        !spans(step.area.x, step.area.width, film.width) ||
        !spans(step.area.y, step.area.height, film.height) ||
        (step.from == -1 && step.area != whole) || packed == 0 || packed > body.Left())
      return std::nullopt;
    const std::optional<uint64_t> at = body.Past(packed);
    if (!at) return std::nullopt;
    step.packed = std::make_shared<const gl::PackedChange>(open, *at, packed);
  }
  if (body.Left() != 0 || body.Total() != *sum) return std::nullopt;
  return film;
}

/// Once written, the pictures' bytes are left in the file, as if it had been read.
bool WriteFile(const std::filesystem::path& file, const Stored& film) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Whole or not at all: a run that stops while it writes leaves the file as it was.
  std::filesystem::path part = file;
  part += ".part";
  // Where each picture's bytes begin in the file, after its head up to the sum.
  constexpr uint64_t kHead = sizeof kMagic + sizeof kFormat + sizeof(uint64_t);
  std::vector<uint64_t> starts;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(&kFormat), sizeof kFormat);
    const std::streampos sumAt = out.tellp();
    uint64_t sum = 0;
    out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    Writer write(out);
    write.Put(film.identity);
    write.Put(film.renderer);
    write.Put(film.width);
    write.Put(film.height);
    write.Put(film.screenWidth);
    write.Put(film.screenHeight);
    write.Put(static_cast<uint32_t>(film.names.size()));
    for (const auto& [first, second] : film.names) {
      write.Put(first);
      write.Put(second);
    }
    write.Put(static_cast<uint32_t>(film.steps.size()));
    std::vector<char> bytes;
    bool whole = true;
    for (const Stored::Step& step : film.steps) {
      write.Put(step.from);
      write.Put(step.to);
      write.Put(step.area.x);
      write.Put(step.area.y);
      write.Put(step.area.width);
      write.Put(step.area.height);
      // A film read from a file that has since been harmed is not written.
      whole = whole && step.packed->Read(bytes);
      write.Put(static_cast<uint32_t>(bytes.size()));
      starts.push_back(kHead + write.Written());
      write.Bytes(bytes.data(), bytes.size());
    }
    sum = write.Total();
    out.seekp(sumAt);
    out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    out.close();
    if (!out || !whole) {
      std::filesystem::remove(part, error);
      return false;
    }
  }
  // Opened before it takes the file's name, so that it is the file just written.
  const std::shared_ptr<const OpenFile> written = OpenFile::Open(part);
  std::filesystem::rename(part, file, error);
  if (error) return false;
  if (written) {
    for (size_t step = 0; step < film.steps.size(); ++step)
      film.steps[step].packed->Leave(written, starts[step]);
  }
  return true;
}

/// The films being written, by their files, so that a view that reads one of those files meanwhile
/// takes the film from here: the file is whole only once written.
class Writing {
 public:
  /// Never destroyed: the threads that write outlast the end of `main`.
  static Writing& Of() {
    static Writing* const writing = new Writing;
    return *writing;
  }
  void Put(const std::filesystem::path& file, std::shared_ptr<const Stored> film) {
    const std::lock_guard lock(mutex);
    films[file] = std::move(film);
  }
  void Written(const std::filesystem::path& file, const std::shared_ptr<const Stored>& film) {
    const std::lock_guard lock(mutex);
    if (const auto found = films.find(file); found != films.end() && found->second == film)
      films.erase(found);
  }
  std::shared_ptr<const Stored> Find(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    const auto found = films.find(file);
    return found == films.end() ? nullptr : found->second;
  }

 private:
  std::mutex mutex;
  std::map<std::filesystem::path, std::shared_ptr<const Stored>> films;
};

}  // namespace

bool Fits(const Texture& target, const std::filesystem::path& file, const std::string& identity) {
  const Stored here = gl::KeptPictures::PlaceOf(gl::TextureStore::TargetOf(target), identity);
  if (const std::shared_ptr<const Stored> film = Writing::Of().Find(file))
    return gl::KeptPictures::SamePlace(*film, here);
  const std::shared_ptr<const OpenFile> open = OpenFile::Open(file);
  if (!open) return false;
  Reader read(*open, 0);
  if (!ReadStart(read)) return false;
  Reader body(*open, read.At());
  Stored film;
  return ReadPlace(body, film, identity) && gl::KeptPictures::SamePlace(film, here);
}

void Read(const Texture& target, std::filesystem::path file, std::string identity) {
  gl::KeptPictures* kept = gl::TextureStore::KeptOf(target, true);
  if (const std::shared_ptr<const Stored> film = Writing::Of().Find(file)) {
    std::promise<std::optional<Stored>> taken;
    taken.set_value(film->identity == identity ? std::optional<Stored>(*film) : std::nullopt);
    kept->StoresFilm(identity, taken.get_future());
    return;
  }
  kept->StoresFilm(identity, WorkQueue::Ahead().Submit([file = std::move(file), identity] {
    return ReadFile(file, identity);
  }));
}

void LetGo(const Texture& target) {
  if (gl::KeptPictures* kept = gl::TextureStore::KeptOf(target, false)) kept->LetGoOfStored();
}

void AwaitRead(const Texture& target) {
  if (gl::KeptPictures* kept = gl::TextureStore::KeptOf(target, false)) kept->AwaitStored();
}

std::future<bool> Write(const Texture& target, std::filesystem::path file) {
  gl::KeptPictures* kept = gl::TextureStore::KeptOf(target, false);
  std::optional<Stored> film =
      kept ? kept->TakeFilm(gl::TextureStore::TargetOf(target)) : std::nullopt;
  if (!film) {
    std::promise<bool> none;
    none.set_value(false);
    return none.get_future();
  }
  auto writing = std::make_shared<const Stored>(std::move(*film));
  Writing::Of().Put(file, writing);
  return WorkQueue::Ahead().Submit([file = std::move(file), film = std::move(writing)] {
    const bool written = WriteFile(file, *film);
    if (!written) Log(LogLevel::Failure, fmt::format("Could not write {}", file.string()));
    Writing::Of().Written(file, film);
    return written;
  });
}

Counts CountsOf(const Texture& target) {
  const gl::KeptPictures* kept = gl::TextureStore::KeptOf(target, false);
  if (!kept) return {};
  const auto counts = kept->FilmCounts();
  return {counts.read, counts.painted, counts.overRead, counts.overPainted};
}

}  // namespace brinko::KeptFilm
