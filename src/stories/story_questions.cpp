/*
 * Runs the three kinds of question asked in a story: tap one row, select several options, or drag
 * number cards onto events. The caller loads a question, the class announces it through the shared
 * banner and its own voice source, and the outcome goes back through the right and wrong
 * callbacks. The single-answer class is fed in steps, NewQuestion, then AddOption for each row,
 * then ShowOptions, while the other two take a whole question in SetQuestion. Those two judge when
 * Next is touched, lock their input, and let a coroutine either report success or unlock the same
 * question for another try.
 */
#include "stories/story_questions.h"

#include "challenges/kit/banner.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "stories/story_options.h"
#include "stories/ui_story.h"

namespace brinko {
namespace {

// Each key names both a voice clip and a banner text, so the spoken and the written feedback must
// exist under the same key.
constexpr std::string_view kTryAgain = "companion_story_question_try_again";
constexpr std::string_view kMissing = "companion_story_question_missing_options";

void SayOnTop(const Text& text) {
  Banner().PutInTop();
  Banner().SetDobleLineSize(text);
  Banner().ShowMessage(0);
}

// Replaces the source's clip, so one source voices one line at a time; callers that chain lines
// wait out each clip's length themselves.
void PlayOn(AudioSource& source, Asset<AudioClip> clip, float delay = 0) {
  source.clip = std::move(clip);
  if (delay > 0) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
}

}  // namespace

// --- One right option ---

void UIStoryQuestion::Start() {
  ResizeUI();
  // Answer uses this component without a null test, so Start has to run before a row can be
  // tapped.
  delayed = object->Parent()->GetOrAdd<StoryDelayedActions>();
  lettersVfs = VFS::InBundles({"Letters/" + Language::Code() + "/"});
}

void UIStoryQuestion::ResizeUI() {
  const Vec2 size = object->Rect().Size();
  // The container hangs from the window's top edge: in a window 200 high it is 80 high and starts
  // 80 below the top.
  optionsContainer->Rect().SetSize({size.x * 0.8f, size.y * 0.4f});
  optionsContainer->Rect().SetAnchoredPosition({0, -size.y * 0.4f});
}

// Stores the question's clip without playing it; ShowOptions does that. Resetting the counters
// along with the rows makes the next AddOption start again at letter A and at the top of the
// container.
void UIStoryQuestion::NewQuestion(Text question, Asset<AudioClip> clip) {
  audioSource->clip = std::move(clip);
  for (const Ref<OptionTextual>& row : options) {
    if (row) row->object->Destroy();
  }
  idQuestion = 0;
  sumPosYOpt = 0;
  normalizer.Clear();
  options.clear();
  answering = false;
  Banner().PutInTop();
  Banner().SetLinesByLeght(std::move(question));
  Banner().ShowMessage(0);
}

void UIStoryQuestion::AddOption(Text optionText, Asset<Texture> /*image*/, Asset<AudioClip> audio,
                                bool isRight) {
  Object& made = optionPrefab->object->Copy(optionsContainer);
  made.name = fmt::format("Option{}", idQuestion);
  OptionTextual& row = *made.Get<OptionTextual>();
  // Sizes follow the window's width: at 275 wide a row is 220 by 40, and rows start at 0, -48 and
  // -96, which leaves a gap of a fifth of a row.
  const float width = object->Rect().Width() * 0.8f;
  const float height = width / 5.5f;
  made.Rect().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
  made.Rect().SetSize({width, height});
  made.Rect().SetAnchoredPosition({0, sumPosYOpt});
  sumPosYOpt -= 1.2f * height;

  row.correct = isRight;
  row.text->text = std::move(optionText);
  row.audioClip = std::move(audio);
  // The letter comes from the running index, 0 giving A and 1 giving B, so it leaves the alphabet
  // after 26 rows. It is also the name under which ShowOptionsCR looks up the letter's clip.
  row.letterOption->text = std::string(1, static_cast<char>('A' + idQuestion));
  Banner().ShowMessage(0);
  LogInfo("<story> - option clip {}", row.audioClip ? row.audioClip->Name() : "none");
  row.onSelect = [this, rowRef = Ref<OptionTextual>(row)] { return Answer(*rowRef); };
  ++idQuestion;
  // The row stays hidden until its turn in ShowOptionsCR, and untappable until all rows have been
  // read out.
  made.SetActive(false);
  row.object->Get<Button>()->interactable = false;
  options.push_back(row);
  normalizer.AddText(row.text);
}

void UIStoryQuestion::ShowOptions() {
  Run(ShowOptionsCR());
}

// Reads the question, then each row's letter and text, on a single source, so each wait covers the
// clip just started. With the default gaps, a letter of 0.5 s and an option of 2 s hold a row for
// 0.6 + 2.1 = 2.7 s.
Task UIStoryQuestion::ShowOptionsCR() {
  audioSource->Play();
  co_await Seconds(LengthOf(audioSource->clip) + questionGap);
  for (const Ref<OptionTextual>& row : options) {
    co_await NextFrame();
    row->object->SetActive(true);
    const Asset<AudioClip> letter = lettersVfs.Get<AudioClip>(row->letterOption->text.Utf8());
    PlayOn(*audioSource, letter);
    co_await Seconds(LengthOf(letter) + letterOptionGap);
    PlayOn(*audioSource, row->audioClip);
    co_await Seconds(LengthOf(row->audioClip) + optionGap);
  }
  SetTouchable(true);
  answering = true;
}

void UIStoryQuestion::SetTouchable(bool touchable) {
  for (const Ref<OptionTextual>& row : options) {
    row->object->Get<Button>()->interactable = touchable;
  }
}

// Returns true for right and wrong taps alike, so the result does not tell the caller how the row
// was judged. A wrong tap leaves the rows open for another try.
bool UIStoryQuestion::Answer(OptionTextual& row) {
  PlayOn(*audioSource, row.audioClip, 0.3f);
  // The option's clip starts after 0.3 s, so the callback comes 0.2 s after it ends: a clip of 2 s
  // ends at 2.3 s and the report follows at 2.5 s.
  const float delay = LengthOf(row.audioClip) + 0.5f;
  if (!row.correct) {
    if (onWrongAnswer) delayed->After(delay, onWrongAnswer);
    audioWrong->Play();
  } else {
    audioRight->Play();
    // Closing the rows before the delayed report keeps a second tap from scheduling another one.
    SetTouchable(false);
    answering = false;
    if (onRightAnswer) delayed->After(delay, onRightAnswer);
  }
  return true;
}

// --- Several right options ---

void UIStoryQuestionMulti::ClearOptions(const VFS& audioVfs) {
  normalizer.Clear();
  wrongOptions = audioVfs.Get<AudioClip>(kTryAgain);
  missingOptions = audioVfs.Get<AudioClip>(kMissing);
  // Asks the question that SetQuestion has just stored, so text and clip must be assigned before
  // ClearOptions is called.
  AskQuestion();
  for (const Ref<UIOptionMultipleSelection>& option : options) {
    if (option) option->object->Destroy();
  }
  for (Object* child : optionsContainer->object->Children()) {
    // Moving leftovers out of the grid first means that the later Arrange does not depend on when
    // Destroy takes effect.
    child->SetParent(object, Keep::World);
    child->Destroy();
  }
  options.clear();
  judging = false;
}

// Takes a fresh copy out of the hidden template box, where SetQuestion makes it, and into the
// grid. The name uses the count before the push, so the first option is Option0.
void UIStoryQuestionMulti::Place(UIOptionMultipleSelection& option) {
  option.object->SetParent(optionsContainer->object, Keep::Local);
  option.object->SetLocalScale(1);
  option.object->SetActive(true);
  option.object->name = fmt::format("Option{}", Count(options));
  option.SetNormal();
  option.Enable();
  options.push_back(option);
}

void UIStoryQuestionMulti::SetQuestion(const Story::TextQuestion& question, const VFS& audioVfs) {
  text = question.text;
  clip = audioVfs.Get<AudioClip>(question.audioId);
  ClearOptions(audioVfs);
  for (const Story::TextQuestion::Option& entry : question.options) {
    auto& option = *optionPrefabText->object->Copy(optionPrefabText->object->Parent())
                        .Get<UIOptionMultipleSelectionText>();
    option.isCorrect = entry.correct;
    option.questionAudio = audioSource;
    option.clip = audioVfs.Get<AudioClip>(entry.audioId);
    // Selecting an option cuts off the voice and opens Next.
    option.onSelect = [this] {
      buttonNext->SetEnable();
      audioSource->Stop();
    };
    Place(option);
    option.textOption->text = entry.text;
    normalizer.AddText(option.textOption);
  }
  optionsContainer->Arrange();
  buttonNext->SetDisable();
}

void UIStoryQuestionMulti::SetQuestion(const Story::ImageQuestion& question, const VFS& imageVfs,
                                       const VFS& audioVfs) {
  // Picture questions share one fixed prompt, whose key serves for both text and clip; the
  // question itself supplies only the pictures.
  text = Texts::GetTextCompanion("companion_story_question_image");
  clip = audioVfs.Get<AudioClip>("companion_story_question_image");
  ClearOptions(audioVfs);
  for (const Story::ImageQuestion::Option& entry : question.options) {
    auto& option = *optionPrefabImage->object->Copy(optionPrefabImage->object->Parent())
                        .Get<UIOptionMultipleSelectionImage>();
    option.isCorrect = entry.correct;
    option.image->sprite = imageVfs.Get<Sprite>(entry.imageId);
    // A missing picture is logged and its option still joins the question, so the count of right
    // options stays as written.
    if (!option.image->sprite) LogError("couldn't load sprite {}", entry.imageId);
    option.onSelect = [this] { buttonNext->SetEnable(); };
    Place(option);
    // This must follow Place, which gives the option its numbered name; an empty image id keeps
    // that name.
    option.object->name = entry.imageId.empty() ? option.object->name : entry.imageId;
  }
  optionsContainer->Arrange();
  buttonNext->SetDisable();
}

void UIStoryQuestionMulti::AskQuestion() {
  SayOnTop(text);
  PlayOn(*audioSource, clip);
}

// A wrong selection outranks a missing one. If A and B are right and C is wrong, selecting A and C
// asks for another try, while selecting A alone reports missing options. B is left unmarked in
// both cases, so the learner still has to find it.
void UIStoryQuestionMulti::TouchButtonNext() {
  if (!buttonNext->enabledTouch) return;
  bool wrong = false;
  bool missing = false;
  for (const Ref<UIOptionMultipleSelection>& option : options) {
    if (option->selected && option->isCorrect) {
      option->SetCorrect();
    } else if (option->selected) {
      option->SetIncorrect();
      wrong = true;
    } else if (option->isCorrect) {
      missing = true;
    }
  }
  buttonNext->SetDisable();
  for (const Ref<UIOptionMultipleSelection>& option : options) {
    option->Disable();
  }
  judging = true;
  if (wrong || missing) {
    Run(ResetQuestion(wrong));
  } else {
    Run(RightAnswer());
  }
}

// The feedback starts after 0.5 s and the wait is its length plus 1.5 s, which leaves one second
// of silence before the options reopen. Next stays disabled until an option is selected again.
Task UIStoryQuestionMulti::ResetQuestion(bool wrong) {
  if (onWrong) onWrong();
  wrongAudio->Play();
  SayOnTop(Texts::GetTextCompanion(wrong ? kTryAgain : kMissing));
  const Asset<AudioClip> feedback = wrong ? wrongOptions : missingOptions;
  PlayOn(*audioSource, feedback, 0.5f);
  co_await Seconds(LengthOf(feedback) + 1.5f);
  for (const Ref<UIOptionMultipleSelection>& option : options) {
    option->SetNormal();
    option->Enable();
  }
  judging = false;
  AskQuestion();
}

// Leaves the options locked and judging set; ClearOptions resets judging when the next question is
// loaded.
Task UIStoryQuestionMulti::RightAnswer() {
  audioSource->Stop();
  rightAudio->Play();
  co_await Seconds(2.5f);
  if (onRight) onRight();
}

// --- Order of events ---

void UIStoryQuestionOrdering::Fetch() {
  cardsDrag = GetChildComponentsInOrder<UICardOrderSequence>(*cardsContainer);
  for (const Ref<UICardOrderSequence>& card : cardsDrag) {
    card->onDrag = [this, card] {
      // The parent is noted before the card moves to the window, because Drop needs it to send
      // this card, or the one it displaces, back there.
      currentDrag = card;
      lastParent = card->object->Parent();
      card->object->SetParent(object, Keep::World);
      card->audioSource->Play();
      LogInfo("dragging");
    };
    card->onRelease = [this] { Drop(); };
    // A home set by the builder is kept; otherwise the parent at fetch time, before any drag,
    // becomes the card's home.
    if (!card->referenceSlot) card->referenceSlot = card->object->Parent();
  }
}

void UIStoryQuestionOrdering::LaySlots() {
  optionsContainer->Arrange();
  // The places are recorded once, straight after the first Arrange, so sortedPos keeps the grid's
  // order however often the slots are shuffled.
  if (!sortedPos.empty()) return;
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    sortedPos.push_back(slot->object->Position());
    slot->targetPos = slot->object->Position();
  }
}

void UIStoryQuestionOrdering::Start() {
  if (std::exchange(prepared, true)) return;
  // Cards are fetched just once, because a card that has been dropped on a slot is no longer below
  // cardsContainer.
  if (cardsDrag.empty()) Fetch();
  options = GetChildComponentsInOrder<UIOptionOrderSequence>(*optionsContainer->object);
  LaySlots();
  DisorderOptions();
}

void UIStoryQuestionOrdering::SetQuestion(const Story::OrderingQuestion& question,
                                          const VFS& audioVfs) {
  attempt1 = false;
  wrongOptions = audioVfs.Get<AudioClip>(kTryAgain);
  if (cardsDrag.empty()) Fetch();
  options = GetChildComponentsInOrder<UIOptionOrderSequence>(*optionsContainer->object);
  introClip = audioVfs.Get<AudioClip>("companion_story_question_ordering");
  introText = Texts::GetTextCompanion("companion_story_question_ordering");
  introClip2 = audioVfs.Get<AudioClip>("companion_story_question_ordering_2");
  introText2 = Texts::GetTextCompanion("companion_story_question_ordering_2");
  LaySlots();
  // Shuffling the list changes which card gets which number, and so the holder where each number
  // waits.
  MathUtils::Shuffle(cardsDrag);
  const int n = Count(options);
  // A mismatch is logged and loading goes on: with three options for four slots, the last slot
  // gets blank text and no clip.
  if (Count(question.options) != n || Count(cardsDrag) != n)
    LogError("<story> - an ordering question needs {} options, it has {}", n,
             Count(question.options));
  for (int i = 0; i < n; ++i) {
    UICardOrderSequence& card = *cardsDrag[i];
    card.object->SetParent(card.referenceSlot, Keep::World);
    card.SetNormal();
    card.enableDrag = true;
    card.option = {};
    // Labels count up while the indexes count down. With n = 4, i = 0 gives the first event index
    // 3, and i = 3 gives the card labelled 1 the sequence number 3, so card 1 belongs on the first
    // event.
    const int label = n - i;
    card.text->text = std::to_string(label);
    card.numOrderSequence = i;
    card.audioSource->clip = audioVfs.Get<AudioClip>(std::to_string(label));
    card.object->name = fmt::format("Card{}", label);

    UIOptionOrderSequence& slot = *options[i];
    const bool has = i < Count(question.options);
    slot.text->text = has ? question.options[i].text : std::string();
    slot.audioSource = audioSource;
    slot.clip = has ? audioVfs.Get<AudioClip>(question.options[i].audioId) : nullptr;
    slot.index = n - 1 - i;
    slot.SetNormal();
    slot.SetDisabled(false);
    slot.cardOrderSequence = {};
  }
  normalizer.Clear();
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    normalizer.AddText(slot->text);
  }
  buttonNext->SetDisable();
  judging = false;
  DisorderOptions();
  AskQuestion();
}

