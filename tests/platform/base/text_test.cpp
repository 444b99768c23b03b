/*
 * Checks that text is indexed, cut and changed by whole characters rather than bytes, and that the
 * string helpers split, replace and parse strictly. The cases share no state, so they can run in
 * any order.
 */
#include "platform/base/text.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersNotBytes) {
  const Text word = "pingüiño";
  // The accented ü and ñ take two bytes each in UTF-8, so a count of bytes would give 10.
  EXPECT_EQ(word.Length(), 8);
  EXPECT_EQ(word[6], "ñ");
  EXPECT_EQ(word.Substring(3, 3), "güi");
  // A start equal to the length is allowed and gives nothing; one further, as below, throws.
  EXPECT_EQ(word.Substring(8), "");
  EXPECT_EQ(word.IndexOf("i", 2), 5);
  EXPECT_EQ(word.LastIndexOf("o"), 7);
  EXPECT_EQ(word.IndexOf("u"), -1);
  // Remove takes out "üi" and leaves "pingño"; position 5 then lies between ñ and o.
  EXPECT_EQ(word.Remove(4, 2).Insert(5, "á"), "pingñáo");
  EXPECT_EQ(Text("ñandú").Reversed(), "údnañ");
  EXPECT_THROW(word[8], ScriptError);
  EXPECT_THROW(word[-1], ScriptError);
  EXPECT_THROW(word.Substring(9), ScriptError);
}

TEST(Text, ComposesAccentsAndSurvivesBadBytes) {
  EXPECT_THAT(Text("n\u0303u\u0301").Characters(), ElementsAre("ñ", "ú"));
  EXPECT_THAT(Text("\x80z").Characters(), ElementsAre("\uFFFD", "z"));
}

TEST(Text, MixesWithStrings) {
  const std::string article = "el ";
  const std::string phrase = article + Text("ñu") + "!";
  EXPECT_EQ(Text(phrase), phrase);
  EXPECT_EQ(std::string_view(phrase), Text(phrase));
  EXPECT_EQ(fmt::format("<{}>", Text(phrase)), "<el ñu!>");
}

TEST(Text, KnowsTheLettersOfItsLanguages) {
  EXPECT_EQ(Text("ñandú maçã").ToUpper(), "ÑANDÚ MAÇÃ");
  EXPECT_EQ(Text("ÁRBOL").ToLower().Capitalized(), "Árbol");
  // The ñ is a letter of its own here and stays, while ú, ç and ã lose their marks.
  EXPECT_EQ(Text("Ñandú maçã").StripAccents(), "Ñandu maca");
  EXPECT_EQ(Text("Ñandú").StripAllMarks(), "Nandu");
  EXPECT_TRUE(Text("ñÁç").IsLetter());
  EXPECT_FALSE(Text("¿").IsLetter());
  EXPECT_TRUE(Text("Ü").IsVowel());
  EXPECT_FALSE(Text().IsVowel());

  std::vector<Text> words = {"oso", "ñu", "Zorro", "nube", "árbol", "azul"};
  // Accents and case don't decide the order, but ñ sorts after n, so "nube" comes before "ñu".
  std::ranges::sort(words, Text::Alphabetical);
  EXPECT_THAT(words, ElementsAre("árbol", "azul", "nube", "ñu", "oso", "Zorro"));
}

TEST(Strings, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split("-a--b", '-'), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(Split("", '-'), ElementsAre(""));
  EXPECT_THAT(SplitNonEmpty("/a//b/", '/'), ElementsAre("a", "b"));
  // What was put in is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
  for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"})
    EXPECT_FALSE(ParseInt(text));
  for (const char* text : {"1,5", "nan", "inf"})
    EXPECT_FALSE(ParseFloat(text));
}

}  // namespace
}  // namespace brinko
