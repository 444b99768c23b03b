/*
 * Plays the covers of two handwriting books in the real app and checks their sheets, cards,
 * elephants and balloons. CoverScene brings a cover up. For the first book, NextSheet waits for a
 * sheet, TouchVowel gives it a known letter and Touch taps it, after which the tests read the
 * audio sources and the grid's cards. Sheets grow, sound and vanish by game time, so the waits are
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include "core/country.h"
#include "covers/family/cover_dxq.h"
#include "covers/pieces/balloons.h"
#include "covers/pieces/dxq1_paper.h"
#include "covers/pieces/small_behaviours.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

// A missing source, a silent one and one without a clip all give the empty string, so callers can
// compare names without checking for null.
std::string Playing(const Ref<AudioSource>& source) {
  return source && source->IsPlaying() && source->clip ? source->clip->Name() : "";
}

class Dxq1Cover : public CoverScene<Cover_DXQ1> {
 protected:
  Dxq1Cover() : CoverScene("DXQ1", "cover_book_dxqt1_marker", {.language = "ES"}) {
    grid = FindComponent<Cover_DXQ1_Grid>();
  }
  /// The next sheet to come, grown enough to be touched.
  Ref<Cover_DXQ1_Paper> NextSheet() {
    // A sheet is new if it is not in this list, so those already on the page are passed over
    // whatever they show.
    std::vector<Ref<Cover_DXQ1_Paper>> before = FindComponents<Cover_DXQ1_Paper>();
    Ref<Cover_DXQ1_Paper> sheet;
    app.Until(
        [&] {
          for (const Ref<Cover_DXQ1_Paper>& each : FindComponents<Cover_DXQ1_Paper>()) {
            if (std::ranges::count(before, each) == 0) sheet = each;
          }
          return bool(sheet);
        },
        "a new sheet", 8);
    return sheet;
  }
  /// Once it has grown, face on to the camera with the others out of the way, so that a finger
  /// can find it.
  void Touch(const Ref<Cover_DXQ1_Paper>& sheet) {
    sheet->object->SetEuler({0, 180, 0});
    app.Wait(3.5f);
    // Looked up after the wait, so that sheets which came while this one grew are moved out of the
    // way too.
    for (const Ref<Cover_DXQ1_Paper>& other : FindComponents<Cover_DXQ1_Paper>()) {
      if (other != sheet) other->object->SetActive(false);
    }
    app.Tap(sheet->object);
    // A few frames for the tap to reach the sheet and start its sound.
    app.Step(3);
  }
  /// A sheet made to show that vowel, touched.
  Ref<Cover_DXQ1_Paper> TouchVowel(const std::string& vowel) {
    const Ref<Cover_DXQ1_Paper> sheet = NextSheet();
    // Replaces whatever the sheet came with, so that the test knows which vowel it touches.
    sheet->SetTextureLetter(vowel, "lower");
    Touch(sheet);
    return sheet;
  }
  // The cards carry capitals, so it is asked for 'A' where TouchVowel is given "a". A vowel
  // without a card counts as unlit.
  bool Lit(char vowel) const {
    for (const Ref<Cover_DXQ1_VocalGrid>& card : grid->lowerVocals) {
      if (card->letter == std::string(1, vowel))
        return card->imgCard->color == card->colorCardActive;
    }
    return false;
  }

  Ref<Cover_DXQ1_Grid> grid;
};

TEST_F(Dxq1Cover, EveryRunOfFiveSheetsHoldsOneNumberAtTheSamePlace) {
  ASSERT_TRUE(grid);
  // Those that came while the cover settled, all still there, begin the first run.
  std::vector<std::string> kinds;
  for (const Ref<Cover_DXQ1_Paper>& made : FindComponents<Cover_DXQ1_Paper>())
    kinds.push_back(made->type);
  while (kinds.size() < 10)
    kinds.push_back(NextSheet()->type);
  // The place of the number within its run, 0 to 4, or 5 if the run has none. A number at index 7
  // of kinds is in run 1, at place 7 - 5 = 2.
  const auto numberAt = [&](int run) {
    return std::ranges::find(kinds.begin() + run * 5, kinds.begin() + run * 5 + 5, "number") -
           kinds.begin() - run * 5;
  };
  // Counted as well as located, since numberAt stops at the first number it meets and would miss a
  // second.
  EXPECT_EQ(std::ranges::count(kinds.begin(), kinds.begin() + 5, "number"), 1);
  EXPECT_EQ(std::ranges::count(kinds.begin() + 5, kinds.end(), "number"), 1);
  EXPECT_EQ(numberAt(0), numberAt(1));
  // The number does not come last in its run.
  EXPECT_LT(numberAt(0), 4);
}

TEST_F(Dxq1Cover, TouchedVowelsLightTheirCardsAndAllFiveAreCongratulated) {
  ASSERT_TRUE(grid);
  EXPECT_EQ(Playing(grid->audioIntro), "select_vocals");
  EXPECT_TRUE(grid->letter_a->sprite);
  const Ref<Cover_DXQ1_Paper> a = TouchVowel("a");
  EXPECT_EQ(Playing(a->generator->audio), "a");
  EXPECT_TRUE(Lit('A'));
  EXPECT_FALSE(Lit('E'));
  // The sheet says its letter at once and the verdict follows about a second later, so this wait
  // ends just after the verdict has begun.
  app.Wait(1.1f);
  EXPECT_EQ(Playing(a->generator->audioEffect), "right");
  // The same vowel again lights nothing more and calls for no congratulation.
  TouchVowel("a");
  for (const char* vowel : {"e", "i", "o"})
    TouchVowel(vowel);
  EXPECT_FALSE(grid->doneU);
  // Searching backwards from position 0 can match just at the start of the name, so a result of 0
  // means that the clip's name begins with "companion_". Four vowels must not bring such a clip
  // on; the fifth does.
  EXPECT_NE(Playing(grid->audioIntro).rfind("companion_", 0), 0u);
  TouchVowel("u");
  EXPECT_TRUE(Lit('U'));
  EXPECT_EQ(Playing(grid->audioIntro).rfind("companion_", 0), 0u);
}

TEST_F(Dxq1Cover, ATouchedNumberSheetSaysItsNumberPlaysTheWrongSoundAndLightsNoCard) {
  Ref<Cover_DXQ1_Paper> sheet = NextSheet();
  sheet->SetTextureNumber("3", "number");
  Touch(sheet);
  EXPECT_EQ(Playing(sheet->generator->audio), "3");
  app.Wait(1.1f);
  EXPECT_EQ(Playing(sheet->generator->audioEffect), "wrong");
  for (const char vowel : std::string_view("AEIOU"))
    EXPECT_FALSE(Lit(vowel));
  // It goes ten seconds after it came.
  app.Wait(6);
  // Touch waited 3.5 seconds and the test 1.1 and 6 more, at least 10.6 in all. The Ref turns
  // false once its object is destroyed.
  EXPECT_FALSE(sheet);
}

TEST_F(Dxq1Cover, SheetsHideWithTheCoverAndGoWithIt) {
  const Ref<Cover_DXQ1_Paper> sheet = NextSheet();
  // Being a child of the marker's object is what makes a sheet hide and go together with the
  // cover.
  EXPECT_EQ(sheet->object->Parent()->name, "cover_book_dxqt1_marker");
  app.Wait(4);
  // Grown to a third of the page, sixty world units wide.
  EXPECT_NEAR(sheet->object->WorldScale().x, 20, 0.2f);
  Run("show none\nwait 3\n");
  // Search::All takes in hidden objects too, so the sheets are gone and not just out of sight.
  EXPECT_TRUE(FindComponents<Cover_DXQ1_Paper>(Search::All).empty());
}

TEST_F(Dxq1Cover, TheFirstElephantWearsTheSecondSkinAndTheSecondItsOwn) {
  // The skin of each part of the figure: its nose, far from the mesh that the swap was given.
  const auto skin = [](const char* name) {
    // Each step may find nothing; the result is then null, which fails the comparison with a
    // material instead of crashing.
    const Ref<Object> elephant = FindObject(name);
    const Ref<Object> nose = elephant ? elephant->FindDeep("nose") : nullptr;
    const Ref<Renderer> drawn = nose ? nose->Get<Renderer>() : nullptr;
    return drawn ? drawn->SharedMaterial() : nullptr;
  };
  const Ref<Object> first = FindObject("E1");
  const Ref<MatSwap> swap = first ? first->Get<MatSwap>() : nullptr;
  ASSERT_TRUE(swap);
  ASSERT_EQ(swap->materials.size(), 2u);
  EXPECT_TRUE(first->Find("ELEFANT_RIG/Elephant_GEO/group1"));
  // The same material object is expected, not one that looks alike.
  EXPECT_EQ(skin("E1"), swap->materials[1]);
  EXPECT_EQ(skin("E2"), swap->materials[0]);
  // Two separate materials could still look the same; their colours show that the elephants can be
  // told apart.
  EXPECT_NE(swap->materials[0]->color, swap->materials[1]->color);
}

TEST(Dxq1Letters, TheCountryPicksTheCursiveArt) {
  const struct {
    const char* country;
    const char* suffix;
  } cases[] = {{"MX", "_mx"}, {"CO", "_co"}, {"CL", ""}, {"", ""}};
  for (const auto& [country, suffix] : cases) {
    Country::Set(country);
    // The suffix follows the last country set, with no restart in between.
    EXPECT_EQ(RegionSuffix(), suffix) << country;
  }
}

class Dxq2Cover : public CoverScene<Cover_DXQ2> {
 protected:
  // No settling time, because the first check must catch the opening voice before it ends.
  Dxq2Cover() : CoverScene("DXQ2", "cover_book_dxqt2_marker", {.language = "ES", .settle = 0}) {}
};

TEST_F(Dxq2Cover, ABalloonWobblesPopsAndSaysItsLetterASecondLater) {
  EXPECT_EQ(Playing(shown->object->Get<AudioSource>()), "touch_balloons");
  app.Wait(1);
  // The ground and the characters stand in two holders of their own.
  int holders = 0;
  // Adds 1 for each direct child of that name, since a search by name would stop at one.
  for (int i = 0; i < shown->object->ChildCount(); ++i)
    holders += shown->object->Child(i).name == "Environment";
  EXPECT_EQ(holders, 2);
  const Ref<Object> companion = FindObject("Companion HotAirBalloon");
  ASSERT_TRUE(companion);
  EXPECT_EQ(companion->Parent()->name, "balloon_base");

  const struct {
    const char* name;
    const char* voice;
  } balloons[] = {{"balloon_e", "e"}, {"balloon_m", "m"}};
  for (const auto& [name, voice] : balloons) {
    SCOPED_TRACE(name);
    const Ref<Cover_DXQ2_Balloon> balloon = FindObject(name)->Get<Cover_DXQ2_Balloon>();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->letterFront->GetMaterial()->texture);
    // The balloon answers the finger at once, and its pop is short.
    app.Hold(balloon->object, 0.02f);
    EXPECT_TRUE(balloon->audioEffect->IsPlaying());
    app.Step(3);
    // After three frames the animator may still be blending into the state, so a transition counts
    // as well.
    EXPECT_TRUE(balloon->anim->IsInState("Balloon State.balloon_play") ||
                balloon->anim->IsInTransition());
    EXPECT_LT(balloon->force->constantForce.z, 0);
    // The letter is spoken about a second after the touch; 1.1 seconds lands just inside it.
    app.Wait(1.1f);
    // Just the first letter of the clip's name is compared, so the name may go on after it. If
    // nothing is playing, the empty name gives an empty piece and the check fails.
    EXPECT_EQ(Playing(balloon->audioBalloon).substr(0, 1), voice);
    app.Wait(2);
  }
}

}  // namespace
}  // namespace brinko
