/*
 * Runs an illustrated, narrated story: it loads the script, shows one page at a time, and asks
 * questions between chapters. LoadStory fills current and the two asset lookups, after which
 * LoadPage draws whatever pageIndex and chapterIndex point to. Turning past a chapter's last page
 * starts LaunchQuestion; right answers lead through the question sets and then to ToNextChapter.
 * Turning past the ending chapter's last page closes the activity. The story can be loaded before
 * Start, in which case Start only begins the narration.
 */
#include "stories/story.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/base_game.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "content/ab_manager.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/analytics_sink.h"
#include "platform/render/ahead.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "stories/story_questions.h"
#include "stories/ui_hand_move.h"
#include "stories/ui_story.h"

namespace brinko {
namespace {

/// The script's text: in the story's bundles, or built in when the scene runs by itself.
std::optional<std::string> ScriptText(bool inBundles, const std::string& story) {
  const std::string language = Language::Code();
  if (inBundles) {
    if (const Asset<TextAsset> script =
            ABManager::Instance().GetAsset<TextAsset>("Script/script_" + language)) {
      return script->text;
    }
  }
  // Also reached when the bundles lack a script for this language. Only if the built-in copy is
  // missing too does the caller get nullopt.
  const Asset<TextAsset> builtIn = Resources::Load<TextAsset>(
      fmt::format("AssetBundle/Stories/{}/Script/script_{}", story, language));
  if (!builtIn) return std::nullopt;
  return builtIn->text;
}

}  // namespace

// Loads the first page ahead of Start. The dealt flag makes sure that only one of the two loads
// the story, and dealingAhead keeps LoadPage from playing the narration before the page is seen.
void Story::MakeReady() {
  if (std::exchange(dealt, true)) return;
  // The page's font size is taken from its laid-out box.
  Ui::LayOutNow();
  dealingAhead = true;
  LoadStory();
  dealingAhead = false;
}

void Story::Start() {
  ChallengeSession::PlayTimer();
  ChallengeSession::ShowUICanvas();
  if (!dealt) {
    dealt = true;
    LoadStory();
  } else if (audioSource->clip) {
    // The first page was dealt behind the loader; its narration starts with its first frame.
    audioSource->Play();
  }
}

void Story::LoadStory() {
  const bool inBundles = !ABManager::Instance().Bundles().empty();
  // An id from the bundle manager wins. Without one, and without bundles, the test story and test
  // language are used; the language must be set before ScriptText reads its code.
  if (!ABManager::Instance().idStory.empty()) {
    idStory = ABManager::Instance().idStory;
  } else if (!inBundles) {
    Language::SetLanguage(testLanguage);
    idStory = kStoryIds[static_cast<int>(testStory)];
  }
  acSlug = kit::BaseGame::Controller().storyCard;
  const std::optional<std::string> script = ScriptText(inBundles, idStory);
  if (!script) {
    LogError("<story> - no script for {} in {}", idStory, Language::Code());
    return;
  }
  try {
    current = ParseScript(*script);
    pageIndex = chapterIndex = 0;
    const int pages = PrepareScript(current);
    const std::string language = Language::Code();
    const std::string home = "AssetBundle/Stories/" + idStory + "/";
    if (inBundles) {
      imagesVfs = VFS::InBundles(
          {"/" + language + "/Images/", "/Images/Story/", "/Images/Keywords/", "/Images/"});
      soundsVfs = VFS::InBundles({"/" + language + "/Sounds/", "/" + language + "/", "/",
                                  "Numbers/" + language + "/", "Sounds/" + language + "/Text 3D/"});
    } else {
      imagesVfs = VFS({"AssetBundle/StoriesCommon/Images/", home + language + "/Images/",
                       home + "Images/Story/", home + "Images/Keywords/"});
      soundsVfs = VFS({home + language + "/Sounds/", "Sounds/" + language + "/Text 3D/",
                       "AssetBundle/StoriesCommon/Sounds/" + language + "/"});
    }
    soundsVfs.defaultAsset = Resources::Load<AudioClip>("dummySound");
    // The page's font size is taken from the text's box, which the screen lays out as it starts.
    ui->ResizeUI();
    ui->InitBar(pages);
    // Set only after the script has been parsed and the bar prepared. When the script is missing
    // or unreadable this line is not reached, and the page turns check the flag before they run.
    loaded = true;
    LoadPage();
  } catch (const StoryScriptError& error) {
    LogError("<story> - {} cannot be read: {}", idStory, error.what());
  }
}

// Callers set pageIndex and chapterIndex first; everything on the screen is then derived from
// them, so the same method serves turning forward, turning back and restarting.
void Story::LoadPage() {
  const bool first = pageIndex == 0 && chapterIndex == 0;
  const bool ending = IsEndingChapter();
  // A page turn switches both buttons off, and this makes them usable again.
  ui->buttonBack->Get<Button>()->interactable = true;
  ui->buttonNext->Get<Button>()->interactable = true;
  titleImage->object->SetActive(false);

  const Vec2 box = pageText->object->Rect().Size();
  // Gives each character of the longest allowed text a square of equal area and uses its side as
  // the font size. A box of 600 by 400 with a limit of 240 characters would give the root of 1000,
  // about 31.6, floored to 31.
  const float root = std::sqrt(box.x * box.y / static_cast<float>(maxtTextLength));
  pageText->fontSize = std::floor(root);
  pageText->lineSpacing = 1.7f;
  LogWarning("<story> = LoadPage -  targetfs: {} pageIndex: {} chapterIndex: {}", root, pageIndex,
             chapterIndex);

  // The first page offers only the begin button, and the ending offers no way forward but keeps
  // the way back.
  ui->buttonBack->SetActive(!first);
  ui->buttonNext->SetActive(!first && !ending);
  ui->barBottom->SetActive(!first && !ending);
  ui->buttonBegin->SetActive(first);

  if (ending) {
    titleImage->object->Parent()->SetActive(false);
    ui->endView->SetActive(true);
    SetEndCards();
    if (ui->barStory->object->IsActive()) ui->barStory->Hide();
  } else {
    ui->endView->SetActive(false);
  }
  if (pageIndex == 1 && chapterIndex == 0 && ui->handHint) ui->handHint->HideHand();

  ui->StopAnimationButtonNext();
  lasti = 0;
  audioStarted = false;
  // Stays false until the new page's clip and picture have been put in place below.
  readingPage = false;

  const Page& page = CurrentPage();
  if (ending) ui->endText->text = page.text;
  if (page.title) {
    titleView->SetActive(true);
    pageView->SetActive(false);
    bool found = false;
    if (!page.image.empty()) {
      const Asset<Sprite> picture =
          ABManager::Instance().Bundles().empty()
              ? Resources::Load<Sprite>(fmt::format("AssetBundle/Stories/{}/{}/Images/{}", idStory,
                                                    Language::Code(), page.image))
              : ABManager::Instance().GetAsset<Sprite>(Language::Code() + "/Images/" + page.image);
      titleImage->sprite = picture;
      found = static_cast<bool>(picture);
      titleImage->object->SetActive(found);
    }
    // The picture's parent is hidden as well when the page names no picture or it cannot be found.
    titleImage->object->Parent()->SetActive(found);
    text = titleText;
  } else {
    pageView->SetActive(true);
    titleView->SetActive(false);
    text = pageText;
  }
  text->object->SetActive(false);

  // The page's id names its narration, and also its picture unless the script gives one.
  audioSource->clip = soundsVfs.Get<AudioClip>(page.id);
  ui->SetImagePage(imagesVfs.Get<Texture>(page.image.empty() ? page.id : page.image));
  readingPage = true;
  if (!dealingAhead) audioSource->Play();
  SendWhatFollows();

  // Titles are shown as written; only ordinary pages get their keywords marked.
  targetText = page.title ? page.text : MarkKeywords(page.text);
  text->text = targetText;
  // Every character starts transparent; the narration reveals them.
  text->color = text->color.WithAlpha(1);
  // One entry for each character of the plain text, since targetText may also hold the marks
  // around keywords.
  text->characterAlphas.assign(Text(text->PlainText()).Length(), 0);
}

// Hands over the textures that the next step may need, so that they are ready before they are
// shown. It covers the current page's keywords and then either the next page or, on a chapter's
// last page, the questions and the following chapter's first page. Missing pictures are skipped.
void Story::SendWhatFollows() {
  std::vector<Asset<Texture>> sending;
  const auto send = [&](Asset<Texture> picture) {
    if (!picture) return;
    Ahead::SendIfNew(picture);
    sending.push_back(std::move(picture));
  };
  const auto sendSprite = [&](const std::string& name) {
    if (const Asset<Sprite> picture = imagesVfs.Get<Sprite>(name)) send(picture->texture);
  };
  const std::vector<Word>& words = current.keywords.words;
  // As `ClickWord` finds them.
  const auto sendKeywordsOf = [&](const Page& page) {
    const Text search = Text(page.text).ToLower();
    for (const Word& word : words) {
      if (word.word.empty() || search.IndexOf(Text(word.word)) < 0) continue;
      // A picture made for this page goes before the general one: for a picture "tree" on page
      // "p4", "tree_p4" is tried first and then "tree".
      const Asset<Texture> own = imagesVfs.Get<Texture>(word.Picture() + "_" + page.id);
      send(own ? own : imagesVfs.Get<Texture>(word.Picture()));
    }
  };
  const auto sendPage = [&](int chapter, const Page& page) {
    // A title page's picture is left out here, since LoadPage fetches it separately as a sprite;
    // its keywords are still sent.
    if (!page.title) send(imagesVfs.Get<Texture>(page.image.empty() ? page.id : page.image));
    sendKeywordsOf(page);
    // The ending's cards, any of the keywords.
    if (chapter == Count(current.chapters) - 1) {
      for (const Word& word : words)
        sendSprite(word.Picture());
    }
  };
  sendKeywordsOf(CurrentPage());
  const Chapter& chapter = current.chapters[chapterIndex];
  if (pageIndex + 1 < Count(chapter.pages)) {
    sendPage(chapterIndex, chapter.pages[pageIndex + 1]);
  } else {
    // Which questions will be asked is drawn only in LaunchQuestion, so the pictures of all the
    // chapter's image questions are sent.
    for (const Question2& question : chapter.questions) {
      const auto* pictures = std::get_if<ImageQuestion>(&question.data);
      if (!pictures) continue;
      for (const ImageQuestion::Option& option : pictures->options)
        sendSprite(option.imageId);
      if (!pictures->random) continue;
      // A random question has not drawn its options yet either, so every candidate for a right or
      // a wrong answer goes along.
      for (const Word& word : words)
        sendSprite(word.id);
      for (const std::string& name : randomImages)
        sendSprite(name);
    }
    if (chapterIndex + 1 < Count(current.chapters) &&
        !current.chapters[chapterIndex + 1].pages.empty())
      sendPage(chapterIndex + 1, current.chapters[chapterIndex + 1].pages.front());
  }
  // Replaces the previous list only when the new one is complete, so a picture needed by both
  // stays listed throughout.
  sentAhead = std::move(sending);
}

// Deals keyword pictures to the ending's cards, going round the words from a random start. With
// three words and a start at 2 the order is 2, 0, 1, 2, so pictures repeat when there are more
// cards than words. Without keywords the cards are left as they are.
void Story::SetEndCards() {
  const std::vector<Word>& words = current.keywords.words;
  if (words.empty()) return;
  int next = Random::Range(0, Count(words));
  for (const Ref<UIStoryCardFinalView>& card :
       ui->endView->GetAllInChildren<UIStoryCardFinalView>(Search::All)) {
    Asset<Sprite> found;
    // Words without a picture are passed over. One full round is the limit, so the loop ends even
    // if no word has a picture, and the card then receives an empty sprite.
    for (int tries = 0; tries < Count(words) && !found; ++tries) {
      found = imagesVfs.Get<Sprite>(words[next].Picture());
      next = (next + 1) % Count(words);
    }
    card->SetImage(found);
  }
}

void Story::GoNextPage() {
  // Ignores a turn while another is still waiting for its sound; otherwise the index would move
  // twice.
  if (!loaded || turning) return;
  Run(NextPageCR());
}

void Story::GoPrevPage() {
  if (!loaded || turning) return;
  Run(PrevPageCR());
}

Task Story::NextPageCR() {
  turning = true;
  ui->buttonNext->Get<Button>()->interactable = false;
  ui->buttonBack->Get<Button>()->interactable = false;
  audioSource->Stop();
  passPageSound->Play();
  // The page changes only after the sound has finished; turning stays true until then.
  co_await Seconds(LengthOf(passPageSound->clip));
  LogInfo("<story> - NextPageCR() {} {}", pageIndex, chapterIndex);
  // May now be one past the chapter's last page, which means that the chapter has been read: with
  // four pages, going from 3 to 4 leads to the questions, or to the close if this is the ending
  // chapter.
  ++pageIndex;
  ui->IncreaseBar();
  turning = false;
  const Chapter& chapter = current.chapters[chapterIndex];
  if (pageIndex >= Count(chapter.pages) && IsEndingChapter()) {
    // Blocks further page turns while the activity closes.
    loaded = false;
    ChallengeSession::CloseActivity();
  } else if (pageIndex < Count(chapter.pages)) {
    LoadPage();
  } else {
    text->text = "";
    LaunchQuestion();
  }
}

Task Story::PrevPageCR() {
  turning = true;
  ui->buttonBack->Get<Button>()->interactable = false;
  ui->buttonNext->Get<Button>()->interactable = false;
  passPageSound->Play();
  audioSource->Stop();
  co_await Seconds(LengthOf(passPageSound->clip));
  LogInfo("<story> - PrevPageCR() {} {}", pageIndex, chapterIndex);
  turning = false;
  // There is nothing before the very first page, so only the buttons are restored, which LoadPage
  // would otherwise do.
  if (pageIndex == 0) {
    if (chapterIndex == 0) {
      ui->buttonBack->Get<Button>()->interactable = true;
      ui->buttonNext->Get<Button>()->interactable = true;
      co_return;
    }
    --chapterIndex;
    // One past the end, so that the decrement below lands on the previous chapter's last page. The
    // questions in between are not asked on the way back.
    pageIndex = Count(current.chapters[chapterIndex].pages);
  }
  --pageIndex;
  ui->DecreaseBar();
  LoadPage();
}

void Story::ResetStory() {
  ui->ResetBar();
  pageIndex = chapterIndex = 0;
  LoadPage();
}

// The bar is not moved here, because the turn that led to the questions has already advanced it.
// The question state is cleared even if no chapter follows, so that a chapter read again starts
// from its first set.
void Story::ToNextChapter() {
  questionSetId = 0;
  asked.reset();
  if (chapterIndex + 1 >= Count(current.chapters)) return;
  ++chapterIndex;
  pageIndex = 0;
  LoadPage();
}

void Story::LaunchQuestion() {
  LogInfo("<story> - LaunchQuestion()");
  if (skipQuestions) {
    ToNextChapter();
    return;
  }
  audioSource->Stop();
  Chapter& chapter = current.chapters[chapterIndex];
  // A set lists indices into the chapter's questions, and one of them is asked; debug mode goes
  // through all the questions in order instead.
  const int at =
      debugMode ? debugQuestionId : MathUtils::PeekRandom(chapter.questionSets.at(questionSetId));
  // A copy, so that shuffling and drawing options below leave the script's own question as it was
  // for the next time.
  asked = chapter.questions.at(at);
  Question2& question = *asked;
  // The answer handlers keep their own copy, because asked is replaced or cleared when the story
  // moves on.
  const Question2 recorded = question;

  if (question.type == "simple") {
    auto& data = std::get<TextQuestion>(question.data);
    uiQuestion->Show();
    if (const Ref<Object> picture = uiQuestion->object->FindDeep("QuestionPicture"))
      picture->Get<Image>()->texture = ui->imagePage->Get<Image>()->texture;
    uiQuestion->NewQuestion(data.text, soundsVfs.Get<AudioClip>(data.audioId));
    // Each option carries its own correct flag, so shuffling does not separate an answer from its
    // result.
    ShuffleOptions(data.options);
    for (const TextQuestion::Option& option : data.options) {
      uiQuestion->AddOption(option.text, nullptr, soundsVfs.Get<AudioClip>(option.audioId),
                            option.correct);
    }
    // A wrong answer is recorded and leaves the question open, while a right one hides it and
    // moves on. The other kinds of question below follow the same pattern.
    uiQuestion->onWrongAnswer = [this, recorded] { WrongAnswerSelected(recorded); };
    uiQuestion->onRightAnswer = [this, recorded] {
      uiQuestion->Hide();
      RightAnswerSelected(recorded);
    };
    uiQuestion->ShowOptions();
  } else if (question.type == "multi") {
    auto& data = std::get<TextQuestion>(question.data);
    uiQuestionMulti->object->SetActive(true);
    ShuffleOptions(data.options);
    uiQuestionMulti->SetQuestion(data, soundsVfs);
    uiQuestionMulti->onRight = [this, recorded] {
      uiQuestionMulti->object->SetActive(false);
      RightAnswerSelected(recorded);
    };
    uiQuestionMulti->onWrong = [this, recorded] { WrongAnswerSelected(recorded); };
  } else if (question.type == "image") {
    auto& data = std::get<ImageQuestion>(question.data);
    uiQuestionMultiImage->object->SetActive(true);
    // The draw puts the right pictures first, so it has to come before the shuffle.
    if (data.random) DrawRandomImageOptions(data);
    ShuffleOptions(data.options);
    uiQuestionMultiImage->SetQuestion(data, imagesVfs, soundsVfs);
    uiQuestionMultiImage->onRight = [this, recorded] {
      uiQuestionMultiImage->object->SetActive(false);
      RightAnswerSelected(recorded);
    };
    uiQuestionMultiImage->onWrong = [this, recorded] { WrongAnswerSelected(recorded); };
  } else if (question.type == "ordering") {
    uiQuestionOrdering->object->SetActive(true);
    uiQuestionOrdering->SetQuestion(std::get<OrderingQuestion>(question.data), soundsVfs);
    uiQuestionOrdering->onRight = [this, recorded] {
      uiQuestionOrdering->object->SetActive(false);
      RightAnswerSelected(recorded);
    };
    uiQuestionOrdering->onWrong = [this, recorded] { WrongAnswerSelected(recorded); };
  }
}

// Each attempt is recorded, so a question missed once and then solved gives two entries, one false
// and one true.
void Story::Record(const Question2& question, bool correct) {
  kit::Record(fmt::format("{}{}", ANSWER_CONCEPT, question.index), correct, kit::CardNamed(acSlug));
}

void Story::WrongAnswerSelected(const Question2& question) {
  Record(question, false);
}

void Story::RightAnswerSelected(const Question2& question) {
  Banner().HideMessageNow();
  Record(question, true);
  const Chapter& chapter = current.chapters[chapterIndex];
  // Normally one question from each set is answered before the chapter ends: with three sets,
  // questionSetId goes 1, 2, 3 and the third right answer leads on. Debug mode counts single
  // questions and resets its own counter, which ToNextChapter does not touch.
  if (debugMode) {
    if (++debugQuestionId < Count(chapter.questions)) return LaunchQuestion();
    debugQuestionId = 0;
  } else if (++questionSetId < Count(chapter.questionSets)) {
    return LaunchQuestion();
  }
  ToNextChapter();
}

// Walks the keywords in random order without repeats and takes descriptive ones that have a
// picture. The result is shorter than count when too few qualify.
std::vector<std::string> Story::GetRandImages(int count) const {
  std::vector<std::string> taken;
  const std::vector<Word>& words = current.keywords.words;
  for (const int at : MathUtils::RandomPermut(Count(words))) {
    if (Count(taken) == count) break;
    const Word& word = words[at];
    if (word.descriptive && imagesVfs.Get<Texture>(word.id)) taken.push_back(word.id);
  }
  return taken;
}

// Fills four options: the first ones are correct and show the story's keywords, and the rest are
// wrong and come from randomImages. If two are right, slots 0 and 1 are correct and slots 2 and 3
// are not.
void Story::DrawRandomImageOptions(ImageQuestion& question) const {
  constexpr int kOptions = 4;
  const int right = Random::Range(1, 3);
  const std::vector<std::string> pictures = GetRandImages(right);
  question.options.assign(kOptions, {});
  for (int at = 0; at < right; ++at) {
    question.options[at].correct = true;
    if (at < Count(pictures)) question.options[at].imageId = pictures[at];
  }
  std::array<std::string, 16> names = randomImages;
  MathUtils::Shuffle(names);
  // The id is put in upper case for a case-sensitive search, so a name in randomImages matches
  // only if it is in upper case as well.
  const std::string upper = AsciiUpper(idStory);
  int p = 0;
  for (int at = right; at < kOptions; ++at) {
    // Looks at each name at most once per option; if all are ruled out, the option keeps an empty
    // imageId.
    for (int looked = 0; looked < Count(names); ++looked) {
      const std::string& name = names[(p + looked) % Count(names)];
      // Drops the last two characters before comparing: a name such as "CAT_1" is sought as "CAT"
      // and would be skipped in a story called "lost_cat".
      const std::string shortened = name.substr(0, name.size() - 2);
      LogInfo("<story> - {}", shortened);
      // Neither one of the story's own kind nor a thing that its pages draw, which would be
      // judged wrong though the child saw it there.
      if (upper.find(shortened) != std::string::npos ||
          std::ranges::count(current.drawnSpares, name) > 0) {
        LogInfo("skipped {}", name);
        continue;
      }
      question.options[at].imageId = name;
      LogInfo("<story> - {}", name);
      // The next option starts just after this name: if names 0 and 1 were skipped and 2 was
      // taken, p becomes 3. A name can return only when the search wraps round the whole list.
      p = (p + looked + 1) % Count(names);
      break;
    }
  }
}

}  // namespace brinko
