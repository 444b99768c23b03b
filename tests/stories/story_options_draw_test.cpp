#include <gmock/gmock.h>

#include "stories/story.h"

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

}  // namespace
}  // namespace brinko
