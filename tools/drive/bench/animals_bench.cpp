#include "core/app_modes.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::drive {
namespace {

constexpr double kFrameBudget = 16;
constexpr double kLogicBudget = 2;

}  // namespace

Figures MeterShownScenes(const std::vector<ShownScene>& scenes, ScreenShape screen) {
  AppOptions app;
  app.driver.screen = screen;
  AppDriver driver(app);
  driver.UntilScene("Main");
  // On a device the camera's picture has long been drawn when a page is shown: one drawn frame
  // makes the GL context, without which the first scene's build can send nothing ahead.
  FrameMeter first{.drawing = [] { return true; }};
  driver.Meter(&first);
  driver.Step();
  driver.Meter(nullptr);
  AppModes& modes = AppModes::Instance();
  Figures figures;
  for (const ShownScene& shown : scenes) {
    // No book is our own cubes.
    const bool cubes = shown.book == TQMODE::None;
    modes.appType = cubes ? APPTYPE::BRINKO : APPTYPE::TQ;
    modes.ARDisplay = cubes ? ARDISPLAY::CUBES : ARDISPLAY::BOOKS;
    modes.tqMode = shown.book;
    driver.SetRegionalEdition(shown.regional);
    ShowTargets(driver, {});
    driver.Wait(3);
    ShowTargets(driver, {shown.target}, shown.standing);
    driver.Wait(5);
    if (shown.placed) {
      driver.PlaceOnTarget(shown.placed, shown.bundles);
      driver.Wait(5);
    }
    // On a device every frame is drawn, so a second more is drawn before the meter: the first
    // metered frame then pays neither for all that the scene's first frames sent ahead, nor for the
    // program of the first copy into a part of the screen, which a device makes when it builds the
    // main scene and this drive made before it had a GL context.
    FrameMeter settling{.drawing = [] { return true; }};
    driver.Meter(&settling);
    driver.Wait(1);
    driver.Meter(nullptr);
    FrameMeter meter{.drawing = [] { return true; }};
    driver.Meter(&meter);
    driver.Wait(3);
    driver.Meter(nullptr);
    figures.push_back({fmt::format("{} over the camera, drawn, p99", shown.scene),
                       Percentile99(meter.whole), "ms", kFrameBudget});
    figures.push_back({fmt::format("{} over the camera, logic in processor time, p99", shown.scene),
                       Percentile99(meter.logicProcessor), "ms", kLogicBudget});
  }
  return figures;
}

Figures BenchAnimals(const BenchOptions& options) {
  // The figures with the most triangles, on their environments, and the mammoth in its snow; the
  // instruments and the magic hat with the most; the ghost over its savanna in space; the house
  // with its two companions; the landscape of the power plants.
  return MeterShownScenes({{TQMODE::ZUQ2, "marker_zuq2_73_lion", "the lion"},
                           {TQMODE::WYJ11, "cube_03_letter_m", "the mammoth"},
                           {TQMODE::JQV1, "cube_02_letter_h", "the hippo"},
                           {TQMODE::WYJ12, "marker_wyj12_letter_dr", "the dragon"},
                           {TQMODE::WYJ12, "cube_05_letter_v", "the cow"},
                           {TQMODE::ZUQ3, "marker_zuq3_13_fish", "the three fish"},
                           {TQMODE::QFWYJ, "cube_03_letter_m", "the three butterflies"},
                           {TQMODE::WYJ12, "marker_wyj12_letter_br", "the witch"},
                           {TQMODE::KVY2, "marker_lizard", "the lizard"},
                           {TQMODE::WYJ12, "marker_wyj12_letter_gr", "the gramophone"},
                           {TQMODE::DXQ1, "marker_colors", "the crayons"},
                           {TQMODE::DXQ3S, "cube_03_letter_m", "the magic hat"},
                           {TQMODE::None, "cube_04_letter_q", "Don Quixote"},
                           {TQMODE::WYJ12, "marker_wyj12_letter_tl", "the runner"},
                           {TQMODE::ZUQ1, "marker_zuq1_18_ghost", "the ghost in space"},
                           {TQMODE::DXQ3S, "cube_01_letter_c", "the house"},
                           {TQMODE::WYJ20, "marker_wyj20_letter_gi", "the sunflower"},
                           {TQMODE::None, "marker_energy_sources", "the energy sources", true}},
                          options.screen);
}

Figures BenchCovers(const BenchOptions& options) {
  // The covers with the most figures, the stars and moon of the values book, the floating
  // balloons, the sheets of paper, the sea whose surface moves every step and the solar system.
  return MeterShownScenes({{TQMODE::QZTMX, "marker_stand_mx_2", "the book-fair stand"},
                           {TQMODE::QZTMX, "marker_cover_catalog_2024", "the catalogue cover"},
                           {TQMODE::JQV1, "cover_jqv_1_marker", "the JQV cover"},
                           {TQMODE::VKT56, "cover_vkt56", "the VKT56 cover"},
                           {TQMODE::ZUQ3, "cover_book_zuq3_marker", "the ZUQ3 balloons"},
                           {TQMODE::DXQ1, "cover_book_dxqt1_marker", "the DXQ1 sheets"},
                           {TQMODE::DXQ2, "cover_book_dxqt2_marker", "the DXQ2 balloons"},
                           {TQMODE::KVY1, "cover_book_kvy1_marker", "the KVY1 sea"},
                           {TQMODE::KVY2, "cover_book_kvy2_marker", "the KVY2 planets"}},
                          options.screen);
}

Figures BenchWorkbookScenes(const BenchOptions& options) {
  // The room of the clocks with its companion, the blackboard of the figures and the page that is
  // read aloud, with its companion and hub; Pumbi under its rainbow, and the maracas in the music
  // room, on a page of the book; the kites over their hill, with the mascot.
  return MeterShownScenes(
      {{TQMODE::KVY3, "marker_kvy3_24_clock", "the clocks"},
       {TQMODE::ZUQ3, "marker_zuq3_76_medial_consonant_exp_1", "the kites"},
       {TQMODE::KVY3, "marker_kvy3_54_yellow_america", "the figures"},
       {TQMODE::VKT56, "marker_vkt56_vocalized_reading", "the reading"},
       {TQMODE::WYJ20, "marker_wyj20_story_sheep", "the rainbow", false, "rainbow_pumbi"},
       {TQMODE::WYJ20,
        "marker_wyj20_story_sheep",
        "the maracas",
        false,
        "maracas",
        {"maracas", "env/xylophone_environment"}}},
      options.screen);
}

Figures BenchTeacherScenes(const BenchOptions& options) {
  // The classroom, with the most figures, takes turns with its cover: it comes at the first
  // showing.
  return MeterShownScenes({{.book = TQMODE::KVY1,
                            .target = "cover_book_kvy1_marker",
                            .scene = "the teacher's classroom",
                            .regional = true},
                           {.book = TQMODE::None,
                            .target = "marker_dino_diplodocus",
                            .scene = "the teacher's diplodocus",
                            .regional = true}},
                          options.screen);
}

}  // namespace brinko::drive
