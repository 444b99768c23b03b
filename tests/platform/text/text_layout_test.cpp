/*
 * Tests the way from tagged text to placed glyphs: Markup turns tags into formats for single
 * characters, and TextLayout breaks those into lines and places them in a box. Most tests go
 * through Arranged and then question the finished layout about lines, sizes, characters or links.
 * The expected numbers rest on a default font size of 10 and a line height of 1.25 times the size.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/text/font.h"

namespace brinko {
namespace {

using testing::ElementsAre;

// Set has to come before Arrange, which places the text in a box whose lower corner is the origin.
TextLayout Arranged(std::string_view text, Vec2 size, const TextStyle& style = {}) {
  TextLayout layout;
  layout.Set(text, style);
  layout.Arrange({Vec2(0), size});
  return layout;
}

std::vector<std::string> TextsOf(const TextLayout& layout, std::span<const TextSpan> spans) {
  std::vector<std::string> texts;
  for (const TextSpan& span : spans)
    texts.push_back(layout.TextOf(span));
  return texts;
}

TEST(Markup, ReadsEveryFormOfColour) {
  // Every text shows exactly one character, so a tag taken for text would change the count. In the
  // last case the closing tag ends the inner colour and black applies again.
  const std::pair<const char*, Color> cases[] = {
      {"<color=black>a", kBlack},
      {"<color=#4C91FF>a", Color::Hex(0x4C91FF)},
      {"<COLOR=\"#4c91ff80\">a", Color::Bytes(0x4C, 0x91, 0xFF, 0x80)},
      {"<#16CC90>a</color>", Color::Hex(0x16CC90)},
      {"<color=black><#FFFFFF></color>a", kBlack},
  };
  for (const auto& [text, color] : cases) {
    const Markup markup = Markup::Parse(text);
    ASSERT_EQ(markup.characters.size(), 1u) << text;
    EXPECT_EQ(markup.characters[0].format.color, color) << text;
  }
}

TEST(Markup, ShowsWhatIsNoTagAndCountsTheSourceByCharacter) {
  // Unknown names, a size that is no number and a lone bracket stay in the text as they are.
  EXPECT_EQ(StripTags("3 < 5 > 2 <b>sí</b> <x> <size=big> <"), "3 < 5 > 2 sí <x> <size=big> <");
  const Markup markup = Markup::Parse("ñá<u>ü</u>o");
  // The ü follows ñ, á and the three characters of the tag, hence 5; counted in UTF-8 bytes it
  // would be 7.
  EXPECT_EQ(markup.characters[2].sourceIndex, 5);
  EXPECT_TRUE(markup.characters[2].format.underline);
  EXPECT_FALSE(markup.characters[3].format.underline);
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyAWordThatCannotFit) {
  const TextLayout layout = Arranged("el ñandú corre\n\nya", {45, 100});
  // The space at a break stays with the line before it, and an empty line still counts: four lines
  // of 12.5 make the 50 expected below.
  EXPECT_THAT(TextsOf(layout, layout.Lines()), ElementsAre("el ñandú ", "corre\n", "\n", "ya"));
  EXPECT_THAT(TextsOf(layout, layout.Words()), ElementsAre("el", "ñandú", "corre", "ya"));
  EXPECT_FLOAT_EQ(layout.PreferredHeight(45), 50);
  EXPECT_EQ(Arranged("mmm", {1, 100}).Lines().size(), 3u);
  EXPECT_EQ(Arranged("el ñandú corre", {1, 100}, {.wrap = false}).Lines().size(), 1u);
}

TEST(TextLayout, FitsItsOwnPreferredWidthAndAligns) {
  // Arranged in a box one unit wide, the text still reports its unwrapped width. Given exactly
  // that width, it must stay on one line.
  const float width = Arranged("dos palabras", {1, 1}).PreferredWidth();
  EXPECT_EQ(Arranged("dos palabras", {width, 20}).Lines().size(), 1u);
  EXPECT_NEAR(Arranged("dos palabras ", {100, 40}).Extent().Center().x, 50, 0.01);
  const TextLayout corner = Arranged("dos palabras", {100, 40}, {.align = TextAlign::TopRight});
  // The top of the box is y = 40, so y grows upwards and the last letter's upper right corner
  // meets the corner of the box.
  EXPECT_NEAR(glm::distance(corner.Characters().back().rect.Max(), Vec2(100, 40)), 0, 0.01);
}

TEST(TextLayout, SizeTagsScaleTheirCharacters) {
  const TextLayout layout = Arranged("a<size=20>a</size><size=50%>a</size><size=+2>a", {100, 40});
  std::vector<float> ems;
  for (const TextCharacter& character : layout.Characters())
    ems.push_back(character.em);
  // From the base of 10: 20 is absolute, 50% gives 5 and +2 gives 12. The tallest then sets the
  // line height, 1.25 * 20 = 25.
  EXPECT_THAT(ems, ElementsAre(10, 20, 5, 12));
  EXPECT_FLOAT_EQ(layout.Extent().size.y, 25);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatSplitsNoWord) {
  const Vec2 box{40, 100};
  const float size = Arranged("hipopótamo", box, {.bestFit = true, .maxSize = 1000}).UsedSize();
  EXPECT_EQ(Arranged("hipopótamo", box, {.fontSize = size}).Lines().size(), 1u);
  // A quarter more than the chosen size already splits the word, which shows that the fit stops
  // close to the limit.
  EXPECT_EQ(Arranged("hipopótamo", box, {.fontSize = size + 0.25f}).Lines().size(), 2u);
  EXPECT_EQ(Arranged("sol", box, {.bestFit = true}).UsedSize(), 10);
  // Nothing fits a box without area, so the size falls to the minimum and no further.
  EXPECT_EQ(Arranged("sol", {0, 0}, {.bestFit = true, .minSize = 4}).UsedSize(), 4);
}

TEST(TextLayout, FindsCharactersAndLinks) {
  const TextLayout layout =
      Arranged("un <link=\"7\"><mark=#FF0>león</mark></link>\nel gato duerme", {200, 40});
  // Tags take no index: u, n, space, l, e, ó puts the accented letter at 5.
  const Vec2 accent = layout.Characters()[5].rect.Center();
  EXPECT_EQ(layout.CharacterAt(accent), 5);
  ASSERT_EQ(layout.LinkAt(accent), 0);
  const TextLink& link = layout.Links()[0];
  EXPECT_EQ(link.id, "7");
  EXPECT_EQ(layout.TextOf({link.first, link.count}), "león");

  const Vec2 beside{199, accent.y};
  EXPECT_EQ(layout.CharacterAt(beside), -1);
  EXPECT_EQ(layout.LinkAt(beside), -1);
  // The nearest character is the n at 6, not the line break after it at 7.
  EXPECT_EQ(layout.NearestCharacter(beside), 6);
  EXPECT_EQ(Arranged(" ", {10, 10}).NearestCharacter(accent), -1);
}

TEST(TextLayout, HandwritingJoinsAcrossColoursAndPrintKeepsLettersApart) {
  const TextStyle cursive{.font = Typeface::Handwriting};
  const auto glyphsOf = [&](std::string_view text) {
    std::vector<uint32_t> ids;
    const TextLayout layout = Arranged(text, {100, 20}, cursive);
    for (const TextGlyph& glyph : layout.Glyphs())
      ids.push_back(glyph.id);
    return ids;
  };
  // Joined writing gives more glyphs than letters, and a colour tag inside the word must not
  // change them. Print gives "fin" three glyphs, so f and i do not merge.
  EXPECT_GT(glyphsOf("bola").size(), 4u);
  EXPECT_EQ(glyphsOf("<color=red>b</color>ola"), glyphsOf("bola"));
  EXPECT_EQ(Arranged("fin", {100, 20}).Glyphs().size(), 3u);
}

TEST(TextLayout, PrintGivesTheSmallLItsTailSoThatItIsNoCapitalI) {
  for (const Typeface font : {Typeface::Print, Typeface::PrintBold}) {
    // The tail turns out to the right at its foot: the l is much wider than a bar.
    const auto width = [&](std::string_view letter) {
      const TextLayout layout = Arranged(letter, {100, 20}, {.font = font});
      // Glyph numbers belong to one typeface, so the layout and the rasterizer have to use the
      // same one.
      return Font::Get(font).Rasterize(layout.Glyphs()[0].id, 100, 0).width;
    };
    EXPECT_GT(width("l"), 2.2f * width("|"));
  }
}

}  // namespace
}  // namespace brinko
