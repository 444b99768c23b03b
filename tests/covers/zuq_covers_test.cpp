/*
 * Opens ZUQ book covers through CoverScene and checks what a child would hear and see. A fixture's
 * constructor picks the book, the marker and the options, and the test body then taps or waits and
 * reads the outcome through Playing, FaceArt or screen rectangles. Sound is judged by the clip's
 * name while its source plays, so a check has to come late enough for the sound to start and early
 * enough for it not to have ended. The balloon and last-page tests also measure the delay before a
 * voice.
 */
#include <gtest/gtest.h>

#include "core/country.h"
#include "covers/family/cover_zuq.h"
#include "covers/pieces/balloons.h"
#include "covers/pieces/tap_to_hear.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/companions/tovi_in_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "shell/speak.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

// The conditions are tested from left to right, so a null source or a missing clip gives an empty
// string instead of being followed. Silence and a missing source therefore look the same to a
// test.
std::string Playing(const Ref<AudioSource>& source) {
  return source && source->IsPlaying() && source->clip ? source->clip->Name() : "";
}

// A material with no texture gives an empty name, which then fails the comparison with a readable
// message.
std::string FaceArt(const Cover_ZUQ1_Puzzle_Piece& piece) {
  const Asset<Texture>& art = piece.syllableFront->GetMaterial()->texture;
  return art ? art->name : "";
}

template <class Piece>
Ref<Piece> PieceOf(const char* name) {
  // A name that finds no object gives null, which an ASSERT_TRUE on the result turns into a failed
  // test before the piece is used.
  const Ref<Object> object = FindObject(name);
  return object ? object->Get<Piece>() : nullptr;
}

class Zuq1Cover : public CoverScene<Cover_ZUQ> {
 protected:
  // The hook keeps the pointer and not a copy of the text, so pass a string that outlives the
  // fixture, as a literal does. The default argument lets the test framework construct the fixture
  // with no arguments.
  explicit Zuq1Cover(const char* country = "CL")
      : CoverScene(
            "ZUQ1", "cover_book_zuq1_marker",
            {.language = "ES", .ready = [country](drive::AppDriver&) { Country::Set(country); }}) {}
};

TEST_F(Zuq1Cover, ToviGreetsAndEachPieceSaysItsSyllableInOneOfSixPaints) {
  const Ref<Tovi_In_Cube> tovi = FindComponent<Tovi_In_Cube>();
  ASSERT_TRUE(tovi);
  EXPECT_EQ(tovi->comp->audioTovi->clip->Name(), "tovi_intro_cover_zuq1");
  for (const char* name : {"piece_la", "piece_ma", "piece_me"}) {
    SCOPED_TRACE(name);
    const Ref<Cover_ZUQ1_Puzzle_Piece> piece = PieceOf<Cover_ZUQ1_Puzzle_Piece>(name);
    ASSERT_TRUE(piece);
    EXPECT_EQ(FaceArt(*piece), piece->syllable);
    const Asset<Material> paint = piece->piece->SharedMaterial();
    // Membership is checked rather than one given paint, so the test holds whichever material of
    // the list the piece wears.
    EXPECT_NE(std::ranges::find(piece->materialsPiece, paint), piece->materialsPiece.end());
    app.Tap(name);
    app.Step(3);
    EXPECT_EQ(Playing(piece->audioPiece), piece->syllable);
  }
}

class Zuq1CoverInMexico : public Zuq1Cover {
 protected:
  Zuq1CoverInMexico() : Zuq1Cover("MX") {}
};

TEST_F(Zuq1CoverInMexico, ThreeSyllablesTakeTheirLatinAmericanArtButSayTheSame) {
  const Ref<Cover_ZUQ1_Puzzle_Piece> la = PieceOf<Cover_ZUQ1_Puzzle_Piece>("piece_la");
  // The picture and the voice are checked apart: la changes its art to la_latam here, while its
  // clip is still la. The piece pa shows that some art stays the same in this country.
  EXPECT_EQ(FaceArt(*la), "la_latam");
  EXPECT_EQ(la->audioPiece->clip->Name(), "la");
  EXPECT_EQ(FaceArt(*PieceOf<Cover_ZUQ1_Puzzle_Piece>("piece_pa")), "pa");
}

class Zuq2Cover : public CoverScene<Cover_ZUQ> {
 protected:
  Zuq2Cover() : CoverScene("ZUQ2", "cover_book_zuq2_marker", {.language = "ES"}) {}
};

