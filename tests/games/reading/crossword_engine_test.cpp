/*
 * Builds small crosswords and checks which words get placed, where the grid lies, and how typing
 * is judged. The base word runs down, and each of its letters may take one crossing word. Tests of
 * typing use the fixture's engine, whose reports Heard collects, and reach it through the input
 * field as a child's keys would. Tests of placement may also make grids of their own, which report
 * to nobody here.
 */
#include "games/reading/crossword/crossword_engine.h"

#include <gmock/gmock.h>

#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "theme/controls.h"
#include "tools/drive/driver/driver.h"

namespace brinko::crossword {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each report of the engine into one list of strings, so a test can check order and number
// together, and an unexpected report shows up too.
struct Heard final : Component {
  void Chosen(int placed) { events.push_back(fmt::format("chosen {}", placed)); }
  void Right() { events.emplace_back("right"); }
  void Wrong(const std::string& word) { events.push_back("wrong " + word); }
  std::vector<std::string> events;
};

class CrossWordTest : public testing::Test {
 protected:
  CrossWordTest() {
    engine.onClickCrossWord.Bind(heard, &Heard::Chosen);
    engine.onDropCorrect.Bind(heard, &Heard::Right);
    engine.onDropWrong.Bind(heard, &Heard::Wrong);
  }
  // The words have to be set before Initialize, which lays out the grid from them. Crossing words
  // are added to the list, not put in place of it, so a test builds once.
  void Build(const char* base, std::vector<const char*> crossing) {
    engine.baseWords = {{.word = Text(base)}};
    for (const char* word : crossing)
      engine.words.push_back({.word = Text(word)});
    engine.Initialize(64);
    driver.Step();
  }
  /// Types one character more, as a key would.
  void Type(std::string_view text) {
    // One change of the field for each character. The field is read afresh each time, since the
    // engine may empty it in between, as it does after a wrong word.
    for (const Text& character : Text(text).Characters()) {
      field.SetText(field.GetText() + character);
    }
  }
  /// A grid of its own, on a canvas of its own.
  CrossWordEngine& Grid(const char* base, std::vector<const char*> crossing) {
    // A canvas apart keeps this grid from sharing objects with the fixture's, so one test can make
    // several.
    Object& own = *Canvas::CreateOverlay("Other").object;
    CrossWordEngine& grid =
        AddCrossWord(own, "Grid", theme::AddField(own, "Input", Text(), {.w = 40, .h = 20}));
    grid.baseWords = {{.word = Text(base)}};
    for (const char* word : crossing)
      grid.words.push_back({.word = Text(word)});
    grid.Initialize(64);
    return grid;
  }
  // Takes off the last character, so the field must hold at least one.
  void Erase() { field.SetText(field.GetText().Substring(0, field.GetText().Length() - 1)); }

