#include "games/capture/capital_letter/capital_letter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"

namespace brinko::capture {
namespace {

// In each language a paragraph asks for exactly its words that begin with a capital, each once, and
// the capture level's right bubbles are capitals and its fillers are not.
TEST(Capture, TheCapitalsOfEachLanguagesParagraphsAreTheWordsItAsksFor) {
  for (const char* language : {"ES", "EN", "PT"}) {
    SCOPED_TRACE(language);
    const drive::AppDriver driver({.language = language});
    for (const int level : {1, 2}) {
      const CapitalParagraph& paragraph = CapitalParagraphOf(level);
      std::vector<Text> capitals;
      for (Text word : paragraph.text.Split(" ")) {
        while (word.Last().IsPunctuation())
          word = word.Substring(0, word.Length() - 1);
        if (word.First().IsUpper()) capitals.push_back(word);
      }
      std::vector<Text> asked;
      for (const std::string& id : paragraph.words)
        asked.push_back(Texts::GetTextNameCharacter(id));
      EXPECT_THAT(capitals, testing::UnorderedElementsAreArray(asked)) << paragraph.text.Utf8();
      EXPECT_EQ(Count(paragraph.Finder().Left()), Count(asked));
    }
    const CapitalLetterGame game;
    for (const bool right : {true, false}) {
      for (const WordDef& word :
           right ? game.levelDefs[0].correctWords : game.levelDefs[0].incorrectWords)
        EXPECT_EQ(Texts::GetTextNameCharacter(word.audioId).First().IsUpper(), right)
            << word.audioId;
    }
  }
}

}  // namespace
}  // namespace brinko::capture