TEST_F(Zuq2Cover, ALetterSaysItsNameAtEachTouchAndAPresetVoiceWins) {
  const Ref<Cover_ZUQ2_Letter> m = PieceOf<Cover_ZUQ2_Letter>("letter_m");
  ASSERT_TRUE(m);
  app.Tap("letter_m");
  app.Step(3);
  EXPECT_EQ(Playing(m->audioLetter), "m");
  const Ref<Cover_ZUQ2_Letter> a = PieceOf<Cover_ZUQ2_Letter>("letter_a");
  // The clip is borrowed after letter_m has played, so it is known to be set. If a touch replaced
  // a clip that is already there, letter_a would say its own name and the last check would fail.
  a->audioLetter->clip = m->audioLetter->clip;
  app.Tap("letter_a");
  app.Step(3);
  EXPECT_EQ(Playing(a->audioLetter), "m");
  EXPECT_EQ(FindComponents<Tovi_In_Cube>().size(), 1u);
}

// The five letters float at heights of their own, so that they never line up to read as a word.
TEST_F(Zuq2Cover, TheLettersFloatApartRatherThanInARow) {
  // Both bounds start far outside any screen, so the first letter measured replaces them both.
  float lowest = 1e9f;
  float highest = -1e9f;
  float tallest = 0;
  for (const char* name : {"letter_a", "letter_m", "letter_s", "letter_o", "letter_p"}) {
    const std::vector<Ref<Object>> seen = drive::FindSeen(name);
    // Exactly one visible object must match, which also makes the call to front below valid.
    ASSERT_EQ(seen.size(), 1u) << name;
    const Rect rect = *drive::SeenRect(*seen.front());
    lowest = std::min(lowest, rect.Center().y);
    highest = std::max(highest, rect.Center().y);
    tallest = std::max(tallest, rect.size.y);
  }
  // Centres further apart than the tallest letter put the highest and lowest boxes in separate
  // rows. With letters at most 100 high and centres 120 apart, at least 20 is left between those
  // two.
  EXPECT_GT(highest - lowest, tallest);
}

class Zuq3Cover : public CoverScene<Cover_ZUQ> {
 protected:
  Zuq3Cover() : CoverScene("ZUQ3", "cover_book_zuq3_marker", {.language = "ES"}) {}
};

TEST_F(Zuq3Cover, ATouchedBalloonPopsAtOnceIsPushedAwayAndSaysItsSyllableASecondLater) {
  const Ref<Cover_ZUQ3_Balloon> balloon = PieceOf<Cover_ZUQ3_Balloon>("balloon_pa");
  ASSERT_TRUE(balloon);
  // It drifts sideways before it is touched.
  EXPECT_EQ(balloon->force->constantForce.z, 0);
  EXPECT_NE(balloon->force->constantForce.x, 0);
  // Each active rope adds one to the sum, so the check asks for exactly one shown, whichever it
  // is.
  int shownRopes = 0;
  for (const Ref<Object>& rope : balloon->ropes)
    shownRopes += rope->IsActiveSelf();
  EXPECT_EQ(shownRopes, 1);
  // The balloon answers the finger at once, and its pop is short.
  app.Hold(balloon->object, 0.02f);
  EXPECT_TRUE(balloon->audioEffect->IsPlaying());
  app.Step(3);
  const Vec3 push = balloon->force->constantForce;
  // The push is diagonal: its sideways part is as large as its part along negative z. A z of -2
  // goes with an x of 2 or -2, and either side is accepted.
  EXPECT_FLOAT_EQ(std::abs(push.x), -push.z);
  EXPECT_LT(push.z, 0);
  // The voice waits for the pop.
  app.Wait(0.5f);
  // Half a second in, the voice has not moved from its start. Another 0.6 makes 1.1 seconds, just
  // past the one-second delay, and by then the position has advanced.
  EXPECT_EQ(balloon->audioBalloon->Position(), 0);
  app.Wait(0.6f);
  EXPECT_EQ(Playing(balloon->audioBalloon), "pa");
  EXPECT_GT(balloon->audioBalloon->Position(), 0);
}

/// The ZUQ3 cover on either screen.
class Zuq3OnScreen : public CoverScene<Cover_ZUQ>, public testing::WithParamInterface<ScreenShape> {
 protected:
  // GetParam is static, so it can be called here although the base class that offers it is
  // constructed after CoverScene.
  Zuq3OnScreen()
      : CoverScene("ZUQ3", "cover_book_zuq3_marker", {.language = "ES", .screen = GetParam()}) {}
};

TEST_P(Zuq3OnScreen, TheBalloonsStayOutFromUnderTheButtonsAndBarsAsTheyDriftAndArePushed) {
  // Their region reached up under the coin counter on the tablet, and under the counter and the
  // sight words' button on the phone.
  const std::vector<std::pair<std::string, Rect>> controls = ControlsSeen();
  // Without this check an empty list of controls would let the overlap loop below pass with
  // nothing compared. The rectangles are read once, before the balloons are followed.
  ASSERT_TRUE(std::ranges::any_of(
      controls, [](const auto& control) { return control.first == "Coins_Indicator"; }));
  const std::vector<std::string> names = {"balloon_ma", "balloon_pa", "balloon_fa", "balloon_a",
                                          "balloon_o"};
  // The seed is fixed before the looks begin, so that random choices made from here on repeat from
  // run to run.
  Random::Seed(5);
  // Half a minute, with a touch on one balloon after another every three seconds.
  for (int look = 0; look < 60; ++look, app.Wait(0.5f)) {
    SCOPED_TRACE(testing::Message() << "look " << look);
    for (const std::string& name : names) {
      const Rect seen = *drive::SeenRect(*FindObject(name)->FindDeep("skin"));
      EXPECT_GT(seen.min.x, 0) << name;
      EXPECT_LT(seen.Max().x, GetParam().pixels.x) << name;
      for (const auto& [control, rect] : controls)
        EXPECT_FALSE(seen.Overlaps(rect)) << name << " under " << control;
    }
    // Looks 3, 9, 15 and so on to 57 touch a balloon, ten touches in all. Dividing by 6 numbers
    // them 0 to 9, and the remainder by five names gives each balloon two: look 33 gives 5, which
    // is balloon_ma again.
    if (look % 6 == 3) {
      const Ref<Object> touched = FindObject(names.at(look / 6 % names.size()))->FindDeep("skin");
      // A balloon that has no point to touch at this moment is passed over, and the looks go on.
      if (const std::optional<Vec2> at = drive::TouchPoint(*touched)) app.TapAt(*at);
    }
  }
}

// The names go by position, so the phone must stay first. A third screen would be called Tablet as
// well, and names within a suite must be unique: extend the lambda together with the list.
INSTANTIATE_TEST_SUITE_P(Screens, Zuq3OnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

class FinalPage : public CoverScene<Cover_Final_Page> {
 protected:
  // The marker is the same for both books, so the book argument alone separates the two pages.
  // With settle at 0 the tests can look at the first frames, where speech at once differs from
  // speech a second later.
  explicit FinalPage(const char* book)
      : CoverScene(book, "marker_zuq_last_page", {.language = "ES", .settle = 0}) {}
  std::string ToviSays() const { return Playing(FindComponent<Tovi_In_Cube>()->comp->audioTovi); }
  std::string CompanionSays() const {
    return Playing(FindObject("Companion")->Get<Companion_In_Cube>()->speakCompanion->audioToSpeak);
  }
};

class FinalPageOfBook3 : public FinalPage {
 protected:
  FinalPageOfBook3() : FinalPage("ZUQ3") {}
};

TEST_F(FinalPageOfBook3, TheCompanionCongratulatesAtOnceAndToviASecondLater) {
  EXPECT_EQ(Cover_Final_Page::version, 3);
  app.Step(2);
  EXPECT_EQ(CompanionSays(), "companion_you_did");
  EXPECT_EQ(ToviSays(), "");
  // Together with the two frames before it, this wait passes the one-second mark. The empty answer
  // above and the clip below thus enclose the start of the voice.
  app.Wait(1.1f);
  EXPECT_EQ(ToviSays(), "tovi_final_cover_zuq3");
}

class FinalPageOfBook1 : public FinalPage {
 protected:
  FinalPageOfBook1() : FinalPage("ZUQ1") {}
};

TEST_F(FinalPageOfBook1, ToviSpeaksAtOnceAndTheCompanionOnlyCheers) {
  EXPECT_EQ(Cover_Final_Page::version, 1);
  app.Step(2);
  EXPECT_EQ(ToviSays(), "tovi_final_cover_zuq1");
  EXPECT_EQ(CompanionSays(), "");
  // Silence alone would not show that the companion does anything, so its animator's id is read as
  // well.
  EXPECT_EQ(FindObject("Companion")->GetInChildren<Animator>()->GetInteger("id"), 3);
}

}  // namespace
}  // namespace brinko
