/*
 * Deals pairs from a table of keys and the pictures that belong to them. Prepare flattens the rows
 * for the player's country into a map from picture to key and shuffles the pictures.
 * GenerateObjects draws from those, with a set of what was asked kept across boards.
 */
#include "games/relation/table_game.h"

#include "content/clips.h"
#include "core/country.h"
#include "platform/base/random.h"
#include "theme/palette.h"

namespace brinko::relation {

std::map<std::string, std::string> TableRules::Matchings(bool inChile) const {
  std::map<std::string, std::string> keys;
  for (const Matching& row : table) {
    // Drops the rows meant for the other region. Among those kept, a picture listed twice would
    // end with the key of the later row.
    if (row.region == (inChile ? Region::Elsewhere : Region::Chile)) continue;
    for (const std::string& picture : row.pictures)
      keys[picture] = row.key;
  }
  return keys;
}

const std::string& TableRules::WordOf(const std::string& picture) const {
  const auto other = soundOverride.find(picture);
  return other == soundOverride.end() ? picture : other->second;
}

void TableGame::Prepare() {
  RelationActivityChallengeBase::Prepare();
  matchings = rules->Matchings(Country::FromChile());
  for (const auto& [picture, key] : matchings)
    imageIds.push_back(picture);
  // The map yields its pictures in alphabetical order, so the dealing order comes from this
  // shuffle.
  Random::Shuffle(imageIds);
}

std::vector<TableGame::Pair> TableGame::GenerateObjects(int numOptions) {
  std::vector<Pair> pairs;
  std::vector<std::string> candidates = imageIds;
  while (Count(pairs) < numOptions) {
    pairs.push_back(rules->partner == Partner::Picture ? TakeTwoPictures(candidates)
                                                       : TakeWithKey(candidates));
    // The pair's id is its key. Once "ma" is dealt, all its pictures leave the candidates, or a
    // second "ma" on the board would make two joins right. The table must therefore have at least
    // as many keys as a board has pairs.
    std::erase_if(candidates,
                  [&](const std::string& id) { return matchings.at(id) == pairs.back().id; });
  }
  return pairs;
}

// Prefers the first picture not yet asked. When all the remaining candidates have been, the first
// of them is asked again.
TableGame::Pair TableGame::TakeWithKey(const std::vector<std::string>& candidates) {
  const auto fresh =
      std::ranges::find_if(candidates, [&](const std::string& id) { return !used.contains({id}); });
  const std::string& picture = fresh == candidates.end() ? At(candidates, 0) : *fresh;
  used.insert(std::set{picture});
  const std::string& key = matchings.at(picture);
  return {key, PictureSide(picture), KeySide(key)};
}

TableGame::Pair TableGame::TakeTwoPictures(const std::vector<std::string>& candidates) {
  for (const std::string& first : candidates) {
    const std::string& key = matchings.at(first);
    for (const std::string& partner : candidates) {
      if (partner == first || matchings.at(partner) != key) continue;
      // A set ignores order, so "dove" with "ball" and "ball" with "dove" count as the same pair.
      // The insertion fails for one already asked, and the search goes on.
      if (used.insert(std::set{first, partner}).second)
        return {key, PictureSide(first), PictureSide(partner)};
    }
  }
  throw std::logic_error("the table has fewer pairs than its boards ask for");
}

// An override changes the sound alone: "puppet" still shows "puppet_1" while it says
// "puppet_marioneta".
TableGame::Side TableGame::PictureSide(const std::string& picture) const {
  return {.optionId = picture,
          .picture = Picture(picture + "_1"),
          .clip = Sound(rules->WordOf(picture))};
}

// A vowel is shown as a picture of its letter, and a syllable as text on a random light colour.
// Games that join two pictures do not come here.
TableGame::Side TableGame::KeySide(const std::string& key) const {
  if (rules->partner == Partner::Vowel) {
    return {.optionId = key,
            .picture = Picture("letter_challenge_03_fill_" + key),
            .clip = Clips::GetAudioClipTeacherLetter(key)};
  }
  return {.optionId = key,
          .text = key,
          .clip = Clips::GetSyllableAudioClip(key),
          .color = Random::Pick(theme::kLightColors)};
}

}  // namespace brinko::relation
