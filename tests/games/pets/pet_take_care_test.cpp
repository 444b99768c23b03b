#include "games/pets/pet_take_care/pet_take_care.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "behaviours/scene_utils.h"
#include "core/language.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_VIS_NAT_Pet_Take_Care_1;

TEST(PetTakeCare, EachPetHasItsCardAndThreePets) {
  ASSERT_EQ(Game::Variants().size(), 2u);
  EXPECT_EQ(Game::Variants()[0].card, "UAC_CPQFHD");
  EXPECT_EQ(Game::Variants()[1].card, "UAC_CPCICG");
  for (const Game::Variant& variant : Game::Variants())
    EXPECT_EQ(variant.pets.size(), 3u);
}

TEST(PetTakeCare, TheVetPlaysInTheAppsLanguageAndLeavesItSo) {
  drive::AppDriver driver({.language = "EN"});
  drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_2");
  drive::Play play(driver, "VIS_NAT_Pet_Take_Care_2", true);
  const Game& game = play.Find<Game>();
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_CPCICG", "unique_option", 2, 1}));
  EXPECT_EQ(Language::Code(), "EN");
  EXPECT_EQ(game.phase, 0);
  // Every part is asked once.
  std::set<std::string> asked{game.currentPoint->name};
  drive::PlayUntil(
      play,
      [&] {
        if (game.currentPoint) asked.insert(game.currentPoint->name);
        return game.phase == 5;
      },
      "the last part");
  EXPECT_THAT(asked, ElementsAre("Ears", "Eyes", "Fur", "Mouth", "Paws"));
  EXPECT_EQ(Language::Code(), "EN");
}

/// Plays on until the names to drag are laid out beside the places.
const Game& UntilTheNames(drive::AppDriver& driver, drive::Play& play) {
  const Game& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return !game.options.empty() && !game.blockInteraction; }, "the names");
  driver.Step(2);
  return game;
}

// On the phone the places beside the pet and the names to drag onto them stand clear of the
// screen's sides, by a margin that reads as whole, in the language with the longest names too.
TEST(PetTakeCare, OnThePhoneThePlacesAndTheNamesStandClearOfTheSides) {
  constexpr float kMargin = 30;
  for (const char* language : {"ES", "PT"}) {
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen}, .language = language});
    drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_1");
    drive::Play play(driver, "VIS_NAT_Pet_Take_Care_1", false);
    const Game& game = UntilTheNames(driver, play);
    std::vector<Object*> shown = game.glgDropOptions->Children();
    for (Object* name : game.glgDragOptions->Children())
      shown.push_back(name);
    ASSERT_EQ(Count(shown), 10) << language;
    for (Object* each : shown) {
      const std::optional<Rect> seen = drive::SeenRect(*each);
      ASSERT_TRUE(seen) << language << " " << each->name;
      EXPECT_GE(seen->min.x, kMargin) << language << " " << each->name;
      EXPECT_LE(seen->Max().x, Screen::Size().x - kMargin) << language << " " << each->name;
    }
  }
}

// Each place's name stands clear of the question mark beside it until the part is found, in the
// language with the longest names too.
TEST(PetTakeCare, EachPlacesNameStaysClearOfItsMarkInEveryLanguage) {
  for (const char* language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen}, .language = language});
    drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_1");
    drive::Play play(driver, "VIS_NAT_Pet_Take_Care_1", false);
    const Game& game = UntilTheNames(driver, play);
    ASSERT_EQ(Count(game.glgDropOptions->Children()), 5) << language;
    for (Object* place : game.glgDropOptions->Children()) {
      Object& mark = *place->Find("Mark");
      EXPECT_EQ(drive::PaintedOver(mark, *place->Find("Text"), Ui::ScreenRect(mark)), 0u)
          << language << " " << drive::TextOf(*place->Find("Text")) << " runs under its mark";
    }
  }
}

