/*
 * Checks the groups and fillers as data, the recordings of syllables, the layout on two screens,
 * and then whole turns of the game. A turn has two phases that the play tests go through in order:
 * a piece with the right syllable is dragged to the zone, and then a picture whose word begins
 * with it is tapped. The play tests share one way of opening the game, which leaves it at its
 * first turn, and read its state between gestures.
 */
#include "games/syllable_building/join_first_sounds/join_first_sounds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_table/word_table.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "tests/games/syllables/syllable_games.h"
#include "theme/palette.h"
#include "tools/drive/driver/sight.h"

namespace brinko::join_first_sounds {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Manipulation_Integration_Syllabic_1;

TEST_F(SyllableGames, EachGroupJoinsTheSyllableOfItsWordAndNoFillerBesideItBeginsSo) {
  for (const Group& group : Groups()) {
    SCOPED_TRACE(group.result);
    const Text syllable = SyllableOf(group);
    // Length counts characters, not bytes, so a syllable with an accented letter still measures
    // two.
    EXPECT_EQ(syllable.Length(), 2);
    EXPECT_TRUE(BeginsWith(group.result, syllable)) << syllable.Utf8();
    int fillers = 0;
    // Each filler that may stand beside the group adds one, as the bool turns into 0 or 1.
    for (const Filler& filler : Fillers())
      fillers += MayStandBeside(filler, group.level, syllable);
    EXPECT_GE(fillers, 2) << "both turns of the level find one";
  }
  // The lizard, "lagartija", begins with the "la" of the washing machine, "lavadora".
  const Filler lizard{3, "lizard"};
  // The same filler at the same level is refused for group 9 and accepted for group 8, so only the
  // syllable can make the difference. Both indexes rest on the order of the table.
  EXPECT_FALSE(MayStandBeside(lizard, 3, SyllableOf(Groups()[9])));
  EXPECT_TRUE(MayStandBeside(lizard, 3, SyllableOf(Groups()[8])));
  // Accents of the word are let go: "tí" of "títere" begins with "ti".
  EXPECT_TRUE(BeginsWith("puppet", Text("ti")));
}

TEST_F(SyllableGames, EverySyllableThatAJoiningPieceCanShowIsSaidAsOneSyllable) {
  int syllables = 0;
  // 17 consonants, with ñ as one character, times 5 vowels give the 85 syllables counted at the
  // end. The count shows that neither loop ran short.
  for (const Text& consonant : Text("bcdfgjklmnñprstvy").Characters()) {
    for (const Text& vowel : Text("aeiou").Characters()) {
      const Text piece = (consonant + vowel).ToUpper();
      SCOPED_TRACE(piece.Utf8());
      const Asset<AudioClip> clip = kit::WordTable::SyllableClip(piece, {});
      // Stops the test here when a recording is missing, because the next lines read through clip.
      ASSERT_TRUE(clip);
      EXPECT_GT(clip->Length(), 0.1f);
      EXPECT_LT(clip->Length(), 1.0f) << "a syllable, not a word or a letter's name";
      ++syllables;
    }
  }
  EXPECT_EQ(syllables, 85);
}

TEST(JoinFirstSoundsOnScreen, TheArrowsStandBetweenTheNamesAndTheZoneOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, "LIN_VIS_Manipulation_Integration_Syllabic_1", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    driver.Until([&] { return game.IsAsking(); }, "the first turn");
    const std::optional<Rect> zone = drive::SeenRect(*game.zone);
    ASSERT_TRUE(zone);
    for (const Ref<Object>& arrow : game.arrows) {
      const std::optional<Rect> seen = drive::SeenRect(*arrow);
      ASSERT_TRUE(seen);
      // Pixels count from the bottom: each arrow is below both names and above the zone.
      for (const Captioned& captioned : game.firstCards)
        EXPECT_LT(seen->Max().y, drive::SeenRect(*captioned.caption->object)->min.y);
      // With y counted from the bottom, the arrow's lowest edge must clear the zone's highest one.
      EXPECT_GT(seen->min.y, zone->Max().y);
    }
  }
}

