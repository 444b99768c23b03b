#include "games/social/inclusion/inclusion.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>

#include "challenges/kit/piece.h"
#include "games/social/faces.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::inclusion {
namespace {

using drive::LoggedAnswer;
using testing::UnorderedElementsAre;
using Game = Challenge_INTER_LIN_1_Inclusion_Values;
constexpr char kSlug[] = "INTER_LIN_1_Inclusion_Values";

/// Where a picture that keeps its shape shows in its image's box, on the screen.
Rect Drawn(const Image& image) {
  const Rect box = Ui::ScreenRect(*image.object);
  const Vec2 picture = image.PictureSize();
  if (!image.preserveAspect || picture.x <= 0 || picture.y <= 0) return box;
  const Vec2 size = picture * std::min(box.size.x / picture.x, box.size.y / picture.y);
  return {box.Center() - size / 2.0f, size};
}

std::vector<std::string> Names(const std::vector<CitizenValue>& values) {
  std::vector<std::string> names;
  for (const CitizenValue& value : values)
    names.push_back(value.name.substr(6) + (value.acchievementID == "UAC_RPIS" ? "+" : "-"));
  return names;
}

TEST(Inclusion, TheValuesComeInTheirOrderGoodOnesFirstAndGoRound) {
  Cursors cursors;
  using V = std::vector<std::string>;
  // A game without mistakes: three turns of the first stage, one of the second, two of the
  // third and three of the fourth.
  const std::pair<int, V> turns[] = {
      {0, V{"give+", "hate-"}},
      {0, V{"help+", "envy-"}},
      {0, V{"empathy+", "selfishness-"}},
      {1, V{"friendship+", "effort+", "advantage-"}},
      {2, V{"will+", "destroy-", "violence-"}},
      {2, V{"fun+", "opportunism-", "confrontation-"}},
      {3, V{"cheer_up+", "disrespectful-", "insensitive-", "gossip-"}},
  };
  for (const auto& [stage, names] : turns)
    EXPECT_EQ(Names(ValuesForStage(stage, cursors)), names);
  for (int i = 0; i < 40; ++i)
    ValuesForStage(0, cursors);
  EXPECT_EQ(cursors.good, 48 % static_cast<int>(GoodValues().size()));
  EXPECT_EQ(GoodValues().size(), 29u);
  EXPECT_EQ(BadValues().size(), 28u);
}

TEST(Inclusion, EveryCloudOfTheTurnAnswersForEachDropAndTheGoodOneDroppedOnceMore) {
  drive::AppDriver driver;
  drive::Play play(driver, kSlug, true);
  EXPECT_THAT(drive::AnswerOnce(play),
              UnorderedElementsAre(LoggedAnswer{"UAC_RPIS", "value_give", 2, 2},
                                   LoggedAnswer{"UAC_RPES", "value_hate", 2, 1}));
}

TEST(Inclusion, ACloudLetGoOnTheLandOnceTheLastStageIsWonCountsForNothing) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  Game& game = const_cast<Game&>(play.Find<Game>());
  drive::PlayUntil(
      play, [&] { return game.level == Game::kStages - 1 && game.IsAsking(); }, "the last stage");
  // A bad cloud of the last turn, still held as the good one wins the game.
  Ref<Object> late;
  drive::PlayUntil(
      play,
      [&] {
        for (const Ref<Object>& cloud : game.currentButtons) {
          if (cloud && !game.IsGood(cloud->name)) late = cloud;
        }
        return game.level == Game::kStages;
      },
      "the end of the last stage");
  ASSERT_TRUE(late);
  const size_t answers = drive::LoggedAnswers().size();
  const size_t citizens = game.internalCitizen.size();
  game.OptionDroppedOnLand(*late->Get<kit::Piece>(), *game.planetLand);
  EXPECT_EQ(drive::LoggedAnswers().size(), answers);
  EXPECT_EQ(game.internalCitizen.size(), citizens);
}

TEST(Inclusion, ASpotIsFoundAroundAPlanetWithNoRoomLeft) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  const Game& game = drive::Play(driver, kSlug, false).Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first clouds");
  std::vector<Vec2> everywhere;
  for (int x = -300; x <= 300; x += 4) {
    for (int y = -300; y <= 300; y += 4)
      everywhere.emplace_back(x, y);
  }
  const Vec2 spot = game.GetOutsideFreeSpace(everywhere);
  EXPECT_GT(glm::length(spot), 0);
}

class InclusionOnScreen : public testing::TestWithParam<ScreenShape> {
 protected:
  /// The game, opened on the case's screen, with its player.
  const Game& Open() {
    drive::EnterActivity(driver, kSlug);
    play.emplace(driver, kSlug, false);
    return play->Find<Game>();
  }

  drive::AppDriver driver{{.driver = {.screen = GetParam()}}};
  std::optional<drive::Play> play;
};