// While a part is asked the companion waits wholly in sight, clear of the pet, its table and the
// names, or wholly out of sight: a side of the screen never cuts it, on either screen.
TEST(PetTakeCare, TheCompanionWaitsWhollyInSightOrOutOfItOnBothScreens) {
  for (const auto& [where, screen] :
       {std::pair{"phone", kPhoneScreen}, {"tablet", kTabletScreen}}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_1");
    drive::Play play(driver, "VIS_NAT_Pet_Take_Care_1", false);
    const Game& game = play.Find<Game>();
    for (int phase : {0, 1}) {
      drive::PlayUntil(
          play,
          [&] { return game.phase == phase && !game.options.empty() && !game.blockInteraction; },
          "the names");
      driver.Step(70);  // the companion's step aside is over
      Object& companion = *game.companion3dPosition;
      const drive::EdgePixels edges = drive::PaintedAtTheEdges(companion);
      EXPECT_EQ(edges.left + edges.right + edges.top + edges.bottom, 0u)
          << where << " turn " << phase << ": cut by a side";
      const std::optional<Rect> seen = drive::SeenRect(companion);
      if (!seen) continue;
      Object& pet = *game.obj3dPet->object;
      EXPECT_EQ(drive::PaintedOver(pet, companion, *seen), 0u) << where << " behind the pet";
      EXPECT_EQ(drive::PaintedOver(companion, pet, *seen), 0u) << where << " before the pet";
      std::vector<Object*> names = game.glgDropOptions->Children();
      for (Object* name : game.glgDragOptions->Children())
        names.push_back(name);
      for (Object* name : names) {
        const std::optional<Rect> at = drive::SeenRect(*name);
        if (at)
          EXPECT_EQ(drive::PaintedOver(*name, companion, *at), 0u) << where << " " << name->name;
      }
    }
  }
}

// The close-up of a part found films the pet only while it is in sight, in no more pixels than it
// shows: a hidden view of a pet that never stands still would be painted anew in every frame.
TEST(PetTakeCare, TheCloseUpIsPaintedOnlyWhileItIsInSight) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_2");
  drive::Play play(driver, "VIS_NAT_Pet_Take_Care_2", false);
  const Game& game = play.Find<Game>();
  const Object& closeUp = *game.zoomPetRaw->object->Parent();
  const auto painted = [&](float seconds) {
    int pixels = 0;
    for (float waited = 0; waited < seconds; waited += 1 / 60.0f) {
      driver.Step();
      Frame::Draw();
      pixels += Frame::LastStats().viewPixelsDrawn;
    }
    return pixels;
  };
  const auto atTheNames = [&](int phase) {
    drive::PlayUntil(
        play,
        [&] { return game.phase == phase && !game.options.empty() && !game.blockInteraction; },
        "the names");
  };
  atTheNames(0);
  EXPECT_EQ(painted(1), 0) << "at the first names";
  drive::AnswerOnce(play);
  drive::PlayUntil(play, [&] { return closeUp.IsActive(); }, "the close-up");
  EXPECT_GT(painted(1), 0) << "with the close-up in sight";
  const std::optional<Rect> shown = drive::SeenRect(*game.zoomPetRaw->object);
  ASSERT_TRUE(shown);
  EXPECT_LE(game.zoomPetCam->target->Size().x, shown->size.x + 1);
  EXPECT_LE(game.zoomPetCam->target->Size().y, shown->size.y + 1);
  atTheNames(1);
  EXPECT_EQ(painted(1), 0) << "at the second names";
  drive::PlayUntil(play, [&] { return game.phase == 5; }, "the last part found");
  EXPECT_EQ(painted(1), 0) << "as the vet ends";
}

// The close-up of each part found keeps within the rounded corners of its panel on both screens:
// its square picture ran past them, as the pet's dark outline showed in the mouth's.
TEST(PetTakeCare, EachCloseUpStaysWithinTheCornersOfItsPanel) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, "VIS_NAT_Pet_Take_Care_1");
    drive::Play play(driver, "VIS_NAT_Pet_Take_Care_1", false);
    const Game& game = play.Find<Game>();
    Object& closeUp = *game.zoomPetRaw->object->Parent();
    for (int phase = 0; phase < 5; ++phase) {
      drive::PlayUntil(play, [&] { return closeUp.IsActive(); }, "a close-up");
      // Risen into its place.
      driver.Wait(0.6f);
      EXPECT_EQ(drive::PaintedPastCorners(*game.zoomPetRaw->object, *closeUp.Get<Image>()), 0u)
          << screen.units << " " << game.currentPoint->name;
      drive::PlayUntil(play, [&] { return !closeUp.IsActive(); }, "the close-up going");
    }
  }
}

