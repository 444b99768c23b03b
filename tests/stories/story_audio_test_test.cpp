/*
 * Drives the screen for checking story audio through its dropdowns and buttons, then reads the
 * state they leave behind. The fixture starts the app on that scene and keeps the tool found
 * there. The dropdowns fill the tool's item list, its index picks the current item, and the last
 * test writes both by hand before it calls LoadItem.
 */
#include "stories/story_audio_test.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

class StoryAudioReview : public testing::Test {
 protected:
  // Members are built before this body runs, so the driver already exists when the tool is looked
  // up.
  StoryAudioReview() { tool = FindComponent<StoryAudioTest>(); }

  drive::AppDriver driver{{.firstScene = "StoryAudioTest"}};
  Ref<StoryAudioTest> tool;
};

// Every keyword of every story is said on one of its pages, in each language.
TEST_F(StoryAudioReview, NoStoryHasAKeywordThatItsPagesNeverUse) {
  for (int story = 0; story < Count(tool->stories); ++story) {
    tool->storyDropdown->SetValue(story);
    for (int language = 0; language < 3; ++language) {
      tool->langDropdown->SetValue(language);
      // An empty list would let the loops below pass without checking anything.
      ASSERT_FALSE(tool->items.empty()) << tool->stories[story];
      for (const StoryAudioTest::KItem& item : tool->items) {
        EXPECT_FALSE(item.hasProblem)
            << tool->stories[story] << " " << language << " " << item.audioId;
      }
      // Each clip it lists is one that the story has.
      for (tool->audioIndex = 0; tool->audioIndex < Count(tool->items); ++tool->audioIndex) {
        // LoadItem takes no argument, so the loop counts with the tool's own index.
        tool->LoadItem();
        EXPECT_TRUE(tool->audioSource->clip) << tool->items[tool->audioIndex].audioId;
      }
    }
  }
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST_F(StoryAudioReview, AChangeOfLanguageStartsAgainAtTheFirstItemOfThatScript) {
  driver.Tap("ButtonNext");
  driver.Tap("ButtonNext");
  // The index has to be off 0 first, or the 0 expected after the change of language would prove
  // nothing.
  EXPECT_EQ(tool->audioIndex, 2);
  tool->langDropdown->SetValue(1);
  EXPECT_EQ(tool->audioIndex, 0);
  EXPECT_EQ(tool->buttonText->text, "skateboard");
  EXPECT_THAT(tool->infoText->text.Utf8(), testing::StartsWith("1/"));
}

TEST_F(StoryAudioReview, TheReportListsEachStoryOnceWithItsMarkedClips) {
  driver.Tap("ButtonMark");
  driver.Tap("ButtonNext");
  driver.Tap("ButtonMark");
  tool->storyDropdown->SetValue(6);
  driver.Tap("ButtonMark");
  // Both clips marked in the first story share one heading, and the clip marked in story 6 gets
  // its own.
  EXPECT_EQ(tool->marking->GetText(),
            "K_INTER_My_Pink_Skateboard\nskateboard\tpatineta\ngift\tregalo\n"
            "PK_LIN_First_Day_School\nbackpack\tmochila\n");
  driver.Tap("ButtonCopy");
  EXPECT_EQ(Input::ClipboardText(), tool->marking->GetText().Utf8());
  driver.Tap("ButtonClear");
  EXPECT_EQ(tool->marking->GetText(), "");
}

// A keyword that no page says is shown in red, as not used.
TEST_F(StoryAudioReview, AKeywordThatNoPageSaysIsMarkedNotUsed) {
  // The first test allows no such item in the stories themselves, so one is made up here.
  tool->items = {{"kite", "volantín", true}};
  tool->audioIndex = 0;
  tool->LoadItem();
  EXPECT_THAT(tool->infoText->text.Utf8(), testing::HasSubstr("kite(not used)"));
  EXPECT_NE(tool->infoText->color, kBlack);
  EXPECT_EQ(tool->infoText->color, tool->buttonText->color);
}

}  // namespace
}  // namespace brinko