TEST_P(InclusionOnScreen, NoCitizenStandsOrWalksUnderACloudAtRest) {
  const Game& game = Open();
  std::map<const Object*, Vec3> lastPlace;
  int looked = 0;
  drive::PlayUntil(
      *play,
      [&] {
        for (const Ref<Object>& cloud : game.currentButtons) {
          if (!cloud || !cloud->IsActive()) continue;
          // A cloud that is flying in, out or under the finger is not at rest.
          const auto [place, first] = lastPlace.try_emplace(cloud.Get(), cloud->LocalPosition());
          const bool resting = !first && place->second == cloud->LocalPosition();
          place->second = cloud->LocalPosition();
          if (!resting) continue;
          // The cloud's picture fills the middle two thirds of its box's height.
          Rect under = Ui::ScreenRect(*cloud);
          under.min.y += under.size.y * 0.18f;
          under.size.y *= 0.64f;
          for (const auto* side : {&game.internalCitizen, &game.outsideCitizen}) {
            for (const Ref<social::FaceExpressionUIController>& face : *side) {
              Object& citizen = *face->object->Parent();
              ++looked;
              EXPECT_FALSE(Ui::ScreenRect(citizen).Overlaps(under))
                  << citizen.name << " at " << Ui::ScreenRect(citizen).Center().y << " under "
                  << cloud->name << " at " << under.min.y << ".." << under.Max().y;
              // Nor does anything that it wears, as the tuft that an angry star wears high over
              // its head, reach behind one.
              for (const Ref<Image>& picture : citizen.GetAllInChildren<Image>()) {
                if (!Ui::IsDrawn(*picture->object)) continue;
                const Rect drawn = Drawn(*picture);
                EXPECT_FALSE(drawn.Overlaps(under))
                    << citizen.name << "'s " << picture->object->name << " up to " << drawn.Max().y
                    << " under " << cloud->name << " from " << under.min.y;
              }
            }
          }
        }
        return game.level == 3 || testing::Test::HasFailure();
      },
      "the last stage");
  EXPECT_GT(looked, 0);
}

// An angry star wears its tuft high over its head: wherever a citizen may wait around the planet,
// dressed so, nothing of it reaches behind a cloud, even as it hops.
TEST_P(InclusionOnScreen, AStarsTuftStaysClearOfTheCloudsWhereverACitizenWaits) {
  Game& game = const_cast<Game&>(Open());
  driver.Until([&] { return game.IsAsking() && !game.outsideCitizen.empty(); }, "the first clouds");
  const Ref<social::FaceExpressionUIController> citizen = game.outsideCitizen[0];
  for (int i = 0; i < 100 && citizen->Shown() != social::FaceExpression::ANGRY; ++i)
    citizen->SetABadExpression();
  social::FaceExpressionUICreator& face =
      *citizen->faces[static_cast<int>(social::FaceExpression::ANGRY)];
  for (int i = 0; i < 200 && (face.shape != social::FaceExpressionUICreator::kStar ||
                              face.hair != social::FaceExpressionUICreator::HAIR_SHORT);
       ++i) {
    face.Start();
  }
  ASSERT_EQ(citizen->Shown(), social::FaceExpression::ANGRY);
  ASSERT_EQ(face.hair, social::FaceExpressionUICreator::HAIR_SHORT);
  std::vector<Rect> clouds;
  for (const Ref<Object>& cloud : game.currentButtons) {
    // The cloud's picture fills the middle two thirds of its box's height.
    Rect drawn = Ui::ScreenRect(*cloud);
    drawn.min.y += drawn.size.y * 0.18f;
    drawn.size.y *= 0.64f;
    clouds.push_back(drawn);
  }
  ASSERT_FALSE(clouds.empty());
  Object& body = *citizen->object->Parent();
  float highest = 0;
  for (int spot = 0; spot < 150 && !HasFailure(); ++spot) {
    body.SetLocalPosition(Vec3(game.GetOutsideFreeSpace({}), 0));
    driver.Step(3);
    const Rect hair = Drawn(*face.hairContainer->Child(face.hair - 1).Get<Image>());
    highest = std::max(highest, hair.Max().y - Ui::ScreenRect(body).Max().y);
    for (const Ref<Image>& picture : body.GetAllInChildren<Image>()) {
      if (!Ui::IsDrawn(*picture->object)) continue;
      for (const Rect& cloud : clouds) {
        EXPECT_FALSE(Drawn(*picture).Overlaps(cloud))
            << picture->object->name << " up to " << Drawn(*picture).Max().y
            << " under a cloud from " << cloud.min.y;
      }
    }
  }
  // The tuft stood well over the citizen's box.
  EXPECT_GT(highest, Ui::ScreenRect(body).size.y * 0.5f);
}

// The land grows with its community, and its glows around it, but all of it stays on the planet:
// the planet's disc fills 15/16 of its picture's width, the land's shape 0.87 of its own.
TEST_P(InclusionOnScreen, TheLandAndItsGlowsStayWithinThePlanetAsTheCommunityGrows) {
  const Game& game = Open();
  float widest = 0;
  drive::PlayUntil(
      *play,
      [&] {
        const Rect planet = Ui::ScreenRect(*game.planet);
        for (const char* land : {"Land", "Glow1", "Glow2"}) {
          const Rect shown = Ui::ScreenRect(*game.planet->Parent()->Find(land));
          const float share = shown.size.x * 0.87f / (planet.size.x * 15 / 16);
          widest = std::max(widest, share);
          EXPECT_LE(share, 1) << land << " as wide as the planet's disc";
        }
        return game.level == Game::kStages || testing::Test::HasFailure();
      },
      "the last stage won");
  // The community was whole: the widest glow came near the planet's rim.
  EXPECT_GT(widest, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Screens, InclusionOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) {
                           return info.param.units < 200 ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace brinko::inclusion
