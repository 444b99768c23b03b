/*
 * Holds the table of how each word's 3D object is placed, scaled, turned, voiced and animated.
 * `GetData` asks `Find` for a copy of the word's row, or for the default pose, and then fills in
 * the sound name if the row left it empty. The rows are never changed after they are built.
 */
#include "content/experience_data.h"

#include <algorithm>

namespace brinko::ExperienceData {
namespace {

// Words that share a model share one row.
struct Row {
  std::vector<std::string_view> words;
  ExperienceDataObj data;
};

ExperienceDataObj Find(std::string_view wordId) {
  // Built on the first call and kept. The values follow the field order of `ExperienceDataObj`:
  // position, scale, rotation, audio, animations. Fields left off the end keep their defaults, so
  // "cat" has no audio and the animation list {0}.
  static const std::vector<Row> rows = {
      {{"banana"}, {{0, -0.2f, 0}, Vec3(1.5f), {0, 124, 0}}},
      {{"camel", "dromedary"},
       {{-0.042f, -0.14f, 0}, Vec3(0.2f), {0, 133, 0}, "camel_walk_effect"}},
      {{"cat"}, {{0, -0.1f, 0}, Vec3(0.15f), {0, 205, 0}}},
      {{"chameleon", "lizard"}, {{0, -0.08f, 0}, Vec3(0.3f), {0, 300, 0}}},
      {{"cone"}, {{0, -0.15f, 0}, {0.2f, 0.3f, 0.2f}, {0, 180, 0}}},
      {{"cow"}, {{0, -0.1f, 0}, Vec3(0.18f), {0, 160, 0}}},
      {{"crab"}, {{0, -0.1f, 0}, Vec3(0.2f), {0, 208, 0}, "", {0, 1}}},
      {{"dolphin"}, {{0, 0, 0}, Vec3(1.3f), {67, 25, -112}, "Dolphin_Idle_4"}},
      {{"drum"}, {{0.03f, -0.1f, 0}, Vec3(0.3f), {41, 194, 0}, "drum_play_1"}},
      {{"elephant"}, {{0, -0.15f, 0}, Vec3(1.1f), {0, 168, 0}, "Elephant_Trumpet_1"}},
      {{"face_skin"}, {{0.066f, -1.337f, 0.118f}, Vec3(0.62f), {-2.767f, 122.386f, -15.584f}}},
      {{"flower", "sunflower"}, {{0, -0.15f, 0}, Vec3(0.05f), {0, 180, 0}, "Flower_Sneeze"}},
      {{"ghost"}, {{0, -0.12f, 0}, Vec3(0.18f), {0, 180, 0}, "", {2}}},
      {{"hippo", "hippopotamus"}, {{0.06f, 0.1f, 0}, Vec3(0.1f), {0, 101, 0}, "", {0, 1}}},
      {{"hotdog", "hotdog_cl"}, {{0, -0.22f, 0}, Vec3(0.5f), {-40, 0, 0}}},
      {{"igloo"}, {{0, -0.08f, 0}, Vec3(0.0015f), {0, 214, 0}}},
      {{"island"}, {{0, -0.06f, 0}, Vec3(0.15f), {0, 140, 0}, "Island_Seagull_Coconut"}},
      {{"magnet"}, {{0, 0, 0}, Vec3(0.5f), {0, 0, 0}}},
      {{"nest"}, {{0, 0, 0}, Vec3(0.1f), {22, 180, 0}, "", {3}}},
      {{"pencil"}, {{0, -0.03f, 0}, {0.1f, 0.1f, 0.13f}, {60, -114, 0}}},
      {{"raccoon"}, {{0, -0.12f, 0}, Vec3(0.25f), {0, 165, 0}, "", {0, 2}}},
      {{"shoe", "shoes", "sneaker", "sneakers"}, {{0, -0.02f, 0}, Vec3(0.7f), {21, 132, -9}}},
      {{"spider"}, {{0, -0.05f, 0}, Vec3(0.2f), {0, 140, 0}, "", {0, 1, 2}}},
      {{"volcano"}, {{0, 0.02f, 0}, Vec3(0.08f), {0, 180, 0}, "Volcano_Lava"}},
      {{"worm"}, {{0, -0.1f, 0}, Vec3(0.3f), {0, 144, 0}, "", {1}}},
      {{"xylophone", "xylophone_cl"}, {{-0.04f, 0, 0}, Vec3(0.1f), {-80, 0, 0}, "", {1}}},
      {{"zebra"}, {{0, -0.12f, 0}, Vec3(0.16f), {0, 225, 0}, "", {1}}},
  };
  for (const Row& row : rows) {
    // The match is exact and case-sensitive, and the first row that holds the word wins.
    if (std::ranges::find(row.words, wordId) != row.words.end()) return row.data;
  }
  // A model stands on its origin and faces away from a camera that looks along z.
  return {.position = {0, -0.1f, 0}, .rotation = {0, 165, 0}};
}

}  // namespace

ExperienceDataObj GetData(std::string_view wordId) {
  ExperienceDataObj data = Find(wordId);
  // The word that was asked for names the sound, not the first word of its row: "lizard" gets
  // "lizard", though it shares the row of "chameleon", while "dromedary" keeps the row's
  // "camel_walk_effect".
  if (data.audio.empty()) data.audio = wordId;
  return data;
}

}  // namespace brinko::ExperienceData
