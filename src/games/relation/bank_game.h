#pragma once

#include "challenges/templates/relation/relation_activity_challenge_base.h"
#include "games/relation/settings.h"

namespace brinko::relation {

/// How a handle presents its word.
enum class Look { Speaker, Picture, Word, Captioned };

/// Word ids. Without a second one, both handles stand for the first.
struct QuestionPair {
  std::string a;
  std::string b;
};

struct BankLevel {
  Look left;
  Look right;
  std::vector<QuestionPair> pairs;
};

struct BankRules {
  Settings settings;
  /// One for each level, or one that all of them deal from.
  std::vector<BankLevel> banks;
  /// Those of a language whose words pair otherwise, as rhymes do.
  std::vector<std::pair<LANGUAGE, std::vector<BankLevel>>> banksIn = {};

  const std::vector<BankLevel>& BanksIn(LANGUAGE language) const;
};

/// Registers the activity that the rules describe, which must outlive the app's registry. Each game
/// of the family does so from its own folder.
void RegisterBank(const BankRules& rules);
/// What a game of the family registers from its own file, over the function that gives its rules:
///
///     BankRules Rules() { return {...}; }
///     const Activities::Registration kRegistration(RegisterBankOf<Rules>);
template <BankRules (*rules)()>
void RegisterBankOf() {
  static const BankRules kept = rules();
  RegisterBank(kept);
}
/// Those registered, in that order.
const std::vector<const BankRules*>& BankGames();

/// Joins a word to its sound, picture, rhyme or plural.
class BankGame final : public RelationActivityChallengeBase {
 public:
  const BankRules* rules = nullptr;

 private:
  void Prepare() override;
  std::vector<Pair> GenerateObjects(int numOptions) override;
  Side Present(const std::string& word, Look look) const;

  std::vector<BankLevel> banks;
  int qid = 0;
};

}  // namespace brinko::relation
