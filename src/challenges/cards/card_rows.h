#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko {

/// A card that answers are recorded on.
struct UniqueCardRow {
  std::string id;
  /// How many different questions it expects, which chooses its percentage rule.
  int questions = 1;
  /// Whether it counts in the composed cards.
  bool considered = true;
};

/// A card that averages unique cards, and is itself a part of the general card.
struct ComposedCardRow {
  std::string id;
  std::vector<UniqueCardRow> unique;
};

/// The achievement cards of one activity. They must name exactly the ids that it records on.
///
///     {.general = "CAC_ENCC", .unique = {{"UAC_ENCC_MAS", 8}, {"UAC_ENCC_IGU", 1}}}
struct CardRows {
  /// The composed card whose percentage is the activity's progress: the mean of all the others.
  std::string general;
  std::vector<UniqueCardRow> unique;
  std::vector<ComposedCardRow> composed;

  bool IsEmpty() const { return general.empty(); }
};

/// The usual rows: "CAC_" + code over the one card "UAC_" + code.
CardRows OneCard(std::string_view code, int questions);

/// An activity's one card, written once: the rows that its entry registers and the id that its
/// answers are recorded on both come from the code.
///
///     constexpr CardCode kCard{"IDW1"};
///     .cards = OneCard(kCard, 9),              // "CAC_IDW1" over "UAC_IDW1"
///     Record(word, correct, kCard.Unique());  // "UAC_IDW1"
class CardCode {
 public:
  constexpr explicit CardCode(std::string_view code) : code(code) {}

  constexpr std::string_view Code() const { return code; }
  /// "UAC_" + code.
  std::string Unique() const { return "UAC_" + std::string(code); }

 private:
  std::string_view code;
};

CardRows OneCard(CardCode card, int questions);

/// Registrations outlive the world. An activity's entry registers its own rows.
void RegisterCardRows(std::string slug, CardRows rows);
/// Of an activity whose entry is let go of.
void ForgetCardRows(std::string_view slug);
/// Null for an activity without cards.
const CardRows* FindCardRows(std::string_view slug);

}  // namespace brinko
