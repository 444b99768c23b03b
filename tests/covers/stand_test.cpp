#include <gtest/gtest.h>

#include "challenges/kit/stand_visit.h"
#include "covers/family/stand_vora.h"
#include "covers/pieces/small_behaviours.h"
#include "covers/pieces/tap_to_hear.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/audio/audio_source.h"
#include "platform/base/game_thread.h"
#include "platform/render/frame.h"
#include "platform/scene/find.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

std::string Playing(const Ref<AudioSource>& source) {
  return source && source->IsPlaying() && source->clip ? source->clip->Name() : "";
}

class Stand : public CoverScene<Stand_VORA_2024_Experience> {
 protected:
  Stand() : CoverScene("QZTMX", "marker_stand_mx_2", {.settle = 0}) {}
  std::string CompanionSays() const {
    return Playing(FindObject("Companion")->Get<Companion_In_Cube>()->speakCompanion->audioToSpeak);
  }
};

TEST_F(Stand, EverythingFliesOutOfTheStandToItsPlaceAndTheCompanionGreets) {
  const Ref<Object> saturn = FindObject("saturn(Clone)");
  const Ref<Object> tovi = FindObject("ContainerTovi");
  ASSERT_TRUE(saturn && tovi);
  ASSERT_TRUE(saturn->Get<MoveAndScale>());
  const Vec3 saturnScale = saturn->Get<MoveAndScale>()->initialScale;
  const Vec3 from = shown->ap1->Position();
  // The scene may be built after its frame's updates, and so drawn before the first of them:
  // nothing shows at its end before its flight.
  EXPECT_LT(saturn->LocalScale().x, saturnScale.x * 0.05f);
  app.Step();
  // In world units, where the page is sixty wide.
  EXPECT_LT(glm::distance(saturn->Position(), from), 1);
  EXPECT_LT(saturn->LocalScale().x, saturnScale.x * 0.05f);
  EXPECT_EQ(CompanionSays(), "");
  app.Wait(1.1f);
  EXPECT_EQ(CompanionSays(), "companion_1");
  app.Wait(1.2f);
  EXPECT_FALSE(saturn->Get<MoveAndScale>());
  EXPECT_FLOAT_EQ(saturn->LocalScale().x, saturnScale.x);
  EXPECT_GT(glm::distance(saturn->Position(), from), 5);
  EXPECT_FALSE(tovi->Get<MoveAndScale>());
}

TEST_F(Stand, EachPlanetTheRocketAndTheShipSayTheirNamesAndTheLettersThemselves) {
  app.Wait(4);
  const struct {
    const char* name;
    const char* says;
  } speakers[] = {{"saturn(Clone)", "saturn"},
                  {"jupiter(Clone)", "jupiter"},
                  {"rocket_jqv(Clone)", "rocket"},
                  {"earth(Clone)", "earth_planet"},
                  {"ship_nave(Clone)", "space_ship"}};
  for (const auto& [name, says] : speakers) {
    SCOPED_TRACE(name);
    const Ref<Object> thing = FindObject(name);
    ASSERT_TRUE(thing);
    app.Tap(thing);
    app.Step(3);
    EXPECT_EQ(Playing(thing->Get<Stand_VORA_2024_Play>()->aSource), says);
    app.Wait(1.5f);
  }
  const Ref<Object> letter = FindObject("letter_b");
  ASSERT_TRUE(letter);
  const Ref<Stand_VORA_2024_Letter> b = letter->Get<Stand_VORA_2024_Letter>();
  ASSERT_TRUE(b);
  app.Tap("letter_b");
  app.Step(3);
  EXPECT_EQ(Playing(b->audioLetter), "b");
  // The button opens the short space syllables game, which takes the stand's word for it.
  const Ref<Object> button = FindObject("stand_mx_2024(Clone)")->FindDeep("button");
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->IsActiveSelf());
  app.Tap(button);
  EXPECT_TRUE(kit::fromStandVORA);
  app.UntilScene("Challenge_LIN_VIS_Integration_Syllables_Space_1");
  app.Until([] { return !kit::fromStandVORA; }, "the game to read the stand's word");
}

// The frame that finds the page builds the stand and sends all that it shows, so that the frames
// after it only draw, even where none was drawn in between.
class StandDrawnLater : public CoverScene<Stand_VORA_2024_Experience> {
 protected:
  StandDrawnLater() : CoverScene("QZTMX", "marker_stand_mx_2", {.ready = DrawOneFrame}) {}
  // Makes the GL context, as the camera's picture has long done before a page is shown.
  static void DrawOneFrame(drive::AppDriver& app) {
    drive::FrameMeter meter{.drawing = [] { return true; }};
    app.Meter(&meter);
    app.Step();
    app.Meter(nullptr);
  }
};

TEST_F(StandDrawnLater, ItsFirstDrawnFramesOnlyDraw) {
  drive::FrameMeter meter{.drawing = [] { return true; }};
  app.Meter(&meter);
  GameThread::TakeNames();
  std::string paid;
  for (int frame = 0; frame < 60; ++frame) {
    app.Step();
    const Frame::Stats stats = Frame::LastStats();
    const std::vector<std::string> names = GameThread::TakeNames();
    if (stats.decodes + stats.firstUploads + stats.programBuilds == 0) continue;
    paid +=
        fmt::format("\n  frame {}: {} decodes, {} first uploads, {} programs built: {}", frame,
                    stats.decodes, stats.firstUploads, stats.programBuilds, fmt::join(names, ", "));
  }
  app.Meter(nullptr);
  EXPECT_EQ(paid, "");
}

}  // namespace
}  // namespace brinko
