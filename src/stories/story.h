#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "challenges/kit/base_game.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "content/vfs.h"
#include "core/modes.h"
#include "platform/base/text.h"
#include "platform/scene/ready_ahead.h"
#include "platform/storage/json_record.h"

namespace brinko {

class AudioSource;
class Image;
class Label;
class Texture;
class UIStory;
class UIStoryQuestion;
class UIStoryQuestionMulti;
class UIStoryQuestionOrdering;

/// A script that cannot be read; the story does not start.
class StoryScriptError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Tells a story page by page, with its narration and its keywords, and asks the questions of each
/// chapter but the last. The scene "Story" holds it; `idStory` chooses the story.
class Story final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class StoryName {
    PK_LIN_First_Day_School,
    PK_KIN_First_Olympics,
    K_VIS_Trembling_Girl,
    K_MUS_First_Instrument,
    K_NAT_Extinction_Dinosaurs,
    PK_MAT_Numbers_Cookies,
    K_INTRA_A_Day_Of_Bad_Mood,
    K_INTER_My_Pink_Skateboard
  };
  /// In the order of `StoryName`.
  static constexpr std::array<std::string_view, 8> kStoryIds = {
      "PK_LIN_First_Day_School",   "PK_KIN_First_Olympics",      "K_VIS_Trembling_Girl",
      "K_MUS_First_Instrument",    "K_NAT_Extinction_Dinosaurs", "PK_MAT_Numbers_Cookies",
      "K_INTRA_A_Day_Of_Bad_Mood", "K_INTER_My_Pink_Skateboard"};
  static constexpr std::string_view kAllThePrevious = "with_all_the_previous_ones";
  static constexpr std::string_view ANSWER_CONCEPT = "answer";

  // The script's records. Members of the JSON text fill the fields of the same name.
  struct Page {
    bool title = false;
    std::string text;
    std::string id;
    std::string image;
    void Fields(JsonFields& field);
  };
  struct Word {
    std::string word;
    std::string id;
    /// Nothing fills it; every lookup that prefers it falls back to `id`.
    std::string image;
    /// Only these can be the right pictures of the random picture question.
    bool descriptive = true;
    const std::string& Picture() const { return image.empty() ? id : image; }
  };
  /// Read from an object whose keys are ids and whose values are texts; "*id" is not descriptive.
  struct WordList {
    std::vector<Word> words;
    void Parse(const Json& node);
    /// One swap per element, then the option that means all the others goes last.
    void Shuffle();
  };
  struct OptionBase {
    std::string audioId;
  };
  struct TextQuestion {
    struct Option : OptionBase {
      std::string text;
      bool correct = false;
      void Fields(JsonFields& field);
    };
    std::string text;
    std::string audioId;
    std::vector<Option> options;
    void Fields(JsonFields& field);
  };
  struct ImageQuestion {
    struct Option : OptionBase {
      std::string imageId;
      bool correct = false;
      void Fields(JsonFields& field);
    };
    /// Its options are drawn anew at each asking.
    bool random = false;
    std::vector<Option> options;
    void Fields(JsonFields& field);
  };
  struct OrderingQuestion {
    /// Listed in the right order.
    struct Option : OptionBase {
      std::string text;
      void Fields(JsonFields& field);
    };
    std::vector<Option> options;
    void Fields(JsonFields& field);
  };
  /// The older form of a question, kept where a script has it.
  struct Question {
    std::string text;
    std::string id;
    int setid = 0;
    WordList options;
    std::string answer;
    int index = 0;
  };
  struct Question2 {
    int setid = 0;
    /// "simple", "multi", "image" or "ordering".
    std::string type;
    std::variant<TextQuestion, ImageQuestion, OrderingQuestion> data;
    /// Its number in the whole story, which names its answer.
    int index = 0;
    /// Throws StoryScriptError for a type that is not known.
    void Parse(const Json& node);
  };
  struct Chapter {
    std::vector<Page> pages;
    std::vector<Question> questions2;
    std::vector<Question2> questions;
    /// Positions in `questions`, grouped by set in the order the sets first appear.
    std::vector<std::vector<int>> questionSets;
  };
  struct Script {
    std::vector<Chapter> chapters;
    WordList keywords;
    /// The spare wrong pictures that show a thing that the story's pages draw.
    std::vector<std::string> drawnSpares;
  };
  /// Where a keyword stands in a page's text, by character.
  struct KRange {
    int wordid = 0;
    int start = 0;
    int end = 0;
    int CompareTo(const KRange& other) const { return start - other.start; }
  };
  /// Longest `word` first.
  struct KeywordLengthCompare {
    static int Compare(const Word& x, const Word& y);
  };

