/*
 * Checks which words of a page become keyword links and how they are marked up. The fixture puts
 * the keywords straight into the story's current script, runs MarkKeywords, and compares the whole
 * rich text or just the words inside its tags. Nothing is parsed or prepared, so a test must
 * itself give the keywords in lower case and longest first.
 */
#include <gmock/gmock.h>

#include "stories/story.h"

namespace brinko {
namespace {

class PageText : public testing::Test {
 protected:
  std::string Marked(std::string_view page, std::vector<std::string> keywords) {
    // One story serves several calls within a test, and a link's id is a position in this list, so
    // old words must go first.
    story.current.keywords.words.clear();
    for (std::string& word : keywords) {
      story.current.keywords.words.push_back({.word = word, .id = word});
    }
    return story.MarkKeywords(Text(page));
  }
  /// The keyword occurrences as the marking leaves them, without their tags.
  std::vector<std::string> Links(std::string_view page, std::vector<std::string> keywords) {
    const std::string rich = Marked(page, std::move(keywords));
    std::vector<std::string> found;
    // The pattern matches where the mark tag ends and the colour tag begins. The word starts after
    // the colour tag's closing bracket.
    for (size_t open = rich.find("><#"); open != rich.npos; open = rich.find("><#", open + 1)) {
      const size_t start = rich.find('>', open + 1) + 1;
      found.push_back(rich.substr(start, rich.find("</color>", start) - start));
    }
    return found;
  }

  Story story;
};

TEST_F(PageText, AKeywordIsALinkToItsPositionWithTheMarkAndTheWordColours) {
  story.markColor = Color{1, 0xDD / 255.0f, 0x77 / 255.0f, 0x80 / 255.0f};
  story.wordColor = Color::Hex(0x2840A0);
  EXPECT_EQ(Marked("La Pelota roja.", {"pelota"}),
            "La <link=\"0\"><mark=#FFDD7780><#2840A0>Pelota</color></mark></link> roja.");
  EXPECT_EQ(Marked("Nada que marcar.", {"pelota"}), "Nada que marcar.");
}

TEST_F(PageText, AKeywordCountsOnlyAsAWholeWord) {
  // Case is ignored in matching, but each word comes back as the page writes it.
  EXPECT_THAT(Links("Sol, girasol y sol. Sol", {"sol"}), testing::ElementsAre("Sol", "sol", "Sol"));
  EXPECT_THAT(Links("El solcito y el señor", {"sol", "se"}), testing::IsEmpty());
}

// Letters of Portuguese and the ü of Spanish join a word as the other accented letters do.
TEST_F(PageText, EveryLetterOfTheThreeLanguagesKeepsAShorterKeywordOut) {
  const struct {
    std::string_view page;
    std::string keyword;
  } kCases[] = {{"A maçã caiu", "ma"},   {"Um pingüino", "ping"}, {"Minha irmã", "irm"},
                {"Ele põe a mesa", "p"}, {"O niño", "ni"},        {"La canción", "canci"}};
  for (const auto& [page, keyword] : kCases) {
    // In "A maçã caiu", taking ç for a word's end would wrongly link "ma".
    EXPECT_THAT(Links(page, {keyword}), testing::IsEmpty()) << page;
  }
  EXPECT_THAT(Links("Maçã, maçã", {"maçã"}), testing::ElementsAre("Maçã", "maçã"));
}

TEST_F(PageText, TheLongerOfTwoKeywordsWinsWhereBothCouldStand) {
  // In the order the preparation leaves them: longest first.
  EXPECT_THAT(Links("Un lápiz nuevo y otro lápiz.", {"lápiz nuevo", "lápiz"}),
              testing::ElementsAre("lápiz nuevo", "lápiz"));
}

}  // namespace
}  // namespace brinko
