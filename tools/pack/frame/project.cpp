/*
 * Indexes a checkout's assets when a Project is built and then answers lookups on them. The
 * constructor lists the files, parses the YAML ones in parallel into the cache behind Yaml, and
 * then sorts them by folder and extension into manifests, words, pictures, models and
 * replacements. After that the index does not change, so reading it needs no lock; the mutex
 * guards just the two caches, of parsed files and of fingerprints. A fingerprint is kept once
 * measured, so a file that changes later keeps its old one for this Project's life.
 */
#include "tools/pack/frame/project.h"

#include <algorithm>

#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"

namespace brinko::pack {
namespace {

namespace fs = std::filesystem;

void Define(Project::Named& named, const std::string& name, const Source& value) {
  const auto [first, isNew] = named.emplace(name, value);
  if (!isNew) value.Fail("\"" + name + "\" is already given at " + first->second.Where());
}

Source Lookup(const Project::Named& named, std::string_view name) {
  const auto found = named.find(name);
  return found == named.end() ? Source() : found->second;
}

/// The lock is not held while computing: two threads may do the same work, but none waits.
template <class Map, class Compute>
auto Memoised(std::mutex& mutex, Map& known, const typename Map::key_type& key, Compute compute) {
  {
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(key); found != known.end()) return found->second;
  }
  // Two threads may both get here for one key; emplace keeps the first value, and both return that
  // one. If compute throws, nothing is stored and the next call tries again.
  auto value = compute();
  const std::lock_guard lock(mutex);
  return known.emplace(key, std::move(value)).first->second;
}

}  // namespace

Project::Project(fs::path projectRoot, Makers allMakers)
    : root(std::move(projectRoot)), makers(std::move(allMakers)) {
  std::vector<std::pair<fs::path, fs::path>> files;
  for (const fs::path& folder : AssetFolders(root)) {
    for (const fs::path& name : FilesUnder(root / folder))
      files.emplace_back(folder, name);
  }

  Mistakes mistakes;
  InParallel(files.size(), [&](size_t i) {
    const auto& [folder, name] = files[i];
    if (name.extension() == ".yaml") mistakes.Guard({}, [&] { Yaml(folder / name); });
  });
  // One thread, in list order, since ReadFolderFile fills the index without a lock and Define
  // blames the later of two duplicates.
  for (const auto& [folder, name] : files) {
    mistakes.Guard({}, [&] { ReadFolderFile(folder, name); });
  }
  mistakes.ThrowIfAny();
  // A PNG replaces an SVG or YAML entry of the same name. They are held apart until here because
  // Define would refuse the pair. With cow.svg and cow.png, "cow" means the PNG.
  for (const auto& [name, picture] : drawnPictures)
    pictures[name] = picture;
}

std::vector<fs::path> Project::AssetFolders(const fs::path& root) {
  std::vector<fs::path> folders{"assets"};
  if (!fs::is_directory(root / "src")) return folders;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const fs::path folder = entry.path().lexically_relative(root);
    // A folder of code may have that name too.
    if (folder.filename() == "assets" && !fs::exists(entry.path() / "CMakeLists.txt"))
      folders.push_back(folder);
  }
  std::ranges::sort(folders);
  return folders;
}

// The order of the cases matters: a YAML file under "replacements" is a replacement, and
// words/farm.pack.yaml is a manifest rather than a list of words.
void Project::ReadFolderFile(const fs::path& folder, const fs::path& name) {
  const fs::path file = folder / name;
  const std::string top = *name.begin();
  const bool isYaml = name.extension() == ".yaml";
  if (top == "replacements") {
    replacements.push_back({file, name.lexically_relative(top)});
  } else if (isYaml && (!name.has_parent_path() || name.string().ends_with(".pack.yaml"))) {
    manifests.push_back(Yaml(file));
  } else if (isYaml && (top == "words" || top == "pictures")) {
    const Source entries = Yaml(file);
    for (const auto& [id, entry] : entries.Fields())
      Define(top == "words" ? words : pictures, id, entry);
  } else if (isYaml && top == "models") {
    const Source entries = Yaml(file);
    for (const auto& [id, entry] : entries.Fields())
      Define(models, id, entry);
  } else if (top == "pictures" && (name.extension() == ".svg" || name.extension() == ".png")) {
    // Parsing a dummy text gives a value that stands at the picture file, so messages and the
    // folder used in fingerprints come from there.
    const Source fileName = Source::Parse("file", file).MakeText(name.filename());
    Define(name.extension() == ".png" ? drawnPictures : pictures, name.stem(),
           fileName.MakeMap({{"file", fileName}}));
  }
}

Source Project::Word(std::string_view id) const {
  return Lookup(words, id);
}

Source Project::OwnPicture(std::string_view name) const {
  return Lookup(pictures, name);
}

Source Project::OwnModel(std::string_view name) const {
  return Lookup(models, name);
}

// The first key of a description names its maker, so key order matters: {say: ..., voice: ...}
// goes to "say".
const Makers::value_type& Project::MakerOf(const Source& description) const {
  if (!description.IsMap() || description.Fields().empty()) {
    description.Fail("expected a description, such as {picture: cow}");
  }
  const std::string& kind = description.Fields().front().first;
  const auto found = makers.find(kind);
  if (found != makers.end()) return *found;
  std::string known;
  for (const auto& [name, maker] : makers)
    known += " " + name;
  description.Fail("nothing makes \"" + kind + "\" (a folder's name ends in /); the kinds are" +
                   known);
}

Source Project::Yaml(const fs::path& file) const {
  return Memoised(mutex, parsed, file,
                  [&] { return Source::Parse(ReadFile(root / file).value_or(""), file); });
}

std::string Project::Fingerprint(const std::string& input) const {
  return Memoised(mutex, fingerprints, input, [&] { return MeasureFingerprint(input); });
}

// Splits at the first space, so a path may hold spaces itself. The space is required, even after
// "words": without it substr throws std::out_of_range.
std::string Project::MeasureFingerprint(std::string_view input) const {
  const std::string_view sort = input.substr(0, input.find(' '));
  const std::string_view name = input.substr(sort.size() + 1);
  if (sort == "maker") {
    const auto found = makers.find(name);
    return found == makers.end() ? "" : std::to_string(found->second.version);
  }
  if (sort == "file") {
    // An absolute name replaces the root here, as the path's operator/ does.
    const fs::path file = root / name;
    if (!fs::is_regular_file(file)) return "";
    // Installed files can be huge, and change only with their package.
    if (name.starts_with("/usr/")) return std::to_string(fs::file_size(file));
    return Hash(ReadFile(file).value_or(""));
  }
  // The folder is hashed along with the content, since a file name inside the value, as in {file:
  // cow.svg}, means another file in another folder. Line numbers are left out, so moving an entry
  // within its file changes nothing.
  const auto fingerprint = [](const Source& value) {
    return value ? Hash(value.File().parent_path().string() + value.Canonical()) : "";
  };
  if (sort == "words") {
    std::string listing;
    for (const auto& [id, word] : words)
      listing += id + " " + fingerprint(word) + "\n";
    return Hash(listing);
  }
  return fingerprint(sort == "word"    ? Word(name)
                     : sort == "model" ? OwnModel(name)
                                       : OwnPicture(name));
}

}  // namespace brinko::pack
