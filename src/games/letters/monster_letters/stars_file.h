#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json_record.h"

namespace brinko::monster_letters {

/// The stars that one letter has earned: index 0 is the star of level 1.
struct StarsAcquired {
  std::string id;
  /// Always three after reading.
  std::vector<bool> stars = std::vector<bool>(3, false);

  void Fields(JsonFields& field) {
    field("id", id);
    field("stars", stars);
  }
};

/// The child's file of stars, "lin_vis_1_monster_letter_stars.json": UTF-16 with its mark, compact
/// JSON of one "Items" array.
struct StarsFile {
  std::vector<StarsAcquired> Items;

  void Fields(JsonFields& field) { field("Items", Items); }
};

inline constexpr std::string_view NAME_FILE_STARTS = "lin_vis_1_monster_letter_stars.json";

/// A to Z with Ñ after N, whatever the language, each with no star.
std::vector<StarsAcquired> DefaultStars();

/// The records that a file's text holds, in the file's order. A text that is not such a file gives
/// the default list, and a letter that it lacks is added without stars where the default list has
/// it, so that every card of the menu finds its record.
std::vector<StarsAcquired> ParseStars(std::optional<std::string_view> text);
std::string WriteStars(const std::vector<StarsAcquired>& stars);

/// The playing child's file; absent when nobody plays.
std::optional<std::filesystem::path> StarsPath();
std::vector<StarsAcquired> LoadStars();
/// False when it could not be written, as when the disk is full.
bool SaveStars(const std::vector<StarsAcquired>& stars);

/// 3 when the star of level 3 is earned, else 2 for level 2, 1 for level 1, or 0.
int StarsShown(const StarsAcquired& record);

}  // namespace brinko::monster_letters
