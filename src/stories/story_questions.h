#pragma once

#include <functional>

#include "challenges/widgets/text/best_fit.h"
#include "content/vfs.h"
#include "platform/audio/audio_clip.h"
#include "stories/story.h"

namespace brinko {

class AudioSource;
class OptionTextual;
class StaticGridLayout;
class Texture;
class UIButtonNextStory;
class UICardOrderSequence;
class UIOptionMultipleSelection;
class UIOptionMultipleSelectionImage;
class UIOptionMultipleSelectionText;
class UIOptionOrderSequence;

/// Runs the single-answer window's delayed outcomes on its parent, so that a wrong answer tapped
/// before the right one is still reported after the window has been hidden.
class StoryDelayedActions final : public Component {};

/// A question with one right option: the rows are read out with their letters, then a tap judges.
/// The window never closes itself.
class UIStoryQuestion final : public Component {
 public:
  Ref<Object> optionsContainer;
  /// An inactive row that each option copies.
  Ref<OptionTextual> optionPrefab;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioRight;
  Ref<AudioSource> audioWrong;
  VFS lettersVfs;
  std::function<void()> onRightAnswer;
  std::function<void()> onWrongAnswer;
  int idQuestion = 0;
  BestFitNormalizer normalizer;
  float sumPosYOpt = 0;
  std::vector<Ref<OptionTextual>> options;
  float optionGap = 0.1f;
  float letterOptionGap = 0.1f;
  float questionGap = 0.1f;

  void Start() override;
  void Update() override { normalizer.Update(); }
  void Show() { object->SetActive(true); }
  void Hide() { object->SetActive(false); }
  void NewQuestion(Text question, Asset<AudioClip> clip);
  void AddOption(Text optionText, Asset<Texture> image, Asset<AudioClip> audio, bool isRight);
  void ShowOptions();
  void ResizeUI();
  /// Whether the rows take taps now.
  bool IsAnswering() const { return answering; }

 private:
  Task ShowOptionsCR();
  bool Answer(OptionTextual& row);
  void SetTouchable(bool touchable);

  bool answering = false;
  Ref<StoryDelayedActions> delayed;
};

/// A question with several right options, as sentences or as pictures: select, then touch Next.
class UIStoryQuestionMulti final : public Component {
 public:
  Ref<UIButtonNextStory> buttonNext;
  Ref<UIOptionMultipleSelectionText> optionPrefabText;
  Ref<UIOptionMultipleSelectionImage> optionPrefabImage;
  Ref<StaticGridLayout> optionsContainer;
  Ref<AudioSource> audioSource;
  Asset<AudioClip> missingOptions;
  Asset<AudioClip> wrongOptions;
  Ref<AudioSource> wrongAudio;
  Ref<AudioSource> rightAudio;
  std::function<void()> onWrong;
  std::function<void()> onRight;
  BestFitNormalizer normalizer;
  std::vector<Ref<UIOptionMultipleSelection>> options;
  Text text;
  Asset<AudioClip> clip;

  void Update() override { normalizer.Update(); }
  void SetQuestion(const Story::TextQuestion& question, const VFS& audioVfs);
  void SetQuestion(const Story::ImageQuestion& question, const VFS& imageVfs, const VFS& audioVfs);
  void AskQuestion();
  void TouchButtonNext();
  Task ResetQuestion(bool wrong);
  Task RightAnswer();
  /// Whether it is judging or giving feedback.
  bool IsJudging() const { return judging; }

 private:
  void ClearOptions(const VFS& audioVfs);
  void Place(UIOptionMultipleSelection& option);

  bool judging = false;
};

/// Events to put in order by dragging a number card onto each, then touching Next.
class UIStoryQuestionOrdering final : public Component {
 public:
  Ref<StaticGridLayout> optionsContainer;
  Ref<Object> cardsContainer;
  std::vector<Ref<UICardOrderSequence>> cardsDrag;
  std::vector<Ref<UIOptionOrderSequence>> options;
  Ref<UICardOrderSequence> currentDrag;
  Ref<UIOptionOrderSequence> currentOption;
  Ref<UIButtonNextStory> buttonNext;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> wrongAudio;
  Ref<AudioSource> rightAudio;
  Asset<AudioClip> wrongOptions;
  Asset<AudioClip> introClip;
  Asset<AudioClip> introClip2;
  Text introText;
  Text introText2;
  bool attempt1 = false;
  BestFitNormalizer normalizer;
  std::vector<Vec3> sortedPos;
  Ref<Object> lastParent;
  std::function<void()> onWrong;
  std::function<void()> onRight;

  void Start() override;
  void Update() override;
  void SetQuestion(const Story::OrderingQuestion& question, const VFS& audioVfs);
  void AskQuestion();
  void DisorderOptions();
  void OrderSequences();
  bool AllSelected() const;
  void TouchButtonNext();
  Task Right();
  Task Wrong();
  bool IsJudging() const { return judging; }

  /// For each child of the parent, in order, the first T on it or below it.
  template <class T>
  static std::vector<Ref<T>> GetChildComponentsInOrder(const Object& parent) {
    std::vector<Ref<T>> found;
    for (Object* child : parent.Children()) {
      found.push_back(child->GetInChildren<T>(Search::All));
    }
    return found;
  }

 private:
  void Fetch();
  void LaySlots();
  void Drop();

  bool judging = false;
  bool prepared = false;
};

}  // namespace brinko
