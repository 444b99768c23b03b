#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/tracking/tracker.h"
#include "tests/covers/cover_fixture.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/script.h"

namespace brinko {
namespace {

/// Where the figures of a cover's scene come on each screen.
class CoverOnScreen : public ScriptOnScreen {};

TEST_P(CoverOnScreen, ItsFiguresStayOnTheScreenAndOutFromUnderItsButtonsAndBars) {
  struct Cover {
    const char* book;
    const char* marker;
    /// The figures that reached the play button or the screen's edge, or that stood hidden: each
    /// one of that name that the scene shows.
    std::vector<const char*> figures;
    bool regional = false;
    /// Figures that stood one behind the other.
    std::vector<std::pair<const char*, const char*>> apart = {};
    /// How many of them all the scene shows, where some stood off the screen.
    size_t shown = 0;
    /// The ground, which reached past the screen's sides; the buttons lie over it.
    const char* ground = nullptr;
    /// How many times it is looked at, two seconds apart, where figures go round.
    int looks = 1;
  };
  Run("until Main\n");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  for (const Cover& cover : std::vector<Cover>{
           {"VKT45", "cover_vkt45", {"Companion", "ball_pelota(Clone)", "dog(Clone)"}},
           {"VKT56", "cover_vkt56", {"Companion", "Companion 1", "Companion 2", "hotAirBalloon"}},
           // The regional edition's teacher, who stands at the front of the page.
           {"DXQ1", "cover_book_dxqt1_marker", {"quillan_oska(Clone)", "E1", "E2"}, true},
           {"DXQ2", "cover_book_dxqt2_marker", {"quillan_oska(Clone)", "Companion"}, true},
           // The moon rose above the screen, and most of the stars fell beyond its sides.
           {"JQV1",
            "cover_jqv_1_marker",
            {"Companion", "rocket_jqv(Clone)", "moon(Clone)", "star(Clone)"},
            false,
            {},
            11},
           // The moon lay behind the child's name, and stars beyond the screen or under its
           // buttons.
           {"QZTMX", "marker_cover_catalog_2024", {"moon(Clone)", "star(Clone)"}, false, {}, 9},
           // What flies out of the stand stood in front of one another.
           {"QZTMX",
            "marker_stand_mx_2",
            {"ship_nave(Clone)", "Companion", "star(Clone)", "saturn(Clone)", "jupiter(Clone)",
             "rocket_jqv(Clone)", "earth(Clone)"},
            false,
            {{"ship_nave(Clone)", "companion_tovi(Clone)"},
             {"earth(Clone)", "companion_tovi(Clone)"},
             {"saturn(Clone)", "Companion"},
             {"jupiter(Clone)", "Companion"},
             {"rocket_jqv(Clone)", "Companion"}},
            11},
           // The book's letters float apart, clear of the button of the languages.
           {"ZUQ2",
            "cover_book_zuq2_marker",
            {"letter_a", "letter_m", "letter_s", "letter_o", "letter_p"}},
           // Its far cloud reached past the phone's right side.
           {"YWP3",
            "cover_book_ywp3_marker",
            {"quillan_oska(Clone)", "dog", "Companion Boy", "Companion Girl", "tree", "C1", "C2"},
            true,
            {},
            0,
            "meadow"},
           {"KVY1",
            "cover_book_kvy1_marker",
            {"coral", "coral_2", "weed", "chest", "crab", "turtle_ar(Clone)"}},
           // Mercury, Venus and the Earth go round in 10, 15 and 24 seconds.
           {"KVY2",
            "cover_book_kvy2_marker",
            {"planet_mercury", "planet_venus", "planet_earth", "moon", "label_mercury",
             "label_venus", "label_earth", "base_1", "base_3"},
            false,
            {},
            0,
            nullptr,
            12}}) {
    SCOPED_TRACE(cover.marker);
    Run(std::string("show none\nedition ") + (cover.regional ? "regional" : "plain") + "\nbook " +
        cover.book + "\nwait 3\nshow " + cover.marker + "\nwait 6\n");
    for (int look = 0; look < cover.looks; ++look) {
      SCOPED_TRACE(testing::Message() << "look " << look);
      if (look > 0) Run("wait 2\n");
      const std::vector<std::pair<std::string, Rect>> controls = ControlsSeen();
      ASSERT_TRUE(std::ranges::any_of(
          controls, [](const auto& control) { return control.first == "ButtonActivities"; }));
      const Vec2 screen = GetParam().pixels;
      size_t shown = 0;
      for (const char* name : cover.figures) {
        const std::vector<Ref<Object>> figures = drive::FindSeen(name);
        EXPECT_FALSE(figures.empty()) << name;
        shown += figures.size();
        for (const Ref<Object>& figure : figures) {
          const Rect seen = *drive::SeenRect(*figure);
          EXPECT_GT(seen.min.x, 0) << name;
          EXPECT_LT(seen.Max().x, screen.x) << name;
          // Seen from the bottom up: its top stays below the screen's.
          EXPECT_LT(seen.Max().y, screen.y) << name;
          for (const auto& [control, rect] : controls)
            EXPECT_FALSE(seen.Overlaps(rect)) << name << " under " << control;
        }
      }
      if (cover.shown > 0) EXPECT_EQ(shown, cover.shown);
      if (cover.ground) ExpectBetweenTheSides(cover.ground, screen.x);
      for (const auto& [front, back] : cover.apart) {
        const std::vector<Ref<Object>> one = drive::FindSeen(front);
        const std::vector<Ref<Object>> other = drive::FindSeen(back);
        ASSERT_EQ(one.size(), 1u) << front;
        ASSERT_EQ(other.size(), 1u) << back;
        EXPECT_FALSE(drive::SeenRect(*one.front())->Overlaps(*drive::SeenRect(*other.front())))
            << front << " over " << back;
      }
    }
  }
}

TEST_P(CoverOnScreen, TheSeesawGirlsBubbleStaysWithinTheScreensSidesAsSheGoesDownAndUp) {
  Run("until Main\nbook YWP3\nwait 3\nshow cover_book_ywp3_marker\nwait 6\n");
  const float width = GetParam().pixels.x;
  for (const char* side : {"down", "up"}) {
    SCOPED_TRACE(side);
    Run("tap seesaw\nwait 1.5\n");
    const std::vector<Ref<Object>> bubble = drive::FindSeen("bubble_girl");
    ASSERT_EQ(bubble.size(), 1u);
    const Rect seen = *drive::SeenRect(*bubble.front());
    EXPECT_GT(seen.min.x, 0);
    EXPECT_LT(seen.Max().x, width);
    Run("wait 2\n");
  }
}

TEST_P(CoverOnScreen, ThePagesFiguresPaintNothingAtTheScreensSides) {
  struct Page {
    const char* book;
    const char* marker;
    std::vector<const char*> figures;
    /// How many times they are looked at. Each look starts their animations again, so that the
    /// next look comes that many frames later than the last one did after it.
    int looks;
    int apart;
  };
  Run("until Main\n");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  for (const Page& page : std::vector<Page>{
           {"ZUQ1", "marker_zuq_last_page", {"Companion", "companion_tovi(Clone)"}, 2, 180},
           // The bee's wings beat in four frames, and it sways on them in 72: looks 5, 10, 15 ...
           // frames into them see the wings in every place over a whole sway.
           {"JQV1", "marker_jqv1_bee", {"bee(Clone)"}, 16, 5}}) {
    SCOPED_TRACE(page.marker);
    Run(std::string("show none\nbook ") + page.book + "\nwait 3\nshow " + page.marker +
        "\nwait 5\n");
    for (int look = 0; look < page.looks; ++look) {
      for (const char* name : page.figures) {
        const std::vector<Ref<Object>> figure = drive::FindSeen(name);
        ASSERT_EQ(figure.size(), 1u) << name;
        EXPECT_EQ(drive::PaintedAtTheSides(*figure.front()), 0u) << name << ", look " << look;
      }
      app.Step(page.apart * (look + 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CoverOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko
