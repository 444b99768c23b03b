/*
 * Selects Spanish for each test and checks the syllable tools: words cut into pieces, labels and
 * tiles lit in turn, a word view fitted to its canvas, and an object shown by a companion. Most
 * tests start a sequence, move the driver on by a chosen time and read what is lit, pulsing or
 * present at that moment. Several start a second sequence over a running one, because the tools
 * differ there: a text reveal ignores the newcomer, while the word view drops the old playback.
 */
#include <gmock/gmock.h>

#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/syllables/letter_plate.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "core/language.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class SyllableToolkit : public testing::Test {
 protected:
  // The body runs after the members below are built, so the language changes only once the driver,
  // canvas and label exist.
  SyllableToolkit() { Language::SetInfo(LANGUAGE::ES); }

  /// Each text that the label shows until the reveal ends, with brackets for the highlight.
  std::vector<std::string> Revealed() {
    std::vector<std::string> shown;
    // The flag is read before the text and tested after the step, so the text found when the
    // reveal has just ended is still recorded.
    for (bool more = true; more; driver.Step()) {
      more = controller.animationInProgress;
      // Just this one red becomes brackets, so a reveal in another colour would leave its tags in
      // the result.
      const Text text = label.text.Replace("<color=\"#FF0000\">", "[").Replace("</color>", "]");
      // Equal texts in a row are kept once, which makes the list independent of how many frames a
      // piece stays lit.
      if (shown.empty() || text != shown.back()) shown.push_back(text);
    }
    return shown;
  }

  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  SyllableController& controller = canvas.Add<SyllableController>();
  Label& label = canvas.AddRectChild("Text").Add<Label>();
};

TEST_F(SyllableToolkit, AWordIsCutByTheLengthsOfItsDivision) {
  // Only the lengths 2 and 3 are taken from "RA-TON"; the letters, with their case and accent,
  // come from the word.
  const std::array<const char*, 3> cases[] = {{"ratón", "RA-TON", "ra|tón"},
                                              {"camisas", "ca-mi-sa", "ca|mi|sa"},
                                              {"casa", "ca--sa", "ca||sa"},
                                              {"casa", "ca-sita-s", "ca|s"},
                                              {"niño", "", "niño"}};
  for (const auto& [word, division, pieces] : cases) {
    EXPECT_EQ(Text::Join(SylWord::Cut(word, division), "|").Utf8(), pieces);
  }
  const SylWord ball(1, "ball_pelota");
  EXPECT_EQ(ball.idNormalized, "ball");
  // The accepted orders are those with exactly two syllables of pe-lo-ta swapped. The word itself
  // and the rotations "lotape" and "tapelo" must not turn up, so the draw is repeated.
  for (int draw = 0; draw < 30; ++draw) {
    EXPECT_THAT(Text::Join(ball.GetSyllablesShuffled()).Utf8(),
                testing::AnyOf("lopeta", "talope", "petalo"));
  }
}

TEST_F(SyllableToolkit, TwoVowelsAreSoughtWithinASyllableFirst) {
  EXPECT_EQ(SylWord(0, "comb").GetDiptong(), Text("ei"));
  // The vowels of le-ón meet across the cut: with no pair inside one syllable, the search goes on
  // over the whole word, and the accent is kept.
  EXPECT_EQ(SylWord(0, "lion").GetDiptong(), Text("eó"));
  EXPECT_FALSE(SylWord(0, "house").GetDiptong());
}

TEST_F(SyllableToolkit, RevealsGoPieceByPieceAndOneAtATime) {
  controller.AnimateTextWords("la casa", label, 0.1f, "FF0000");
  // Asked for while the first reveal runs, this one is ignored: none of its text appears below.
  controller.AnimateTextWords("otra cosa", label, 0.1f, "FF0000");
  EXPECT_THAT(Revealed(), ElementsAre("[la] casa", "la [casa]"));

  const VFS syllables = SyllableLookup();
  controller.AnimateTextSyllables(SylWords(0, {"frog", "sun"}), label, 0.1f, "FF0000", &syllables,
                                  true);
  // The space between the words takes a turn of its own, and the text ends plain, whereas the
  // reveal by words above leaves its last word lit.
  EXPECT_THAT(Revealed(),
              ElementsAre("[Ra]na sol", "Ra[na] sol", "Rana[ ]sol", "Rana [sol]", "Rana sol"));

  int completed = 0;
  controller.AnimateTextLetters("Chorro", label, 0.1f, {1, 0, 0}, nullptr, [&] { ++completed; });
  // "ch" and "rr" each count as one letter, so six characters take four turns. The capital gives
  // way to "ch" while that pair is lit.
  EXPECT_THAT(Revealed(), ElementsAre("[ch]orro", "Ch[o]rro", "Cho[rr]o", "Chorr[o]", "Chorro"));
  EXPECT_EQ(completed, 1);
}