// Moves the slots but not their index, so judging is unaffected. With the order 2, 0, 3, 1, the
// slot of index 3 goes to sortedPos[1].
void UIStoryQuestionOrdering::DisorderOptions() {
  if (sortedPos.empty()) return;
  const std::vector<int> order = MathUtils::RandomPermut(Count(options));
  LogInfo("{} {} {} {}", order[0], order[1], order[2], order[3]);
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    slot->targetPos = sortedPos[order[slot->index]];
    slot->object->SetPosition(slot->targetPos);
  }
}

// Sets targetPos alone, whereas DisorderOptions also sets the position. After a right answer each
// card's number equals its slot's index, so the targets are the sorted places.
void UIStoryQuestionOrdering::OrderSequences() {
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    if (slot->cardOrderSequence)
      slot->targetPos = sortedPos[slot->cardOrderSequence->numOrderSequence];
  }
}

void UIStoryQuestionOrdering::AskQuestion() {
  SayOnTop(attempt1 ? introText2 : introText);
  PlayOn(*audioSource, attempt1 ? introClip2 : introClip);
}

void UIStoryQuestionOrdering::Update() {
  normalizer.Update();
  if (!currentDrag) return;
  // The slot under the card's own position is worked out afresh each frame of a drag; if slots
  // overlap, the last one wins. SetPressed is called only when that slot changes.
  Ref<UIOptionOrderSequence> candidate;
  const Vec3 inContainer = optionsContainer->object->ToLocal(currentDrag->object->Position());
  if (optionsContainer->object->Rect().LocalRect().Contains(Vec2(inContainer))) {
    for (const Ref<UIOptionOrderSequence>& slot : options) {
      const Vec3 inSlot = slot->object->ToLocal(currentDrag->object->Position());
      if (slot->object->Rect().LocalRect().Contains(Vec2(inSlot))) candidate = slot;
    }
  }
  if (candidate == currentOption) return;
  if (currentOption) currentOption->SetPressed(false);
  currentOption = candidate;
  if (currentOption) currentOption->SetPressed(true);
}

// Dropping on a taken slot swaps the cards: a card from slot X dropped on Y sends Y's card to X.
// If the dragged card came from its holder, the displaced card goes to that holder and ends with
// no slot.
void UIStoryQuestionOrdering::Drop() {
  UICardOrderSequence& card = *currentDrag;
  if (currentOption) {
    currentOption->SetPressed(false);
    const Ref<UIOptionOrderSequence> former = card.option;
    // Clearing the old slot first matters when a card lands back on its own slot: the lookup below
    // then finds no card, and the card is not swapped with itself.
    if (former) former->cardOrderSequence = {};
    if (const Ref<UICardOrderSequence> other = currentOption->cardOrderSequence) {
      other->option = former;
      other->object->SetParent(lastParent, Keep::World);
      if (former) former->cardOrderSequence = other;
    }
    currentOption->cardOrderSequence = currentDrag;
    card.object->SetParent(currentOption->cardSlot, Keep::World);
    card.option = currentOption;
  } else {
    card.object->SetParent(lastParent, Keep::World);
  }
  currentDrag = {};
  // With as many cards as slots, full slots can only swap cards, so Next never has to be disabled
  // again by a drop.
  if (AllSelected()) buttonNext->SetEnable();
}

bool UIStoryQuestionOrdering::AllSelected() const {
  return std::ranges::all_of(options, [](const Ref<UIOptionOrderSequence>& slot) {
    return static_cast<bool>(slot->cardOrderSequence);
  });
}