// Opens the activity for the play tests and finds pictures of the second phase by their word.
class JoinFirstSoundsPlay : public SyllableGames {
 protected:
  const Game& Open() {
    play.emplace(driver, "LIN_VIS_Manipulation_Integration_Syllabic_1", false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    UntilNextTurn(game);
    return game;
  }
  // Gives an empty Ref when no picture of the second phase has this id.
  static Ref<Object> CardOf(const Game& game, std::string_view id) {
    for (const Captioned& captioned : game.secondCards) {
      if (captioned.id == id) return captioned.card->object;
    }
    return {};
  }
};

TEST_F(JoinFirstSoundsPlay, OnlyTheWordChosenAfterTheJoinedSyllableIsRecordedAndThenNothingMore) {
  const Game& game = Open();
  const std::string right(game.currentGroup.result);
  ASSERT_EQ(game.currentPhase, 1);
  // Looks for a piece that does not match and drags just that one. Pieces are named in capitals
  // while the game's syllable is in small letters, hence the ToLower here and the ToUpper when the
  // right piece is looked up.
  for (const Ref<Object>& piece : game.pieces->Dealt()) {
    if (Text(piece->name).ToLower() != game.syllable) {
      driver.Drag(piece, game.zone);
      break;
    }
  }
  driver.Wait(0.5f);
  EXPECT_EQ(game.currentPhase, 1) << "a wrong syllable goes back";
  driver.Drag(game.pieces->Find(game.syllable.ToUpper().Utf8()), game.zone);
  driver.Wait(0.2f);
  EXPECT_TRUE(IsBursting(*game.burst)) << "stars fly from the zone";
  // Read 0.2 seconds after the drop, when the stars already fly but the tick is still almost at
  // scale zero. After 1.5 seconds more it must have its full size.
  EXPECT_LT(game.checkmark->LocalScale().x, 0.1f) << "the tick comes a second later";
  driver.Wait(1.5f);
  EXPECT_FLOAT_EQ(game.checkmark->LocalScale().x, 1);
  driver.Until([&] { return game.currentPhase == 2 && game.IsAsking(); }, "the second phase");
  // The zone shows the syllable with only its first letter as a capital: "la" becomes "La".
  EXPECT_EQ(game.zoneText->text, game.syllable.First().ToUpper() + game.syllable.Substring(1));
  EXPECT_TRUE(drive::LoggedAnswers().empty()) << "joining records nothing";

  driver.Tap(CardOf(game, game.fillWord));
  driver.Wait(0.5f);
  driver.Tap(CardOf(game, right));
  driver.Wait(0.3f);
  // The other picture is still on screen until the next board; a touch on it counts for nothing.
  driver.TapAt(Ui::ScreenRect(*CardOf(game, game.fillWord)).Center());
  driver.Wait(0.3f);
  // The fields are card, word, attempts and successes. Two entries in this order prove that the
  // wrong picture was recorded once, the right one once, and the late touch not at all.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_ISIPNS1", game.fillWord, 1, 0},
                                                  LoggedAnswer{"UAC_ISIPNS1", right, 1, 1}));
}

TEST_F(JoinFirstSoundsPlay, EachPieceSaysItsSyllableInItsOwnColourAndTheJoinedOneInTheZones) {
  const Game& game = Open();
  // For each piece's name, the different colours its text was seen in, leaving out the ink colour
  // it has at rest.
  std::map<std::string, std::vector<Color>> lit;
  auto look = [&] {
    for (const Ref<Object>& piece : game.pieces->Dealt()) {
      const Color color = piece->Find("Text")->Get<Label>()->color;
      // Taking the reference makes an entry even for a piece that stays in ink. A piece that never
      // lights is thus found later as an empty list, not as a missing name.
      std::vector<Color>& seen = lit[piece->name];
      if (color != theme::kInk && std::ranges::find(seen, color) == seen.end())
        seen.push_back(color);
    }
  };
  for (const Ref<Object>& piece : game.pieces->Dealt()) {
    EXPECT_EQ(piece->Find("Text")->Get<Label>()->color, theme::kInk) << "at rest, " << piece->name;
  }
  // A wrong syllable on the first level says every piece again.
  const std::string joined = game.syllable.ToUpper().Utf8();
  for (const Ref<Object>& piece : game.pieces->Dealt()) {
    if (piece->name != joined) {
      driver.Drag(piece, game.zone);
      break;
    }
  }
  // 40 looks, 0.1 seconds apart, cover 4 seconds. A piece has to stay lit longer than one step to
  // be sure of being seen.
  for (int step = 0; step < 40; ++step) {
    look();
    driver.Wait(0.1f);
  }
  ASSERT_EQ(lit.size(), 3u);
  for (const auto& [name, colors] : lit)
    ASSERT_FALSE(colors.empty()) << name << " lights as it says its syllable";
  // The looks must have outlasted the whole saying, so that the text is back in ink before the
  // next drag.
  for (const Ref<Object>& piece : game.pieces->Dealt()) {
    EXPECT_EQ(piece->Find("Text")->Get<Label>()->color, theme::kInk) << "after, " << piece->name;
  }
  driver.Drag(game.pieces->Find(joined), game.zone);
  driver.Until([&] { return game.currentPhase == 2; }, "the joined syllable");
  const Color zone = game.zoneText->color;
  // look is not called after the right drop, so this colour was seen while the pieces were said
  // again after the mistake. The joined piece already had the zone's colour then, and no other.
  EXPECT_THAT(lit[joined], ElementsAre(zone));
  for (const auto& [name, colors] : lit) {
    if (name == joined) continue;
    // One colour for the whole time it was lit; front is the one compared with the zone's.
    EXPECT_EQ(colors.size(), 1u) << name;
    EXPECT_NE(colors.front(), zone) << name << " in the zone's colour";
  }
}

}  // namespace
}  // namespace brinko::join_first_sounds
