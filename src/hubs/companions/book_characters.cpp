/*
 * Holds the fixed table of workbook characters, which pairs each model's animation states with the
 * clips they say, and looks a character up by slug. The table is built on the first call and lives
 * until the program ends, so the pointers that hubs keep into it stay valid.
 */
#include "hubs/companions/book_characters.h"

#include <algorithm>
#include <stdexcept>

namespace brinko {

std::span<const BookCharacter> BookCharacters() {
  // A state without a category says nothing but still has to be listed: entering it is what lets
  // the one before speak again.
  static const std::vector<BookCharacter::State> firstBooks = {{"intro"},
                                                               {"hello", "hello"},
                                                               {"thinking", "thinking"},
                                                               {"encourage", "encourage"},
                                                               {"congrats"},
                                                               {"walk"},
                                                               {"idle"}};
  static const std::vector<BookCharacter::State> quelu = {{"help_up", "encourage", 3},
                                                          {"hand_waving", "hello", 4, "help_up"},
                                                          {"walking", "thinking"},
                                                          {"idle"}};
  static const std::vector<BookCharacter::State> pumbi = {{"walking"},
                                                          {"hand_waving", "hello"},
                                                          {"congratulations"},
                                                          {"explanation", "thinking"},
                                                          {"help_up", "encourage", 3},
                                                          {"idle"}};
  // The ids differ from model to model: Quelu's hello is 1 and Pumbi's is 0, though both arm
  // "hand_waving".
  static const BookCharacter characters[] = {
      {"tq_wyj11_dobo", "dobo", "Dobo State", firstBooks, {0, "intro"}, {5, "intro"}},
      {"tq_wyj12_lirra", "lirra", "Lirra State", firstBooks, {0, "intro"}, {5, "intro"}},
      {"tq_wyj20_grum",
       "grum",
       "Grum State",
       firstBooks,
       {0, "intro"},
       {5, "intro"},
       "pronouns",
       true},
      {"tq_wyj30_quelu", "quelu", "Quelu State", quelu, {1, "hand_waving"}, {0, "hand_waving"}},
      {"tq_wyj40_pumbi", "pumbi", "Pumbi State", pumbi, {0, "hand_waving"}, {1, "hand_waving"}}};
  return characters;
}

const BookCharacter& BookCharacterOf(std::string_view slug) {
  const auto found = std::ranges::find(BookCharacters(), slug, &BookCharacter::slug);
  // The match is on the whole slug: "tq_wyj12_lirra" is found, "lirra" throws. Both calls view the
  // same static array, so their iterators can be compared.
  if (found == BookCharacters().end()) throw std::out_of_range("no book character of that slug");
  return *found;
}

}  // namespace brinko
