#pragma once

#include <array>
#include <source_location>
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

/// A unique card that an activity's rows name: what a game records its answers on. It is had only
/// from a `CardSet`, a `CardCode` or `FindCard`, so a game cannot record on a card that its entry
/// does not register. It views text that lives as long as what it was had from; the default one is
/// `kNoCard`.
class UniqueCard {
 public:
  constexpr UniqueCard() = default;

  constexpr std::string_view Id() const { return id; }
  constexpr operator std::string_view() const { return id; }
  constexpr bool IsNone() const { return id.empty(); }
  constexpr bool operator==(const UniqueCard&) const = default;
  friend constexpr bool operator==(UniqueCard card, std::string_view id) { return card.id == id; }

 private:
  constexpr explicit UniqueCard(std::string_view id) : id(id) {}

  template <size_t>
  friend class CardSet;
  friend class CardCode;
  friend UniqueCard FindCard(std::string_view, std::string_view, std::source_location);

  std::string_view id;
};

/// For an answer that no card counts.
inline constexpr UniqueCard kNoCard{};

/// A unique card as a `CardSet` writes it.
struct CardRow {
  std::string_view id;
  int questions = 1;
  bool considered = true;
};

/// An activity's cards, written once where its entry and its game both read them. Looking a card
/// up by its id happens as the game compiles, and a wrong id is an error at the line that names it.
///
///     constexpr CardSet kCards{"CAC_IVT1", {{"UAC_IVT1PA"}, {"UAC_IVT1PR", 2}}};
///     .cards = kCards,
///     Record(verb, correct, kCards["UAC_IVT1PR"]);
template <size_t N>
class CardSet {
 public:
  consteval CardSet(std::string_view general, const CardRow (&rows)[N]) : general(general) {
    for (size_t i = 0; i < N; ++i)
      unique[i] = rows[i];
  }

  consteval UniqueCard operator[](std::string_view id) const {
    for (const CardRow& row : unique)
      if (row.id == id) return UniqueCard(row.id);
    NoCardOfThatIdInTheSet();
    return {};
  }

  operator CardRows() const {
    CardRows rows{.general = std::string(general)};
    for (const CardRow& row : unique)
      rows.unique.push_back({std::string(row.id), row.questions, row.considered});
    return rows;
  }

 private:
  // Not constexpr: reaching it as the game compiles stops the build at the lookup.
  static void NoCardOfThatIdInTheSet() {}

  std::string_view general;
  std::array<CardRow, N> unique{};
};

/// An activity's one card, written once: the rows that its entry registers and the card that its
/// answers are recorded on both come from the code.
///
///     constexpr CardCode kCard{"IDW1"};
///     .cards = OneCard(kCard, 9),              // "CAC_IDW1" over "UAC_IDW1"
///     Record(word, correct, kCard.Unique());  // "UAC_IDW1"
class CardCode {
 public:
  consteval explicit CardCode(std::string_view code) : length(code.size()) {
    if (code.empty() || code.size() > kLongest) CodeTooLongOrEmpty();
    for (size_t i = 0; i < kPrefix.size(); ++i)
      unique[i] = kPrefix[i];
    for (size_t i = 0; i < code.size(); ++i)
      unique[kPrefix.size() + i] = code[i];
  }

  constexpr std::string_view Code() const { return {unique + kPrefix.size(), length}; }
  /// "UAC_" + code, viewing this code: it lives as long as the code does.
  constexpr UniqueCard Unique() const { return UniqueCard({unique, kPrefix.size() + length}); }

 private:
  static constexpr std::string_view kPrefix = "UAC_";
  static constexpr size_t kLongest = 24;
  static void CodeTooLongOrEmpty() {}

  char unique[kPrefix.size() + kLongest]{};
  size_t length;
};

CardRows OneCard(const CardCode& card, int questions);

/// The card `id` of the activity `slug`, for an id made from the game's data, such as a letter's.
/// Throws, naming the id and the line of the game that asked, when the activity's rows do not
/// name it. An empty id is no card. The card lives as long as the activity's registration.
UniqueCard FindCard(std::string_view slug, std::string_view id,
                    std::source_location where = std::source_location::current());

/// Registrations outlive the world. An activity's entry registers its own rows.
void RegisterCardRows(std::string slug, CardRows rows);
/// Of an activity whose entry is let go of.
void ForgetCardRows(std::string_view slug);
/// Null for an activity without cards.
const CardRows* FindCardRows(std::string_view slug);

}  // namespace brinko
