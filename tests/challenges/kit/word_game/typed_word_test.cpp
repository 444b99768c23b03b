/*
 * Checks how a typed word is compared with the name behind its id, and when a field passes
 * judgement. Each field is judged as it loses the focus, reports through onJudged and shows or
 * hides its cross, while AllWrittenRight looks over all the words dealt.
 */
#include "challenges/kit/word_game/typed_word.h"

#include <gmock/gmock.h>

#include "challenges/kit/board.h"
#include "platform/scene/scenes.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

TEST(TypedWord, TakesTheNameWhateverItsCaseAndOuterBlanksButNotWithAnAccentOrABlankAmiss) {
  const drive::AppDriver driver;
  const struct {
    // Case and outer blanks are forgiven; a missing accent, a blank inside the word and an empty
    // entry are not.
    const char* typed;
    bool right;
  } kCases[] = {{"xilófono", true},  {"  Xilófono ", true}, {"XILÓFONO", true},
                {"xilofono", false}, {"xiló fono", false},  {"", false}};
  for (const auto& [typed, right] : kCases)
    EXPECT_EQ(TypedWord::Matches(typed, "xylophone"), right) << typed;
}

TEST(TypedWord, IsJudgedAsTheChildLeavesItsFieldUntilEveryWordIsWrittenRight) {
  drive::Driver driver;
  Scene scene("Test");
  const Board board(scene, theme::Backdrop::Sky);
  Object& row =
      *theme::AddGrid(board.area, "Words", {.h = 0}, {.cell = {80, 110}, .columns = 2}).object;
  Dealer& words = AddDealer(*AddTypedWord(row, "Word").object);
  std::vector<std::string> judged;
  for (const std::string id : {"organ", "xylophone"}) {
    TypedWord& word = *words.Deal(id).Get<TypedWord>();
    word.Set(id, {});
    word.onJudged.Connect([&](TypedWord& it, bool right) {
      judged.push_back(it.Id() + (right ? " right" : " wrong"));
    });
  }
  words.Freeze();
  const auto write = [&](std::string_view id, std::string_view text) {
    driver.Tap(words.Find(id)->FindDeep("Field"));
    // Clears what an earlier attempt left: End moves the caret behind the text and ten Backspaces
    // cover the longest entry here, the eight letters of "Xilófono".
    for (int i = 0; i < 10; ++i)
      driver.PressKey(Key::End);
    for (int i = 0; i < 10; ++i)
      driver.PressKey(Key::Backspace);
    driver.Type(text);
    // A tap on the bare board takes the focus from the field, and that sets off the judging.
    driver.TapAt(driver.PointOn(board.area) + Vec2(0, 200));
    driver.Wait(0.1f);
  };

  write("organ", "organo");
  EXPECT_FALSE(AllWrittenRight(words));
  EXPECT_TRUE(words.Find("organ")->FindDeep("Cross")->IsActive());
  write("xylophone", "Xilófono");
  // The second word is right, but "organ" still holds "organo", so the whole is not.
  EXPECT_FALSE(AllWrittenRight(words));
  write("organ", "órgano");
  EXPECT_TRUE(AllWrittenRight(words));
  EXPECT_FALSE(words.Find("organ")->FindDeep("Cross")->IsActive());
  EXPECT_THAT(judged, testing::ElementsAre("organ wrong", "xylophone right", "organ right"));
}

}  // namespace
}  // namespace brinko::kit
