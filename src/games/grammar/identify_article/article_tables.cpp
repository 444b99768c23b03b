/*
 * Holds the tables behind the article games and builds the text their board shows. A variant gives
 * its levels, the articles offered in each, and the words to ask about. From a word it makes two
 * texts, one with a gap for the article and one with the article in place; the variant's form
 * decides whether the article goes before the text or is already inside it.
 */
#include "games/grammar/identify_article/article_tables.h"

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/base/errors.h"
#include "platform/base/strings.h"

namespace brinko::identify_article {
namespace {

using enum Articles;

// In the order of the Articles enum, because NameOf uses the enum's value as the index: UNAS is 3
// and gives "UNAS". A new article must be added at the same place in both.
constexpr std::string_view kNames[] = {"UN", "UNA", "UNOS", "UNAS", "EL", "LA", "LOS", "LAS"};

// A word's level counts from 1, so a word marked 3 is asked with the tiles of the third entry in
// levels. Its article must be among those tiles, or no tile fits. Each level also has at least as
// many words as turns to win; the second level of Identify_Article_2 has exactly three for three.
const Variant kVariants[] = {
    {.slug = "LIN_VIS_Identify_Article_1",
     .form = Form::BeforeWord,
     .instruction = "companion_select_article_by_word",
     .cardCode = "IDA1",
     .levels = {{4, {UN, UNA}}, {4, {UNOS, UNAS}}, {4, {UN, UNA, UNOS, UNAS}}},
     .words =
         {
             {1, UN, "nest"},          {1, UN, "sun"},           {1, UN, "panda"},
             {1, UN, "tomato"},        {1, UNA, "hand"},         {1, UNA, "wool"},
             {1, UNA, "coin"},         {1, UNA, "bottle"},       {2, UNOS, "lemon_s"},
             {2, UNOS, "dices"},       {2, UNOS, "melon_s"},     {2, UNAS, "smoking_pipe_s"},
             {2, UNAS, "shovel_s"},    {2, UNAS, "magnifier_s"}, {3, UN, "chocolate"},
             {3, UN, "candy_caramel"}, {3, UN, "dog"},           {3, UN, "sun"},
             {3, UNA, "chair"},        {3, UNA, "bed"},          {3, UNA, "table"},
             {3, UNA, "wool"},         {3, UNOS, "melon_s"},     {3, UNOS, "balloon_s"},
             {3, UNOS, "fishes"},      {3, UNOS, "egg_s"},       {3, UNAS, "magnifier_s"},
             {3, UNAS, "rose_s"},      {3, UNAS, "ant_s"},
         }},
    {.slug = "LIN_VIS_Identify_Article_2",
     .form = Form::BeforePhrase,
     .cardCode = "IDA2",
     .levels = {{3, {EL, LA}}, {3, {LOS, LAS}}, {4, {EL, LA, LOS, LAS}}},
     .words =
         {
             {1, LA, "house"},
             {1, LA, "apple"},
             {1, LA, "ant"},
             {1, EL, "brush"},
             {2, LOS, "duck_s"},
             {2, LOS, "fishes"},
             {2, LAS, "sheep_s"},
             {3, LA, "spider"},
             {3, LA, "dove"},
             {3, LAS, "apple_s"},
             {3, EL, "rabbit"},
             {3, EL, "penguin"},
             {3, LOS, "horse"},
         }},
    {.slug = "LIN_VIS_Identify_Article_3",
     .form = Form::InPhrase,
     .instruction = "companion_put_correct_article_by_image",
     .cardCode = "IDA3",
     .levels = {{4, {UN, UNA, UNOS, UNAS}}, {4, {UN, UNA, UNOS, UNAS}}},
     .words =
         {
             {1, UNAS, "house_s"},
             {1, UNAS, "coin_s"},
             {1, UNOS, "balloon_s"},
             {1, UNOS, "banana"},
             {1, UNA, "rose"},
             {1, UNA, "backpack"},
             {1, UN, "drum"},
             {1, UN, "shoe"},
             {2, UN, "chocolate"},
             {2, UN, "pencil"},
             {2, UNOS, "candies"},
             {2, UNOS, "necklace_s"},
             {2, UNA, "tie"},
             {2, UNAS, "ball_s"},
             {2, UNAS, "flower_s"},
         }},
};

Text TextOf(const Variant& variant, const WordArticle& word) {
  if (variant.form == Form::BeforeWord) return kit::WordText(word.wordId);
  // The key is in lower case throughout: "house" in the second variant gives
  // "p_lin_vis_identify_article_2_house". The bars in the stored text become spaces.
  return Texts::GetTextActivities(AsciiLower("p_" + variant.slug + "_" + word.wordId))
      .Replace("|", " ");
}

}  // namespace

std::string NameOf(Articles article) {
  return std::string(At(kNames, static_cast<int>(article)));
}

std::span<const Variant> Variants() {
  return kVariants;
}

Text Variant::HiddenPhrase(const WordArticle& word) const {
  const Text gap = "<color=black>" + kit::Gap(NameOf(word.article)) + "</color>";
  const Text text = TextOf(*this, word);
  // The brackets make the full stop follow either form; without them only the second branch would
  // get it.
  return (form == Form::InPhrase ? kit::WithGap(text, NameOf(word.article), gap)
                                 : gap + " " + text) +
         ".";
}

Text Variant::CompletedPhrase(const WordArticle& word) const {
  // For InPhrase the stored text already contains the article, so it needs only its full stop. The
  // other forms put the article in front, in lower case.
  const Text text = TextOf(*this, word);
  return form == Form::InPhrase ? text + "."
                                : kit::Sentence({AsciiLower(NameOf(word.article)), text});
}

}  // namespace brinko::identify_article