void UIStoryQuestionOrdering::TouchButtonNext() {
  if (!buttonNext->enabledTouch) return;
  bool right = true;
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    const Ref<UICardOrderSequence>& card = slot->cardOrderSequence;
    // An empty slot counts as wrong.
    if (card && slot->index == card->numOrderSequence) {
      slot->SetCorrect();
    } else {
      slot->SetIncorrect();
      if (card) card->SetIncorrect();
      right = false;
    }
    slot->SetDisabled(true);
  }
  for (const Ref<UICardOrderSequence>& card : cardsDrag) {
    card->enableDrag = false;
  }
  buttonNext->SetDisable();
  judging = true;
  Run(right ? Right() : Wrong());
}

Task UIStoryQuestionOrdering::Right() {
  audioSource->Stop();
  rightAudio->Play();
  // Set before the wait, so the sorted targets hold during the four seconds before the report.
  OrderSequences();
  co_await Seconds(4);
  onRight();
}

Task UIStoryQuestionOrdering::Wrong() {
  // Called without a test, as onRight is, so both callbacks must be set before Next is touched.
  onWrong();
  wrongAudio->Play();
  SayOnTop(Texts::GetTextCompanion(kTryAgain));
  PlayOn(*audioSource, wrongOptions);
  co_await Seconds(LengthOf(wrongOptions) + 1);
  // The cards keep their slots, so the learner corrects the order instead of starting over; the
  // next drop enables Next again.
  for (const Ref<UIOptionOrderSequence>& slot : options) {
    slot->SetNormal();
    slot->SetDisabled(false);
  }
  for (const Ref<UICardOrderSequence>& card : cardsDrag) {
    card->enableDrag = true;
    card->SetNormal();
  }
  judging = false;
  AskQuestion();
}

}  // namespace brinko