  // The order of these members matters: each is built from those above it, and the constructor
  // binds the reports once all exist.
  drive::Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  InputField& field = theme::AddField(canvas, "Input", Text(), {.w = 40, .h = 20});
  CrossWordEngine& engine = AddCrossWord(canvas, "Grid", field);
  Heard& heard = canvas.Add<Heard>();
};

TEST_F(CrossWordTest, ACrossingWordReachesAtMostFourCellsLeftAndThreeRightOfItsLetter) {
  struct Case {
    const char* base;
    const char* candidate;
    bool placed;
    // Whether the entry was taken up at all. That needs just a shared letter, so a word that is
    // too long counts as tried, while "camión" does not for a base of "o".
    bool tried = true;
  };
  const Case cases[] = {
      {"s", "ratones", false},                                   // its s is at index 6
      {"x", "abcdxfgh", true},                                   // 4 before, 3 after
      {"x", "abcdxfghi", false},                                 // 4 after
      {"a", "abcde", false},                                     // 4 cells to the right
      {"b", "abcde", true},      {"o", "camión", false, false},  // an ó is no o
      {"o", "árbol", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.candidate);
    const CrossWordEngine& fresh = Grid(row.base, {row.candidate});
    // The base word is counted as well, so a placed candidate makes 2 and a rejected one leaves 1.
    EXPECT_EQ(fresh.GetUsedWordsAmount(), row.placed ? 2 : 1);
    EXPECT_EQ(fresh.words[0].picked, row.tried) << "tried once, whether it fits or not";
  }
}

TEST_F(CrossWordTest, ABaseWordAloneIsOneColumnAndAnEntryTooLongIsUsedUpForTheWholeGrid) {
  Build("sol", {"casas", "as"});
  // "casas" has its s at index 2 and fits; "as" then crosses nothing else.
  EXPECT_EQ(engine.GetUsedWordsAmount(), 2);
  const CrossWordEngine& lone = Grid("ala", {"zzzzzza", "la"});
  // The long one is tried at the first a and used up; "la" takes the l, and nothing the last a.
  EXPECT_EQ(lone.GetUsedWordsAmount(), 2);
  const float pitch = 1.25f * 16;
  EXPECT_EQ(lone.EntryOf(0).word, Text("la"));
  // The column of "ala" is three cells high at a pitch of 20, so half of it is 30, and the grid is
  // raised by that much to be centred.
  EXPECT_NEAR(lone.object->Rect().AnchoredPosition().y, theme::Units(pitch * 3 * 0.5f), 0.01f);
}

TEST_F(CrossWordTest, TheGridIsCentredOnItsCellsFromTheLeftmostToTheRightmost) {
  // "rana" reaches three cells right of the base column, "casa" one left: a grid five cells wide.
  Build("ra", {"rana", "casa"});
  ASSERT_EQ(engine.GetUsedWordsAmount(), 3);
  // Both start far beyond any cell, so the first corner replaces them.
  float least = 1e9f;
  float most = -1e9f;
  for (const CrossWordCharSequence& sequence : engine.usedWords) {
    for (const Ref<Label>& cell : sequence.chars) {
      // The label sits inside its cell, so the parent's corners are the ones that bound the grid.
      const std::array<Vec3, 4> corners = cell->object->Parent()->Rect().WorldCorners();
      for (const Vec3& corner : corners) {
        least = std::min(least, corner.x);
        most = std::max(most, corner.x);
      }
    }
  }
  // The letters that two words share are shaded, the others not.
  const auto color = [](const Ref<Label>& cell) {
    return cell->object->Parent()->Get<Image>()->color;
  };
  // The base word stands last in usedWords, behind the crossing words in the order of the letters
  // they cross.
  const std::vector<Ref<Label>>& base = engine.usedWords.back().chars;
  EXPECT_EQ(color(base[0]), color(engine.usedWords[0].chars[0])) << "the r of rana";
  EXPECT_EQ(color(base[1]), color(engine.usedWords[1].chars[1])) << "the a of casa";
  EXPECT_NE(color(base[0]), color(engine.usedWords[0].chars[1]));
  EXPECT_NE(color(base[1]), color(engine.usedWords[1].chars[0]));
  const float middle =
      canvas.Rect().WorldCorners()[0].x / 2 + canvas.Rect().WorldCorners()[2].x / 2;
  EXPECT_NEAR((least + most) / 2, middle, 0.5f);
}

TEST_F(CrossWordTest, ATypedWordFillsCellByCellAndIsJudgedOnceComplete) {
  Build("sol", {"oso"});
  engine.OnClickCrossWord(0);
  EXPECT_THAT(heard.events, ElementsAre("chosen 0"));
  Type("os");
  EXPECT_EQ(engine.Typed(0), Text("os"));
  Type("a");
  // Three letters complete the entry. The report names the word that was asked for, "oso", and not
  // the "osa" that was typed.
  EXPECT_THAT(heard.events, ElementsAre("chosen 0", "wrong oso"));
  EXPECT_EQ(engine.Typed(0), Text()) << "a wrong word is emptied";
  EXPECT_EQ(field.GetText(), Text());
  Type("o");
  Type("s");
  // Leaves "o" of "os" in the typing, yet the entry is expected to be empty and not "o".
  Erase();
  EXPECT_EQ(engine.Typed(0), Text()) << "an erased letter clears the whole entry";
  Type("oso");
  EXPECT_THAT(heard.events, ElementsAre("chosen 0", "wrong oso", "right"));
  EXPECT_EQ(engine.Typed(0), Text("oso"));
  EXPECT_TRUE(engine.IsSolved(0));
  EXPECT_FALSE(engine.highLights[0].go->IsActive()) << "it takes no more touches";
}

TEST_F(CrossWordTest, ASolvedWordTakesNoTypingUntilAnotherWordIsChosen) {
  Build("sol", {"oso"});
  engine.OnClickCrossWord(0);
  Type("oso");
  ASSERT_THAT(heard.events, ElementsAre("chosen 0", "right"));
  // From here on the field changes back and forth, even through the full word again, and none of
  // it may reach the solved entry or be reported.
  Erase();
  Type("o");
  Erase();
  Erase();
  Type("oso");
  EXPECT_THAT(heard.events, ElementsAre("chosen 0", "right")) << "it is scored once";
  EXPECT_EQ(engine.Typed(0), Text("oso"));
  // Entry 1 is the base word, behind the single crossing one. Its s is shared with "oso" but is
  // typed again all the same.
  engine.OnClickCrossWord(1);
  Type("sol");
  EXPECT_THAT(heard.events, ElementsAre("chosen 0", "right", "chosen 1", "right"));
}

}  // namespace
}  // namespace brinko::crossword
