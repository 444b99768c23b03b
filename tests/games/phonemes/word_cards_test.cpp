/*
 * Checks the word cards games, in which letter pieces are dragged into the gaps of a word, for all
 * the variants that share one game class. The content tests check words, gaps, pieces and the
 * counting grid without playing. The fixture opens a variant by slug and plays it through OpenGaps
 * and the dealt pieces, where a gap and its piece carry the same letter as their name. Several
 * tests go from word to word, and they know a new one by IsAsking together with piecesFilled being
 * back at zero.
 */
#include "games/phonemes/word_cards/word_cards.h"

#include <gmock/gmock.h>

#include <set>

#include "ar/content_choices.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/clips.h"
#include "content/sounds_handler.h"
#include "core/brinko_info.h"
#include "core/setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "theme/theme.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::word_cards {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Game = Challenge_LIN_VIS_Vowel_Sequence_Cards_1;

TEST(WordCardsContent, EveryWordShownSpellsItsRowAndSaysEachOfItsLettersAsItSounds) {
  // In Spanish whatever the app's language: the gaps are those of the Spanish word.
  for (const char* language : {"ES", "EN", "PT"}) {
    SCOPED_TRACE(language);
    drive::AppDriver driver{{.language = language}};
    for (const Variant& variant : Variants()) {
      drive::EnterActivity(driver, std::string(variant.slug));
      for (const bool chile : {true, false}) {
        for (const Option& option : OptionsOf(variant.slug, chile)) {
          SCOPED_TRACE(fmt::format("{} {}", variant.slug, option.word));
          const Text word(option.word);
          EXPECT_EQ(ShownName(option), word);
          for (const int gap : GapsOf(option)) {
            // Stops before word[gap] could read past the end of the word.
            ASSERT_LT(gap, word.Length());
            // Each gap needs a piece among those that the variant deals, or the word could not be
            // finished. PieceLetter first drops the accent, as the pieces carry plain capitals.
            EXPECT_THAT(variant.pieces, testing::Contains(PieceLetter(word[gap])));
          }
          for (int i = 0; i < word.Length(); ++i) {
            // The teacher's recording of the letter's sound, never its name.
            const Text sound = Clips::LetterSoundAt(word.ToLower(), i);
            EXPECT_TRUE(kit::WordTable::LetterSoundClip(sound, kit::WordTable::Voice::Teacher,
                                                        Need::Optional))
                << sound.Utf8();
          }
        }
      }
      drive::ReturnToMain(driver);
    }
  }
}

// A row without gaps of its own opens its small vowels, so the capital U of Uno stays and only
// index 2 is a gap. Accented vowels count, as the é at 6 in Dieciséis does. A row's gaps are read
// digit by digit: "25" means the indexes 2 and 5, which leaves the u of Quince in place, and "0"
// opens the consonant P of Pingüino.
TEST(WordCardsGaps, AreTheRowsGapsOrElseTheVowelsInSmallLetters) {
  const struct {
    Option option;
    std::vector<int> gaps;
  } rows[] = {
      {{.word = "Uno"}, {2}},
      {{.word = "Ocho"}, {3}},
      {{.word = "Cuatro"}, {1, 2, 5}},
      {{.word = "Quince", .gaps = "25"}, {2, 5}},
      {{.word = "Dieciséis"}, {1, 2, 4, 6, 7}},
      {{.word = "Pingüino", .gaps = "0"}, {0}},
      {{.word = "Jirafa"}, {1, 3, 5}},
  };
  for (const auto& row : rows) {
    EXPECT_THAT(GapsOf(row.option), ElementsAreArray(row.gaps)) << row.option.word;
  }
}

TEST(WordCardsGaps, AFilledGapShowsTheAccentThatTheWordHasThere) {
  // Index 2 of León is ó, so the plain piece O is shown as the word's own ó.
  EXPECT_EQ(FilledLetter({.word = "León"}, 2, "O"), "ó");
  EXPECT_EQ(FilledLetter({.word = "Dieciséis"}, 6, "E"), "é");
  // The e at index 2 has no accent, so the piece's capital stays as it is.
  EXPECT_EQ(FilledLetter({.word = "Dieciséis"}, 2, "E"), "E");
  EXPECT_EQ(PieceLetter("ó"), "O");
}

TEST(WordCardsContent, ChileHasThePeanutInThePlaceOfTheFly) {
  const auto slugs = [](bool chile) {
    std::vector<std::string_view> level2;
    for (const Option& option : OptionsOf("LIN_VIS_Consonant_Sequence_Cards_1", chile)) {
      if (option.level == 2) level2.push_back(option.slug);
    }
    return level2;
  };
  // The order matters as well: the two lists differ in their first word and agree in the other
  // three.
  EXPECT_THAT(slugs(true), ElementsAre("peanut", "palm", "wolf", "whistle"));
  EXPECT_THAT(slugs(false), ElementsAre("fly", "palm", "wolf", "whistle"));
}

