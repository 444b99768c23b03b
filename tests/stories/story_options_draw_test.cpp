#include <gmock/gmock.h>

#include "platform/scene/find.h"
#include "stories/story.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

TEST(StoryOptions, TheOptionThatMeansAllTheOthersIsAlwaysLast) {
  for (int round = 0; round < 40; ++round) {
    std::vector<Story::TextQuestion::Option> options = {
        {{"a"}}, {{std::string(Story::kAllThePrevious)}}, {{"b"}}, {{"c"}}};
    Story::ShuffleOptions(options);
    EXPECT_EQ(options.back().audioId, Story::kAllThePrevious);
  }
}

// The trembling girl's id holds VIS, and LIN inside TREMBLING: neither kind is a wrong picture.
TEST(StoryOptions, TheDrawnPictureQuestionNeverOffersTheStorysOwnKindsAsWrongPictures) {
  Story story;
  Story::idStory = "K_VIS_Trembling_Girl";
  for (int round = 0; round < 40; ++round) {
    Story::ImageQuestion question{.random = true};
    story.DrawRandomImageOptions(question);
    ASSERT_EQ(question.options.size(), 4u);
    const int right =
        std::ranges::count(question.options, true, &Story::ImageQuestion::Option::correct);
    EXPECT_TRUE(right == 1 || right == 2);
    std::set<std::string> wrong;
    for (const Story::ImageQuestion::Option& option : question.options) {
      if (option.correct) continue;
      EXPECT_FALSE(option.imageId.starts_with("VIS") || option.imageId.starts_with("LIN"))
          << option.imageId;
      wrong.insert(option.imageId);
    }
    EXPECT_EQ(Count(wrong), 4 - right);
  }
}

struct DrawnSpares {
  const char* story;
  /// The spare wrong pictures that show what its pages draw, of kinds other than its own.
  std::vector<std::string> drawn;
};

class StoryDrawnSpares : public testing::TestWithParam<DrawnSpares> {};

// The first day at school draws a red heart and a football, the grumpy day crayons, the olympics
// and the trembling girl a red heart: offered as wrong, the child who saw them would be told so.
TEST_P(StoryDrawnSpares, ThePictureQuestionNeverOffersAsWrongAThingThatThePagesDraw) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, GetParam().story);
  const Ref<Story> story = FindComponent<Story>();
  ASSERT_TRUE(story);
  driver.Until([&] { return !story->current.chapters.empty(); }, "the script");
  for (const std::string& spare : GetParam().drawn)
    EXPECT_THAT(story->current.drawnSpares, testing::Contains(spare));
  for (int round = 0; round < 60; ++round) {
    Story::ImageQuestion question{.random = true};
    story->DrawRandomImageOptions(question);
    for (const Story::ImageQuestion::Option& option : question.options) {
      if (option.correct) continue;
      EXPECT_FALSE(option.imageId.empty());
      EXPECT_THAT(story->current.drawnSpares, testing::Not(testing::Contains(option.imageId)));
      EXPECT_THAT(GetParam().drawn, testing::Not(testing::Contains(option.imageId)));
    }
  }
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryDrawnSpares,
                         testing::Values(DrawnSpares{"PK_LIN_First_Day_School",
                                                     {"INTRA_1", "KIN_1"}},
                                         DrawnSpares{"K_INTRA_A_Day_Of_Bad_Mood", {"VIS_2"}},
                                         DrawnSpares{"PK_KIN_First_Olympics", {"INTRA_1"}},
                                         DrawnSpares{"K_VIS_Trembling_Girl", {"INTRA_1"}}),
                         [](const auto& info) { return std::string(info.param.story); });

}  // namespace
}  // namespace brinko
