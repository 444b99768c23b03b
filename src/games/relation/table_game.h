#pragma once

#include <map>
#include <set>

#include "challenges/templates/relation/relation_activity_challenge_base.h"
#include "games/relation/settings.h"

namespace brinko::relation {

/// What the right column shows.
enum class Partner { Vowel, Syllable, Picture };
enum class Region { Everywhere, Chile, Elsewhere };

/// Pictures whose names share a vowel or a syllable.
struct Matching {
  std::string key;
  std::vector<std::string> pictures;
  Region region = Region::Everywhere;
};

struct TableRules {
  Settings settings;
  Partner partner;
  std::vector<Matching> table;
  /// Pictures that go by another word.
  std::map<std::string, std::string> soundOverride;

  /// The key of each picture.
  std::map<std::string, std::string> Matchings(bool inChile) const;
  const std::string& WordOf(const std::string& picture) const;
};

/// Registers the activity that the rules describe, which must outlive the app's registry. Each game
/// of the family does so from its own folder.
void RegisterTable(const TableRules& rules);
/// Those registered, in that order.
const std::vector<const TableRules*>& TableGames();

/// Joins a picture to its vowel or syllable, or to a picture that shares it.
class TableGame final : public RelationActivityChallengeBase {
 public:
  const TableRules* rules = nullptr;

 private:
  void Prepare() override;
  std::vector<Pair> GenerateObjects(int numOptions) override;
  Pair TakeWithKey(const std::vector<std::string>& candidates);
  Pair TakeTwoPictures(const std::vector<std::string>& candidates);
  Side PictureSide(const std::string& picture) const;
  Side KeySide(const std::string& key) const;

  std::map<std::string, std::string> matchings;
  std::vector<std::string> imageIds;
  /// The pictures that have been asked, each alone or with its partner.
  std::set<std::set<std::string>> used;
};

}  // namespace brinko::relation