/// The pet's figure of a part: the ear or the eye beside its point, the tongue, the foot of the leg
/// beside it (as high as the leg is wide), or for the fur the top of the back over its point, a
/// stretch of coat half as long as the head is high.
Bounds FigureOf(const Object& pet, const Object& point) {
  const auto nearest = [&](std::initializer_list<std::string_view> names) {
    Ref<Object> best;
    for (std::string_view name : names) {
      const Ref<Object> node = pet.FindDeep(name);
      if (node && (!best || glm::distance(node->Position(), point.Position()) <
                                glm::distance(best->Position(), point.Position())))
        best = node;
    }
    return SceneUtils::ComputeBounds(*best);
  };
  if (point.name == "Ears") return nearest({"ear_left", "ear_right"});
  if (point.name == "Eyes") return nearest({"eye_left", "eye_right"});
  if (point.name == "Mouth") return nearest({"tongue"});
  if (point.name == "Paws") {
    Bounds leg = nearest({"front_left", "front_right", "hind_left", "hind_right"});
    leg.max.y = leg.min.y + std::min(leg.Size().x, leg.Size().z);
    return leg;
  }
  const float head = SceneUtils::ComputeBounds(*pet.FindDeep("head")).Size().y;
  const Vec3 top = point.Position();
  return Bounds{top - Vec3(head / 4, head / 4, head / 4), top + Vec3(head / 4, 0, head / 4)};
}

// Each close-up of a part found shows the part whole, with some of the pet round it, on every dog
// and cat of the vet's and on both screens: the part's figure, as the close-up's camera sees it,
// stands within its picture and fills no more than most of it. From 0.05 before the part the
// camera showed the mouth and the paws as plain shapes that filled the picture, and the fur as a
// field. With BRINKO_CLOSE_UPS set, a picture of each close-up goes to that folder.
TEST(PetTakeCare, EachCloseUpShowsItsPartWholeWithSomeOfThePetRoundIt) {
  constexpr float kMargin = 0.04f;
  constexpr float kMost = 0.75f;
  const char* pictures = std::getenv("BRINKO_CLOSE_UPS");
  for (const auto& [where, screen] :
       {std::pair{"phone", kPhoneScreen}, {"tablet", kTabletScreen}}) {
    for (const Game::Variant& variant : Game::Variants()) {
      const std::string slug(variant.slug);
      std::set<std::string> seen;
      for (uint64_t seed = 1; seen.size() < variant.pets.size() && seed < 40; ++seed) {
        drive::AppDriver driver({.driver = {.screen = screen, .seed = seed}});
        drive::EnterActivity(driver, slug);
        drive::Play play(driver, slug, false);
        const Game& game = play.Find<Game>();
        std::string pet = game.obj3dPet->object->name;
        if (pet.ends_with("(Clone)")) pet.resize(pet.size() - 7);
        if (!seen.insert(pet).second) continue;
        const Object& closeUp = *game.zoomPetRaw->object->Parent();
        for (int phase = 0; phase < 5; ++phase) {
          drive::PlayUntil(play, [&] { return closeUp.IsActive(); }, "a close-up");
          // Risen into its place.
          driver.Wait(0.6f);
          const std::string part = game.currentPoint->name;
          const std::string what = fmt::format("{} {} {}", where, pet, part);
          if (pictures)
            driver.Shot(std::filesystem::path(pictures) /
                        fmt::format("{}_{}_{}.png", where, pet, part));
          const Bounds figure = FigureOf(*game.obj3dPet->object, *game.currentPoint);
          Vec2 low(2), high(-2);
          for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? figure.max.x : figure.min.x,
                          corner & 2 ? figure.max.y : figure.min.y,
                          corner & 4 ? figure.max.z : figure.min.z};
            const Vec2 shown(game.zoomPetCam->WorldToViewport(at));
            low = glm::min(low, shown);
            high = glm::max(high, shown);
          }
          EXPECT_GE(std::min(low.x, low.y), kMargin) << what << " runs past the picture";
          EXPECT_LE(std::max(high.x, high.y), 1 - kMargin) << what << " runs past the picture";
          EXPECT_LE(std::max(high.x - low.x, high.y - low.y), kMost) << what << " fills it";
          drive::PlayUntil(play, [&] { return !closeUp.IsActive(); }, "the close-up going");
        }
      }
      EXPECT_EQ(seen.size(), variant.pets.size()) << where << " " << slug;
    }
  }
}

}  // namespace
}  // namespace brinko::pets