  /// Throws StoryScriptError for a script that breaks the format's rules.
  static Script ParseScript(std::string_view json);
  /// The steps after reading: the random picture question (when asked for), the longest page, the
  /// question sets and numbers, and the keywords in lower case, longest first. Gives the page
  /// count.
  int PrepareScript(Script& script);
  /// The rich text of an ordinary page: each keyword occurrence as a link to its position.
  std::string MarkKeywords(const Text& pageText) const;
  /// Whether this character keeps a keyword from matching next to it.
  static bool IsLetter(const Text& character);

  // The scene's parts.
  Ref<UIStory> ui;
  Ref<UIStoryQuestion> uiQuestion;
  Ref<UIStoryQuestionMulti> uiQuestionMulti;
  Ref<UIStoryQuestionMulti> uiQuestionMultiImage;
  Ref<UIStoryQuestionOrdering> uiQuestionOrdering;
  bool addImageQuestion = true;
  Ref<Object> pageView;
  Ref<Object> titleView;
  bool debugMode = false;
  bool skipQuestions = false;
  int debugQuestionId = 0;
  /// Set once the page's narration has been heard playing.
  bool audioStarted = false;
  Ref<Label> pageText;
  Ref<Label> titleText;
  Ref<AudioSource> bubbleSound;
  Ref<AudioSource> passPageSound;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> keywordAudioSource;
  Ref<Image> titleImage;
  std::array<std::string, 16> randomImages = {
      "INTER_1", "VIS_1", "INTRA_1", "KIN_1", "MUS_1", "LIN_1", "NAT_1", "MAT_1",
      "INTER_2", "VIS_2", "INTRA_2", "KIN_2", "MUS_2", "LIN_2", "NAT_2", "MAT_2"};
  VFS soundsVfs;
  VFS imagesVfs;
  Script current;
  Ref<Label> text;
  Color wordColor{0.16f, 0.25f, 0.62f};
  Color markColor{1.0f, 0.87f, 0.45f, 0.8f};

  static inline std::string idStory = "PK_LIN_First_Day_School";
  static inline std::string acSlug;
  int pageIndex = 0;
  int chapterIndex = 0;
  StoryName testStory = StoryName::PK_KIN_First_Olympics;
  LANGUAGE testLanguage = LANGUAGE::ES;
  int questionSetId = 0;
  std::string targetText;
  int lasti = 0;
  bool readingPage = false;
  int textLengthSafetyThreshold = 40;
  int maxtTextLength = 136;

  /// Opens the story at its first page, in the frame that builds the scene.
  void MakeReady() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void LoadStory();
  void LoadPage();
  void GoNextPage();
  void GoPrevPage();
  void ResetStory();
  void LaunchQuestion();
  void RightAnswerSelected(const Question2& question);
  void WrongAnswerSelected(const Question2& question);
  void OnNarrationFinish();
  void ClickWord(int position);

  template <class Options>
  static void ShuffleOptions(Options& options) {
    MathUtils::Shuffle(options);
    for (int at = 0; at < Count(options); ++at) {
      if (options[at].audioId == kAllThePrevious) std::swap(options[at], options.back());
    }
  }
  std::vector<std::string> GetRandImages(int count) const;
  /// Four options, one or two of them right.
  void DrawRandomImageOptions(ImageQuestion& question) const;

  bool IsTurning() const { return turning; }
  bool IsEndingChapter() const { return chapterIndex == Count(current.chapters) - 1; }
  const Page& CurrentPage() const { return current.chapters[chapterIndex].pages[pageIndex]; }
  /// The question on screen, or null.
  const Question2* Asked() const { return asked ? &*asked : nullptr; }

 private:
  Task NextPageCR();
  Task PrevPageCR();
  void ToNextChapter();
  void Reveal();
  void SetEndCards();
  /// Sends to the GPU what the child may see next: the keywords' pictures of this page, and the
  /// next page with its keywords' pictures, or, at the chapter's end, what its questions and the
  /// chapter after it show. Held until the next page is dealt.
  void SendWhatFollows();
  void Record(const Question2& question, bool correct);

  bool loaded = false;
  /// A page turn is under way; no other starts until it ends.
  bool turning = false;
  std::optional<Question2> asked;
  bool dealt = false;
  std::vector<Asset<Texture>> sentAhead;
  /// While the first page is dealt, whose narration waits for the first frame.
  bool dealingAhead = false;
};

}  // namespace brinko
