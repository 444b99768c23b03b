/*
 * Covers the scrambling of the words, the Spanish of the sentences and the recording of answers
 * for the variants of the word-ordering game. Scrambled orders are compared with lists written out
 * in full, and sentences with a table keyed by variant slug and card. The answer test runs once
 * for each slug it is given, lets the player make one mistake and one right move, and looks at
 * what was logged.
 */
#include "games/agreement/order_words/order_words.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "challenges/kit/phrases.h"
#include "challenges/kit/variants.h"
#include "tools/drive/play/player.h"

namespace brinko::order_words {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAreArray;
using Game = Challenge_LIN_VIS_Order_Words_Sentence_1;

TEST(OrderWords, TheScrambledOrdersAreTheReversedSentenceTurnedAndNeverTheSentenceItself) {
  // Words are counted from 1. The first order is the reversed sentence, and each next one moves
  // the last word to the front: 4 3 2 1, then 1 4 3 2, then 2 1 4 3. A sentence of two to five
  // words has one order fewer than it has words, so the turn that would leave the last word in its
  // place, 3 2 1 4, is left out; seven words give five orders.
  const std::map<int, std::vector<std::vector<int>>> candidates = {
      {2, {{2, 1}}},
      {3, {{3, 2, 1}, {1, 3, 2}}},
      {4, {{4, 3, 2, 1}, {1, 4, 3, 2}, {2, 1, 4, 3}}},
      {5, {{5, 4, 3, 2, 1}, {1, 5, 4, 3, 2}, {2, 1, 5, 4, 3}, {3, 2, 1, 5, 4}}},
      {7,
       {{7, 6, 5, 4, 3, 2, 1},
        {1, 7, 6, 5, 4, 3, 2},
        {2, 1, 7, 6, 5, 4, 3},
        {3, 2, 1, 7, 6, 5, 4},
        {4, 3, 2, 1, 7, 6, 5}}},
  };
  for (const auto& [n, arrangements] : candidates) {
    Sentence sentence{.level = 1, .card = "test"};
    for (int i = 0; i < n; ++i)
      sentence.words.push_back(fmt::format("w{}", i));
    // Stops here on a wrong count, since the loop below asks for each order by its number.
    ASSERT_EQ(sentence.Arrangements(), Count(arrangements)) << n;
    for (int k = 0; k < Count(arrangements); ++k)
      EXPECT_THAT(sentence.Arrangement(k), ElementsAreArray(arrangements[k])) << n << " " << k;
    for (int draw = 0; draw < 20; ++draw)
      EXPECT_NE(sentence.GetShuffled(), sentence.words) << n;
  }
}

/// Every sentence as the child builds it, which must be native Spanish.
const std::map<std::string, std::string> kSpanish = {
    {"LIN_VIS_Order_Words_1 girl", "La niña baila."},
    {"LIN_VIS_Order_Words_1 rabbit", "El conejo salta."},
    {"LIN_VIS_Order_Words_1 chair", "La silla es verde."},
    {"LIN_VIS_Order_Words_1 raining", "Hoy está lloviendo."},
    {"LIN_VIS_Order_Words_1 child", "El niño juega con la pelota."},
    {"LIN_VIS_Order_Words_1 dolphin", "El delfín nada y salta."},
    {"LIN_VIS_Order_Words_Sentence_1 racquet", "La raqueta."},
    {"LIN_VIS_Order_Words_Sentence_1 cheese", "El queso."},
    {"LIN_VIS_Order_Words_Sentence_1 guitar", "La guitarra."},
    {"LIN_VIS_Order_Words_Sentence_1 airplane", "El avión."},
    {"LIN_VIS_Order_Words_Sentence_1 candle", "La vela."},
    {"LIN_VIS_Order_Words_Sentence_1 drum", "El tambor."},
    {"LIN_VIS_Order_Words_Sentence_1 sunshade", "El quitasol rosado."},
    {"LIN_VIS_Order_Words_Sentence_1 package", "El paquete morado."},
    {"LIN_VIS_Order_Words_Sentence_1 shoe", "El zapato negro."},
    {"LIN_VIS_Order_Words_Sentence_1 heart", "El corazón rojo."},
    {"LIN_VIS_Order_Words_Sentence_1 indian", "El niño mapuche come un queque."},
    {"LIN_VIS_Order_Words_Sentence_1 pancake", "El panqueque tiene miel."},
    {"LIN_VIS_Order_Words_Sentence_1 gardener", "El jardinero riega las flores."},
    {"LIN_VIS_Order_Words_Sentence_1 train_2", "El tren corre muy veloz."},
    {"LIN_VIS_Order_Words_Sentence_2 trumpet", "La trompeta es dorada."},
    {"LIN_VIS_Order_Words_Sentence_2 star", "La estrella es azul."},
    {"LIN_VIS_Order_Words_Sentence_2 spinning_top", "Mi trompo es azul."},
    {"LIN_VIS_Order_Words_Sentence_2 dessert", "El postre es delicioso."},
    {"LIN_VIS_Order_Words_Sentence_2 otter", "La nutria tiene cuatro patas."},
    {"LIN_VIS_Order_Words_Sentence_2 clover", "El trébol tiene cuatro hojas."},
    {"LIN_VIS_Order_Words_Sentence_2 trophy", "El trofeo está en la mesa."},
    {"LIN_VIS_Order_Words_Sentence_2 sled", "El trineo se desliza en la nieve."},
    {"LIN_VIS_Order_Words_Sentence_2 braid", "La trenza tiene lazos amarillos."},
    {"LIN_VIS_Order_Words_Sentence_2 train", "El tren para en cada estación."},
    {"LIN_VIS_Order_Words_Sentence_2 suit", "El traje negro es elegante."},
    {"LIN_VIS_Order_Words_Sentence_2 tricycle", "El triciclo rojo está nuevo."},
};

TEST(OrderWords, EverySentenceReadsAsSpanishFromItsPillsWithItsOwnPlaceForEachWord) {
  const drive::AppDriver driver;
  int sentences = 0;
  for (const Variant& variant : Variants()) {
    std::map<int, int> byLevel;
    for (const Sentence& sentence : variant.sentences) {
      const std::string label = fmt::format("{} {}", variant.slug, sentence.card);
      ++byLevel[sentence.level];
      ++sentences;
      // A set drops repeats, so equal sizes mean that no word comes twice; a repeated word would
      // have two places that fit.
      EXPECT_EQ(std::set(sentence.words.begin(), sentence.words.end()).size(),
                sentence.words.size())
          << label;
      // Join adds nothing but the spaces, so the capital and the full stop must come from the
      // pills themselves.
      std::vector<Text> pills;
      for (const std::string& word : sentence.words)
        pills.push_back(sentence.PillText(word));
      const auto expected = kSpanish.find(label);
      ASSERT_NE(expected, kSpanish.end()) << label;
      EXPECT_EQ(Text::Join(pills, " "), expected->second) << label;
    }
    for (const auto& [level, count] : byLevel)
      EXPECT_GE(count, 2) << variant.slug << " level " << level;
    // A level without sentences has no entry in the map and slips past the loop above; the count
    // of levels catches it.
    EXPECT_EQ(byLevel.size(), 3u) << variant.slug;
  }
  // The lookups catch a sentence without a row in the table, and this a row left over.
  EXPECT_EQ(sentences, Count(kSpanish));
}

class OrderWordsAnswers : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver;
  // GetParam() can be used here, as the parameter is set before the fixture is built. The driver
  // is declared first because play is built with it.
  drive::Play play{driver, GetParam(), true};
};

INSTANTIATE_TEST_SUITE_P(Variants, OrderWordsAnswers,
                         testing::Values("LIN_VIS_Order_Words_1",
                                         "LIN_VIS_Order_Words_Sentence_2"));

TEST_P(OrderWordsAnswers, AWordOnAnotherPlaceAndAWordOnItsOwnAreBothRecordedOnTheSentence) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  const std::string card =
      "UAC_" + std::string(kit::VariantOf(Variants(), GetParam(), &Variant::slug).card);
  // Both moves go into one record, with two attempts and one right, under the card of the variant
  // and with the sentence's card as its question.
  EXPECT_THAT(answers, ElementsAreArray({LoggedAnswer{card, game.current.card, 2, 1}}));
}

}  // namespace
}  // namespace brinko::order_words