TEST(CountingGrid, HoldsAsManyThingsAsTheNumberWithTheShorterRowFirst) {
  for (int count = 1; count <= 20; ++count) {
    const std::vector<int> rows = GridRows(count);
    int things = 0;
    for (const int row : rows)
      things += row;
    EXPECT_EQ(things, count);
    // Starts at the second row, because the first alone may be shorter. All the rows after it must
    // be as long as the last.
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_EQ(rows[i], rows.back()) << count;
    EXPECT_GT(rows.front(), 0) << count;
  }
  EXPECT_THAT(GridRows(5), ElementsAre(1, 2, 2));
  EXPECT_THAT(GridRows(16), ElementsAre(4, 4, 4, 4));
  // Four full rows of 4 hold 16 of the 17 things, and the one left over goes in front.
  EXPECT_THAT(GridRows(17), ElementsAre(1, 4, 4, 4, 4));
  EXPECT_THAT(GridRows(0), testing::IsEmpty());
}

class WordCards : public testing::Test {
 protected:
  // Emplacing a new Play replaces the earlier one, so a test can open several activities one after
  // another.
  void Open(const std::string& slug) {
    play.emplace(driver, slug, false);
    drive::EnterActivity(driver, slug);
    driver.Until([&] { return play->Find<Game>().IsAsking(); }, "the first word");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> Piece(std::string_view letter) { return game().pieces->Find(letter); }
  // Finds a piece that is wrong for the first open gap, though it may fit a later one. The result
  // is empty if all the dealt pieces carry that gap's letter.
  Ref<Object> WrongPiece() {
    for (const Ref<Object>& piece : game().pieces->Dealt()) {
      if (piece->name != game().OpenGaps().front()->name) return piece;
    }
    return {};
  }
  // Needs at least one open gap, since front() of an empty list is undefined.
  void DropRight() {
    driver.Drag(Piece(game().OpenGaps().front()->name), game().OpenGaps().front());
  }
  void UntilAsking() {
    driver.Until([&] { return game().IsAsking(); }, "the board");
  }
  /// Fills every gap left, and waits for the word's success.
  void CompleteTheWord() {
    // The open gaps are read again on each pass, because every right drop closes one.
    while (!game().OpenGaps().empty()) {
      DropRight();
      driver.Wait(0.3f);
    }
    driver.Until(
        [&] { return !drive::LoggedAnswers().empty() && drive::LoggedAnswers()[0].successes; },
        "the word's success");
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(WordCards, AWordRecordsOneFailureAtItsFirstWrongDropAndOneSuccessWhenItIsComplete) {
  Open("LIN_VIS_Vowel_Sequence_Cards_2");
  const std::string slug(game().current.slug);
  for (int wrong = 0; wrong < 2; ++wrong) {
    // The gap stays open after a wrong drop, so the second pass aims at the same one.
    driver.Drag(WrongPiece(), game().OpenGaps().front());
    UntilAsking();
  }
  // A right piece let go away from the gaps is wrong too.
  driver.Drag(Piece(game().OpenGaps().front()->name), Vec2(10, 10));
  UntilAsking();
  // Three wrong drops have been made by now, yet one attempt is logged.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSVP1", slug, 1, 0}));
  CompleteTheWord();
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSVP1", slug, 2, 1}));
}

TEST_F(WordCards, EachActivityRecordsTheWordOnItsOwnCard) {
  const struct {
    const char* slug;
    const char* card;
  } kCards[] = {
      {"LIN_VIS_Vowel_Sequence_Cards_1", "UAC_RVFP"},
      {"LIN_VIS_Vowel_Sequence_Cards_2", "UAC_RSVP1"},
      {"LIN_VIS_Vowel_Sequence_Cards_3", "UAC_RSVP2"},
      {"LIN_VIS_Consonant_Sequence_Cards_1", "UAC_RSICM"},
      {"LIN_VIS_Consonant_Sequence_Cards_2", "UAC_RCMP"},
  };
  for (const auto& [slug, card] : kCards) {
    SCOPED_TRACE(slug);
    Open(slug);
    // Copied before the word is played, because current moves on to the next word.
    const std::string word(game().current.slug);
    driver.Drag(WrongPiece(), game().OpenGaps().front());
    UntilAsking();
    CompleteTheWord();
    // One wrong drop and a completed word give two attempts and one success in each activity. The
    // card is what differs.
    EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{card, word, 2, 1}));
    drive::ReturnToMain(driver);
  }
}

TEST_F(WordCards, AFinishedNumberWordBringsAsManyThings) {
  Open("LIN_VIS_Vowel_Sequence_Cards_3");
  // The slugs of this activity are numbers written as digits, so the slug itself tells how many
  // things to expect.
  const int number = std::stoi(std::string(game().current.slug));
  while (!game().OpenGaps().empty()) {
    DropRight();
    driver.Wait(0.3f);
  }
  Object& stage = game().objectView->Stage();
  // The stage holds something else until the grid comes, so the wait looks for its first row by
  // name.
  driver.Until([&] { return stage.ChildCount() > 0 && stage.Child(0).name == "Row 1"; },
               "the grid");
  int things = 0;
  // The things are the children of the rows: 5 would come as rows of 1, 2 and 2.
  for (Object* row : stage.Children())
    things += row->ChildCount();
  EXPECT_EQ(things, number);
  // Stars fly over it, and the first thing of the grid makes its noise.
  EXPECT_TRUE(std::ranges::any_of(game().burst->object->Children(),
                                  [](const Object* star) { return star->IsActive(); }));
  const Ref<SoundsHandler> noises = stage.Child(0).Child(0).Child(0).Get<SoundsHandler>();
  // Whether the first thing has a noise depends on which word was dealt, so this stops the test
  // before the playing check could fail for that reason.
  ASSERT_TRUE(noises && noises->GetSound(0)) << "a thing that makes a noise, for this seed";
  EXPECT_TRUE(game().objectSound->IsPlaying());
}

TEST_F(WordCards, AThingThatMakesANoiseMakesItAMomentAfterItComes) {
  Open("LIN_VIS_Vowel_Sequence_Cards_1");
  // The second level has no such thing, and the third two of its three.
  std::set<bool> seen;
  // Ends as soon as a thing with a noise and one without have both been met, or after six words.
  for (int word = 0; word < 6 && seen.size() < 2; ++word) {
    SCOPED_TRACE(game().current.slug);
    const AudioSource& noise = *game().objectSound;
    // Not heard yet half a second after it came.
    driver.Wait(0.5f);
    EXPECT_EQ(noise.Position(), 0);
    bool heard = false;
    // Sixty frames are the limit for a noise to begin. A silent thing uses them all, which is how
    // its silence is shown.
    for (int frame = 0; frame < 60 && !heard; ++frame) {
      driver.Step();
      heard = noise.IsPlaying() && noise.Position() > 0;
    }
    // The idle flag must agree with what was heard, in both directions.
    EXPECT_EQ(heard, game().current.idle);
    seen.insert(game().current.idle);
    while (!game().OpenGaps().empty())
      DropRight();
    // IsAsking alone could still be true for the word just finished. No filled pieces means that a
    // new board is out.
    driver.Until([&] { return game().IsAsking() && game().piecesFilled == 0; }, "the next word");
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WordCards, ALetterOfTheWordSaysItsSoundAndTheThingItsNameWhenTapped) {
  Open("LIN_VIS_Consonant_Sequence_Cards_2");
  const Text word = game().shown.ToLower();
  const AudioSource& voice = *game().sounds[0];
  for (int i = 0; i < word.Length(); ++i) {
    const Ref<Object> letter = game().wordRow->Find(fmt::format("Letter{}", i));
    // Positions without an object of this name are passed over, so only the letters that the row
    // shows are tapped.
    if (!letter) continue;
    SCOPED_TRACE(i);
    driver.Tap(letter);
    ASSERT_TRUE(voice.clip);
    // The sound is looked up from the whole word and the position, because a letter can sound
    // differently according to its neighbours.
    EXPECT_EQ(voice.clip, kit::WordTable::LetterSoundClip(Clips::LetterSoundAt(word, i)));
  }
  driver.Tap(game().objectView->object->Parent());
  ASSERT_TRUE(voice.clip);
  // The thing's name is spoken through the same source as the letters, so the clip must have
  // changed from the last letter's.
  EXPECT_EQ(voice.clip->Name(), game().current.slug);
}

TEST_F(WordCards, DealsTheNextLevelsWordsByItsOwnLevelWhileTheBarStillShowsTheLast) {
  Open("LIN_VIS_Vowel_Sequence_Cards_1");
  // The bar's level moves on only once its fill has run: here it never does.
  const auto barHeldBack = [] { ChallengeController::Instance().currentLevel = 0; };
  // The first two words are of level 1, and the third must already be of level 2.
  for (int word = 0; word < 2; ++word) {
    EXPECT_EQ(game().current.level, 1);
    while (!game().OpenGaps().empty())
      DropRight();
    driver.Until(
        [&] {
          // Runs on every poll, before the condition is read, so that the bar's level cannot move
          // on between two words.
          barHeldBack();
          return game().IsAsking() && game().piecesFilled == 0;
        },
        "the next word");
  }
  EXPECT_EQ(game().current.level, 2);
}

TEST_F(WordCards, EachThingFillsItsPanelWhateverCameBeforeIt) {
  Open("LIN_VIS_Vowel_Sequence_Cards_1");
  for (int word = 0; word < 6; ++word) {
    SCOPED_TRACE(game().current.slug);
    theme::View3D& view = *game().objectView;
    const Camera& camera = view.GetCamera();
    // Half the view's size at distance 1. Dividing an offset by its depth and then by this gives 1
    // at the edge of the view.
    const Vec2 half = camera.ViewSizeAt(1) / 2.0f;
    // How far towards the view's edges the boxes of the parts that stand reach, as they are seen:
    // the shadow under a thing is no part of it.
    float reach = 0;
    for (const Ref<Renderer>& part : view.Stage().GetAllInChildren<Renderer>()) {
      const Bounds box = part->WorldBounds();
      // Leaves out parts that are switched off and flat ones, whose height is under 1% of their
      // longer side: a box 2 wide and 0.01 high falls below the limit of 0.02.
      if (!part->IsEnabled() || box.Size().y < 0.01f * std::max(box.Size().x, box.Size().z))
        continue;
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose max or min for x, y and z, so 0 to 7 visits all eight
        // corners: 5 is max x, min y, max z.
        const Vec3 at = Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z) -
                        camera.object->Position();
        const float depth = glm::dot(at, camera.object->Forward());
        // With half.x at 0.25, a corner 1 to the right at depth 4 gives 1 / 4 / 0.25 = 1, exactly
        // the edge. The largest value over both axes is kept, so a tall thin thing passes by its
        // height alone.
        reach = std::max({reach, std::abs(glm::dot(at, camera.object->Right())) / depth / half.x,
                          std::abs(glm::dot(at, camera.object->Up())) / depth / half.y});
      }
    }
    EXPECT_GT(reach, 0.9f);
    // The sixth thing has been measured, so there is no need to finish its word and wait for a
    // seventh.
    if (word == 5) break;
    while (!game().OpenGaps().empty())
      DropRight();
    driver.Until([&] { return game().IsAsking() && game().piecesFilled == 0; }, "the next word");
  }
}

