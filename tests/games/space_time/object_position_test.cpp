/*
 * Checks the tables that tie place words to cards, then plays one round to see that the log
 * follows them. The lookup for a word is the shared thread: it is tested against fixed rows, run
 * over the places and pairs the game uses, and then used to work out which card a played pair
 * should be logged on.
 */
#include "games/space_time/object_position/object_position.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Perception_Object_Position;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Perception_Object_Position";

TEST(ObjectPosition, EveryPlaceWordHasItsCardAndNothingElseHasOne) {
  // The pairs' words are texts of the language open.
  drive::AppDriver driver;
  // Several words share a card, such as inside and over. The last row has no card, so an empty
  // result marks a word that cannot be recorded, which the loops below rule out.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"inside", "UAC_POSP_DARR"}, {"over", "UAC_POSP_DARR"},   {"side", "UAC_POSP_DLAD"},
      {"front", "UAC_POSP_DFRE"},  {"behind", "UAC_POSP_DATR"}, {"under", "UAC_POSP_DATR"},
      {Game::kOther, ""}};
  for (const auto& [id, card] : rows)
    EXPECT_EQ(PositionCard(id), card) << id;
  // Every place asked about can be reached and is recorded.
  for (const PlaceObj& object : PlaceObjects()) {
    for (const std::string& place : object.locations)
      EXPECT_FALSE(PositionCard(place).empty());
  }
  for (const PairedTerms::PairedTermsItem& item : PositionPairs()) {
    EXPECT_FALSE(PositionCard(item.id).empty()) << item.id;
  }
}

TEST(ObjectPosition, TheCinemaRowHoldsTheOneAskedAndTwoOthersOfTheFamily) {
  for (const PlaceCinema& asked : CinemaPlaces()) {
    const std::vector<PlaceCinema> row = CinemaRow(asked, CinemaPlaces());
    ASSERT_EQ(row.size(), 3u) << asked.id;
    EXPECT_EQ(row.front().id, asked.id);
    // Three distinct ids from three entries mean no place stands twice in the row.
    std::set<std::string> ids;
    for (const PlaceCinema& entry : row)
      ids.insert(entry.id);
    EXPECT_EQ(ids.size(), 3u) << asked.id;
  }
}

TEST(ObjectPosition, APairIsRecordedOnTheCardOfItsPlaceWord) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const std::vector<LoggedAnswer> pairs = drive::AnswerOnce(play);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].card, PositionCard(pairs[0].question));
  // The miss comes first in the log and the right pair second.
  EXPECT_EQ(pairs[0].successes, 0);
  EXPECT_EQ(pairs[1], (LoggedAnswer{PositionCard(pairs[1].question), pairs[1].question, 1, 1}));
}

}  // namespace
}  // namespace brinko::space_time