TEST_F(SyllableToolkit, TilesPulseASyllableEachSecondAndSurviveBeingCleared) {
  LetterPlate& plate = AddLetterPlate(canvas, {.h = 46});
  for (const char* syllable : {"ca", "sa"})
    plate.AddSyllable(syllable, controller.GetSecuencialColor());
  // This is a copy of the list, so it can still be handed over and walked after the plate drops
  // its tiles.
  const LetterTiles tiles = plate.Tiles();
  const auto pulsing = [&] {
    std::string marks;
    for (const auto& tile : tiles)
      marks += Tween::IsTweening(tile->object) ? '^' : '-';
    return marks;
  };
  int ended = 0;
  controller.AnimateSylAll([&] { ++ended; }, tiles, SyllableLookup());
  driver.Wait(0.7f);
  EXPECT_EQ(pulsing(), "^^--");
  driver.Wait(1);
  EXPECT_EQ(pulsing(), "--^^");

  // "sa" is still pulsing when the second run starts, and its tiles are cleared at once. Of the
  // two callbacks just one may arrive.
  controller.AnimateSylAll([&] { ++ended; }, tiles, SyllableLookup());
  plate.Clear();
  driver.Wait(3);
  EXPECT_EQ(ended, 1);
}

TEST_F(SyllableToolkit, TheWordViewFitsTheScreenAndAPlaybackReplacesTheLast) {
  WordSyllabeView& view = AddWordSyllabeView(canvas);
  view.SetWord({"extraterrestre", "extraterrestre"}, {SyllableClip("ex", true)});
  // The rect keeps its unscaled width, so the width on the canvas is that times the scale.
  EXPECT_NEAR(view.syllabeContainer->Rect().Width() * view.syllabeContainer->LocalScale().x,
              canvas.Rect().Width() - view.marging, 0.01f);

  view.SetWord({"ca", "sa"}, {SyllableClip("ca", true), SyllableClip("sa", false)});
  // A short word returns to scale 1, so the shrinking for the long one must not carry over.
  EXPECT_EQ(view.syllabeContainer->LocalScale().x, 1);
  std::string ended;
  view.Play([&] { ended += "first"; });
  // Starting this playback cancels the first along with its callback, so "first" must never be
  // added to the string.
  view.PlayEnumerated([&] { ended += "second"; });
  driver.Until([&] { return view.currentSyllabes[1][0]->color == view.hlColor; }, "the last part");
  EXPECT_EQ(view.currentSyllabes[0][0]->color, view.flatColor);
  driver.Wait(5);
  EXPECT_EQ(ended, "second");
}

TEST_F(SyllableToolkit, ToviShowsAThingInStepWithItsGesture) {
  Companion_Tovi& tovi = Companion_Tovi::AddTo(Object::Create("Stage"));
  driver.Step();
  tovi.AnimateShowObject(MakeAsset<ObjectTemplate>("thing", [](Object&) {}), true);
  // The hand is still empty at 2.6 seconds although the gesture runs; at 3.6 the thing is there at
  // full size, and by 6.6 both thing and gesture are over.
  driver.Wait(2.6f);
  EXPECT_TRUE(tovi.animating);
  EXPECT_EQ(tovi.toviHand->ChildCount(), 0);
  driver.Wait(1);
  EXPECT_EQ(tovi.toviHand->Child(0).LocalScale().x, 1);
  driver.Wait(3);
  EXPECT_EQ(tovi.toviHand->ChildCount(), 0);
  EXPECT_FALSE(tovi.animating);
}

}  // namespace
}  // namespace brinko
