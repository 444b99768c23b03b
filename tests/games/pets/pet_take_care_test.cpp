#include "games/pets/pet_take_care/pet_take_care.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace brinko::pets
