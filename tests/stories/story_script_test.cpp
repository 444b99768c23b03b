/*
 * Checks how a story's JSON script is read and then made ready to play. Small builders put the
 * text together from the inside out, questions into chapters and chapters into a script, so that a
 * test spells out little more than the part it is about. ParseScript turns the text into a Script
 * or throws StoryScriptError. PrepareScript then changes that Script in place, which is why the
 * tests of the second step run the first one too.
 */
#include <gmock/gmock.h>

#include "stories/story.h"

namespace brinko {
namespace {

using testing::ElementsAre;

// Doubled braces come out as single ones, and the lone pair takes the questions. An empty string
// gives an empty list, so Chapter("") is a chapter that asks nothing.
std::string Chapter(std::string_view questions) {
  return fmt::format(R"({{"pages": [{{"id": "p", "text": "Hola"}}], "questions": [{}]}})",
                     questions);
}

// The keywords go in as they are, so they must be a whole JSON object.
std::string Script(std::vector<std::string> chapters, std::string_view keywords = "{}") {
  std::string joined;
  for (const std::string& chapter : chapters) {
    joined += (joined.empty() ? "" : ", ") + chapter;
  }
  return fmt::format(R"({{"chapters": [{}], "keywords": {}}})", joined, keywords);
}

// Makes one option for each character, right where it is '1': "10" gives two options, the first of
// them right.
std::string TextQuestion(int setid, std::string_view rights) {
  std::string options;
  for (const char right : rights) {
    options += fmt::format(R"({}{{"text": "o", "audioId": "a", "correct": {}}})",
                           options.empty() ? "" : ", ", right == '1' ? "true" : "false");
  }
  return fmt::format(R"({{"setid": {}, "type": "text", "data": {{"text": "q", "options": [{}]}}}})",
                     setid, options);
}

TEST(StoryScript, ATextQuestionIsSimpleWithExactlyOneRightOption) {
  const struct {
    std::string_view rights;
    std::string_view type;
  } kCases[] = {{"100", "simple"}, {"110", "multi"}, {"000", "multi"}, {"001", "simple"}};
  // Having no right option does not make a question simple: "000" comes out as multi, just as
  // "110" does.
  for (const auto& [rights, type] : kCases) {
    const Story::Script script = Story::ParseScript(Script({Chapter(TextQuestion(0, rights))}));
    EXPECT_EQ(script.chapters[0].questions[0].type, type) << rights;
  }
}

TEST(StoryScript, TheOlderFormBecomesASimpleQuestionRightWhereItsAnswerIs) {
  const Story::Script script = Story::ParseScript(Script({Chapter(
      R"({"setid": 1, "id": "q1", "text": "¿Quién?", "options": {"a1": "Tina", "a2": "Beto"},
          "answer": "a2"}, {"id": "q2", "text": "¿Qué?", "options": {"b1": "x"}, "answer": "zz"})")}));
  const auto& questions = script.chapters[0].questions;
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].type, "simple");
  const auto& first = std::get<Story::TextQuestion>(questions[0].data);
  EXPECT_EQ(first.audioId, "q1");
  EXPECT_EQ(first.text, "¿Quién?");
  ASSERT_EQ(first.options.size(), 2u);
  // In this form the options are keyed by id. The key becomes the audioId, and the option whose
  // key equals the answer is the right one.
  EXPECT_EQ(first.options[1].audioId, "a2");
  EXPECT_FALSE(first.options[0].correct);
  EXPECT_TRUE(first.options[1].correct);
  // An answer that names no option leaves the question simple, with nothing right.
  EXPECT_EQ(questions[1].type, "simple");
  EXPECT_FALSE(std::get<Story::TextQuestion>(questions[1].data).options[0].correct);
}

TEST(StoryScript, AnAsteriskMakesAKeywordThatIsNotDescriptive) {
  const Story::Script script =
      Story::ParseScript(Script({Chapter("")}, R"({"*mom": "mamá", "ball": "Pelota"})"));
  const auto& words = script.keywords.words;
  ASSERT_EQ(words.size(), 2u);
  // The asterisk is a flag and not part of the id, so it is dropped.
  EXPECT_EQ(words[0].id, "mom");
  EXPECT_FALSE(words[0].descriptive);
  EXPECT_EQ(words[1].id, "ball");
  EXPECT_TRUE(words[1].descriptive);
}

TEST(StoryScript, AScriptThatBreaksTheRulesIsNotRead) {
  const std::string kBroken[] = {
      R"({"keywords": {}})",
      R"({"chapters": []})",
      Script({R"({"pages": [{"id": "p"}]})"}),
      Script({R"({"pages": [{"text": "t"}]})"}),
      Script({Chapter(R"({"type": "text"})")}),
      Script({Chapter(R"({"type": "text", "data": {"text": "q"}})")}),
      Script({Chapter("")}, R"({"*": "x"})"),
      "not json",
  };
  for (const std::string& broken : kBroken) {
    // Text that is not JSON at all must end in the same StoryScriptError as a broken rule, so that
    // a caller can treat both alike.
    EXPECT_THROW(Story::ParseScript(broken), StoryScriptError) << broken;
  }
  // Caught by hand because the message counts here as well. It is compared letter for letter, and
  // FAIL covers the case where nothing is thrown.
  try {
    Story::ParseScript(Script({Chapter(R"({"type": "drawing", "data": {}})")}));
    FAIL();
  } catch (const StoryScriptError& error) {
    EXPECT_STREQ(error.what(), "error parsing file, type unsuported: drawing");
  }
}

TEST(StoryScript, QuestionsFormSetsInTheOrderTheyFirstAppearAndAreNumberedThroughTheStory) {
  Story story;
  Story::Script script = Story::ParseScript(Script(
      {Chapter(TextQuestion(2, "10") + "," + TextQuestion(1, "10") + "," + TextQuestion(2, "10")),
       Chapter(TextQuestion(0, "10") + "," + TextQuestion(0, "10") + "," + TextQuestion(4, "10")),
       Chapter(TextQuestion(0, "10"))}));
  EXPECT_EQ(story.PrepareScript(script), 3);
  // The sets hold positions in the chapter, not setids. The setids 2, 1, 2 give the set of
  // positions 0 and 2 first, since 2 appears first, and then position 1.
  EXPECT_THAT(script.chapters[0].questionSets, ElementsAre(ElementsAre(0, 2), ElementsAre(1)));
  // The picture question joins the second-last chapter, after its own questions.
  const auto& second = script.chapters[1].questions;
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[3].type, "image");
  EXPECT_EQ(second[3].setid, 666);
  EXPECT_TRUE(std::get<Story::ImageQuestion>(second[3].data).random);
  // The first chapter takes the numbers 0 to 2 and the second's own questions 3 to 5, so the added
  // one gets 6 and the last chapter goes on at 7.
  EXPECT_EQ(second[3].index, 6);
  EXPECT_EQ(script.chapters[2].questions[0].index, 7);
  EXPECT_THAT(script.chapters[1].questionSets,
              ElementsAre(ElementsAre(0, 1), ElementsAre(2), ElementsAre(3)));
}

TEST(StoryScript, WithThePictureQuestionAStoryNeedsTwoChaptersAndQuestionsInAllButTheLast) {
  Story story;
  // A single chapter has no second-last one for the picture question to join.
  Story::Script one = Story::ParseScript(Script({Chapter("")}));
  EXPECT_THROW(story.PrepareScript(one), StoryScriptError);
  // Switched off so that the picture question cannot fill the first of the two chapters, which
  // then has no question and is refused.
  story.addImageQuestion = false;
  Story::Script silent = Story::ParseScript(Script({Chapter(""), Chapter("")}));
  EXPECT_THROW(story.PrepareScript(silent), StoryScriptError);
}

TEST(StoryScript, KeywordsAreLowerCasedAndTheLongestComesFirst) {
  Story story;
  Story::Script script = Story::ParseScript(
      Script({Chapter(TextQuestion(0, "1")), Chapter("")},
             R"({"lapiz": "Lápiz", "lapiz_nuevo": "Lápiz nuevo", "sol": "sol"})"));
  story.PrepareScript(script);
  std::vector<std::string> words;
  for (const Story::Word& word : script.keywords.words) {
    words.push_back(word.word);
  }
  // The order matters to the marking of pages, where a longer keyword has to be tried before a
  // shorter one that it contains.
  EXPECT_THAT(words, ElementsAre("lápiz nuevo", "lápiz", "sol"));
  // The 4 is the length of "Hola", the text of each page here, and the story's own threshold is
  // added to it.
  EXPECT_EQ(story.maxtTextLength, 4 + story.textLengthSafetyThreshold);
}

}  // namespace
}  // namespace brinko