TEST(WordCardsOnThePhone, EachPieceIsAFingerWideAndOfAColourOfItsOwn) {
  drive::AppDriver driver{{.driver = {.screen = kPhoneScreen}}};
  for (const Variant& variant : Variants()) {
    SCOPED_TRACE(variant.slug);
    drive::Play play(driver, std::string(variant.slug), false);
    drive::EnterActivity(driver, std::string(variant.slug));
    const Game& game = play.Find<Game>();
    driver.Until([&] { return game.IsAsking(); }, "the first word");
    std::set<std::string> colors;
    for (const Ref<Object>& piece : game.pieces->Dealt()) {
      // The half unit is a tolerance below the width of 24 theme units.
      EXPECT_GE(piece->Rect().Width(), theme::Units(24) - 0.5f) << piece->name;
      colors.insert(piece->Get<Image>()->color.ToHex());
    }
    // A set keeps equal colours once, so two pieces of the same colour would leave it smaller than
    // the number of pieces.
    EXPECT_EQ(Count(colors), Count(variant.pieces));
    drive::ReturnToMain(driver);
  }
}

TEST_F(WordCards, SwitchesTheSightWordsOffWhileItPlaysAndBackOnWhenItGoes) {
  // As the main scene's switch leaves them when the child has turned the sight words on.
  BrinkoInfo::Instance().SIGHT_WORD_APP = true;
  Settings::SetInt(SettingKeys::SIGHT_WORD, 1);
  ContentChoices::Instance().SWBoolChecker = true;
  Open("LIN_VIS_Vowel_Sequence_Cards_1");
  // The flag was set to true just before Open, so false here comes from opening the game.
  EXPECT_FALSE(ContentChoices::Instance().SWBoolChecker);
  // The main scene sets the flag itself: the game's scene goes, and nothing comes after it.
  FindComponent<Game>()->object->Destroy();
  // The flag is read after one more frame, once the game's object has been destroyed.
  driver.Step();
  EXPECT_TRUE(ContentChoices::Instance().SWBoolChecker);
}

TEST(WordCardsPage, ThePageOfTheFirstConsonantOpensItsGame) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::ZUQ3, "marker_zuq3_57_consonant_sequence_cards_1",
                               "LIN_VIS_Consonant_Sequence_Cards_1");
  // Entering through the page's marker must bring up this game, which is shown by its component
  // being found.
  EXPECT_NO_THROW(drive::Play(driver, "LIN_VIS_Consonant_Sequence_Cards_1", false).Find<Game>());
}

}  // namespace
}  // namespace brinko::word_cards
