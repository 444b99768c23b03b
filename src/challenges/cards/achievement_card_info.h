#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// A super card: the challenges that the parents' progress menu shows as one bar.
struct SACIndex {
  std::string slug;
  std::vector<std::string> challenges;
};

/// What the progress menu asks of the card tables. Slugs and ids are matched exactly.
namespace AchievementCardInfo {

struct CardCount {
  std::string id;
  /// The questions of a unique card; the participants of a composed one.
  int count = 0;

  bool operator==(const CardCount&) const = default;
};

/// The general card, the other composed cards and then the unique ones. Empty without cards.
std::vector<CardCount> GetDiccionaryDataByChallenge(std::string_view slug);

std::optional<SACIndex> GetIndexSAC(std::string_view id);

/// The super cards of the workbooks for ages four to six, in the order in which they are searched.
inline constexpr std::array<std::string_view, 25> sacVKT{
    "SAC_ECOSY", "SAC_REOC1", "SAC_SWFS1", "SAC_VKT01", "SAC_FRP1",  "SAC_IICA",  "SAC_MEIS",
    "SAC_RING",  "SAC_DWSL",  "SAC_VMFF",  "SAC_SUMS3", "SAC_3DCZ",  "SAC_RECY",  "SAC_EMOM1",
    "SAC_VKT02", "SAC_COLS4", "SAC_DOBL1", "SAC_VKT03", "SAC_INIS1", "SAC_PART1", "SAC_POSO1",
    "SAC_VPN1",  "SAC_IDNP1", "SAC_ANIM",  "SAC_SEQC1"};

}  // namespace AchievementCardInfo
}  // namespace brinko
