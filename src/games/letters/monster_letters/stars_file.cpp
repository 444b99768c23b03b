/*
 * Keeps each letter's stars in a JSON file in the child's folder. Loading finds the path, reads
 * the text and has ParseStars turn it into a complete list, falling back to the default one when
 * there is no child, file or readable content. Saving goes the other way and reports whether it
 * worked.
 */
#include "games/letters/monster_letters/stars_file.h"

#include <algorithm>

#include "core/child_files.h"
#include "core/childrens_controller.h"
#include "core/local_files.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace brinko::monster_letters {
namespace {

constexpr std::string_view kAlphabet[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "Ñ", "O", "P", "Q",
                                          "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The child who is playing comes first, and the stored choice stands in when there is none or its
// id is empty. The result can still be empty, which StarsPath turns into no path.
std::string ChildId() {
  if (ChildrensController::HasChildPlaying()) {
    const std::string& id = ChildrensController::ChildPlaying().id;
    if (!id.empty()) return id;
  }
  return ChildrensController::StoredChoice().child_id;
}

}  // namespace

std::vector<StarsAcquired> DefaultStars() {
  std::vector<StarsAcquired> stars;
  for (std::string_view letter : kAlphabet)
    stars.push_back({.id = std::string(letter)});
  return stars;
}

std::vector<StarsAcquired> ParseStars(std::optional<std::string_view> text) {
  if (!text) return DefaultStars();
  const std::optional<Json> json = Json::Parse(*text);
  if (!json || !json->IsObject() || !(*json)["Items"].IsArray()) {
    LogWarning("<challente><file> - the stars file cannot be read; every letter starts again");
    return DefaultStars();
  }
  std::vector<StarsAcquired> stars = FromJson<StarsFile>(*json).Items;
  // StarsShown reads index 2 unchecked, so each record must hold three: a lone true becomes true,
  // false, false, and a longer list is cut.
  for (StarsAcquired& record : stars)
    record.stars.resize(3, false);
  // A letter that the file lacks goes where the default list has it.
  auto at = stars.begin();
  // Here `at` stays just behind the last letter handled. If the file holds only A and C, A moves
  // it to C's place, B is inserted there, and D onwards follow C. If the file starts with B, A
  // goes in front of it.
  for (StarsAcquired& fallback : DefaultStars()) {
    const auto found = std::ranges::find(stars, fallback.id, &StarsAcquired::id);
    if (found != stars.end()) {
      at = std::next(found);
      continue;
    }
    // Inserting can move the whole vector, so `at` is renewed from the iterator that insert
    // returns.
    at = std::next(stars.insert(at, std::move(fallback)));
  }
  return stars;
}

std::string WriteStars(const std::vector<StarsAcquired>& stars) {
  return ToJson(StarsFile{stars}).Dump(false);
}

std::optional<std::filesystem::path> StarsPath() {
  const std::string child = ChildId();
  if (child.empty()) return std::nullopt;
  const std::optional<std::filesystem::path> folder = ChildFiles::GetPathFolderChild(child);
  if (!folder) return std::nullopt;
  return *folder / NAME_FILE_STARTS;
}

std::vector<StarsAcquired> LoadStars() {
  const std::optional<std::filesystem::path> path = StarsPath();
  LogInfo("<challente><file> - LoadStarsAcquiredProgress {} at {}", ChildId(),
          path ? path->string() : "");
  // No child or no file yet is the ordinary first run, so it gives the default list without the
  // warning in ParseStars.
  if (!path || !FileExists(*path)) return DefaultStars();
  const std::optional<std::string> text = ReadTextFile(*path);
  return ParseStars(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

bool SaveStars(const std::vector<StarsAcquired>& stars) {
  const std::optional<std::filesystem::path> path = StarsPath();
  LogInfo("<challente><file> - SaveStarsAcquiredProgress {} at {}", ChildId(),
          path ? path->string() : "");
  // Without a path nothing is written and the result is false, the same answer as for a failed
  // write.
  return path && LocalFiles::SaveToDisk(*path, WriteStars(stars));
}

int StarsShown(const StarsAcquired& record) {
  // The highest star decides, whatever the lower ones say: false, false, true still gives 3.
  if (record.stars[2]) return 3;
  if (record.stars[1]) return 2;
  return record.stars[0] ? 1 : 0;
}

}  // namespace brinko::monster_letters
