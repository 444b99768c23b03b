/*
 * Plays the clips of one story in one language, one at a time, and gathers the marked ones into a
 * text report that can be copied. A new choice of story or language rebuilds `items` from the
 * script; stepping then moves `audioIndex` along that list and shows and plays the item there. The
 * report holds its own copies, so it outlives each reload of the list. `Start` and the handlers
 * use widgets that the scene's builder assigns, so they rely on the builder having finished.
 */
#include "stories/story_audio_test.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "stories/story.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using theme::Place;

constexpr Color kProblem = Color::Hex(0xC92A2A);

}  // namespace

// Inside this class the plain name `Story` means this method, which is why the script's types are
// written `brinko::Story::...` below.
std::string StoryAudioTest::Story() const {
  return std::string(stories.at(storyDropdown->Value()));
}

std::string StoryAudioTest::Language() const {
  return langDropdown->Options().at(langDropdown->Value());
}

void StoryAudioTest::Start() {
  storyDropdown->SetOptions({stories.begin(), stories.end()});
  storyDropdown->onValueChanged.Connect(*this, [this](int) { LoadStory(); });
  langDropdown->onValueChanged.Connect(*this, [this](int) { LoadStory(); });
  nextButton->onClick.Connect(*this, [this] { Next(); });
  prevButton->onClick.Connect(*this, [this] { Previous(); });
  playButton->onClick.Connect(*this, [this] { Play(); });
  storyDropdown->SetValue(0);
  // Called directly, so that the first list does not depend on `SetValue` reporting a change.
  LoadStory();
}

// Rebuilds the list as keywords, then questions with their options, then pages. A script that
// breaks the format's rules makes `ParseScript` throw, and nothing here catches it.
void StoryAudioTest::LoadStory() {
  // Emptied before the script is looked for: when there is none, the list stays empty and
  // `LoadItem`, `Next`, `Previous` and `Mark` return at once. The index goes back to 0 with it,
  // since `LoadItem` reads `items.at(audioIndex)`.
  items.clear();
  audioIndex = 0;
  const std::string home = "AssetBundle/Stories/" + Story() + "/";
  const Asset<TextAsset> file = Resources::Load<TextAsset>(home + "Script/script_" + Language());
  if (!file) {
    LogError("<story> - no script for {} in {}", Story(), Language());
    return;
  }
  const brinko::Story::Script script = brinko::Story::ParseScript(file->text);
  Text pages;
  for (const brinko::Story::Chapter& chapter : script.chapters) {
    for (const brinko::Story::Page& page : chapter.pages) {
      // The blank line keeps a keyword from matching across two pages: "sun" and "flower" join as
      // "sun\n\nflower", which does not contain "sunflower".
      pages += Text(page.text).ToLower() + "\n\n";
    }
  }
  for (const brinko::Story::Word& word : script.keywords.words) {
    // Both sides are in lower case, so capitals do not matter. The flag means that the letters
    // appear nowhere, not even inside a longer word.
    items.push_back({word.id, word.word, !pages.Contains(Text(word.word).ToLower())});
  }
  for (const brinko::Story::Chapter& chapter : script.chapters) {
    for (const brinko::Story::Question2& question : chapter.questions) {
      // Picture questions match neither branch and add nothing. Items added here leave
      // `hasProblem` false, so only keywords can turn red.
      if (const auto* text = std::get_if<brinko::Story::TextQuestion>(&question.data)) {
        items.push_back({text->audioId, text->text});
        for (const auto& option : text->options) {
          items.push_back({option.audioId, option.text});
        }
      } else if (const auto* order = std::get_if<brinko::Story::OrderingQuestion>(&question.data)) {
        for (const auto& option : order->options) {
          items.push_back({option.audioId, option.text});
        }
      }
    }
  }
  for (const brinko::Story::Chapter& chapter : script.chapters) {
    for (const brinko::Story::Page& page : chapter.pages) {
      items.push_back({page.id, page.text});
    }
  }
  LoadItem();
}

void StoryAudioTest::LoadItem() {
  if (items.empty()) return;
  const KItem& item = items.at(audioIndex);
  const Color color = item.hasProblem ? kProblem : kBlack;
  // With 12 items, index 0 shows "1/12" and only Next is enabled; index 11 shows "12/12" and only
  // Previous is.
  infoText->text = fmt::format("{}/{} {}{}", audioIndex + 1, Count(items), item.audioId,
                               item.hasProblem ? "(not used)" : "");
  infoText->color = color;
  audioSource->clip = Resources::Load<AudioClip>(
      fmt::format("AssetBundle/Stories/{}/{}/Sounds/{}", Story(), Language(), item.audioId));
  audioSource->Play();
  buttonText->text = item.text;
  buttonText->color = color;
  nextButton->interactable = audioIndex + 1 < Count(items);
  prevButton->interactable = audioIndex > 0;
}

void StoryAudioTest::Next() {
  // Also covers the empty list, where 0 + 1 >= 0 holds.
  if (audioIndex + 1 >= Count(items)) return;
  ++audioIndex;
  LoadItem();
}

void StoryAudioTest::Previous() {
  if (audioIndex == 0) return;
  --audioIndex;
  LoadItem();
}

void StoryAudioTest::Play() {
  audioSource->Play();
}

void StoryAudioTest::Mark() {
  if (items.empty()) return;
  const std::string story = Story();
  // A linear search over a vector, not a map, keeps the stories in the order they were first
  // marked. The language is not part of the key, so marks made in ES and EN share one heading.
  auto entry = std::ranges::find(report, story, &decltype(report)::value_type::first);
  if (entry == report.end()) entry = report.insert(report.end(), {story, {}});
  // A copy, because `LoadStory` clears `items`. Marking the same item twice lists it twice.
  entry->second.push_back(items.at(audioIndex));
  UpdateReportText();
}

// Writes the whole field anew from `report`: a line with the story id, then one line per item with
// its id, a tab and its text.
void StoryAudioTest::UpdateReportText() {
  std::string text;
  for (const auto& [story, marked] : report) {
    text += story + "\n";
    for (const KItem& item : marked) {
      text += item.audioId + "\t" + item.text + "\n";
    }
  }
  marking->SetText(text);
}

void StoryAudioTest::ReportCopy() {
  // Copies what the field holds at that moment, not `report` itself.
  Input::SetClipboardText(marking->GetText());
}

void StoryAudioTest::ClearReport() {
  report.clear();
  UpdateReportText();
}

void RegisterStoryAudioTest() {
  Scenes::Register("StoryAudioTest", [](Scene& scene) {
    theme::AddBackdrop(scene, theme::Backdrop::Paper);
    Object& canvas = *Canvas::CreateOverlay("Canvas").object;
    Object& screen = theme::AddBox(canvas, "StoryAudioTest", {.w = -16, .h = -24});
    // Added before its widgets so that the buttons below can bind to it.
    StoryAudioTest& tool = screen.Add<StoryAudioTest>();
    // Left without options here; `Start` fills them from `stories`.
    tool.storyDropdown = theme::AddDropdown(screen, "Story", {}, {.y = 0.93f, .w = -10, .h = 22});
    tool.langDropdown =
        theme::AddDropdown(screen, "Language", {"ES", "EN", "PT"}, {.y = 0.85f, .w = 60, .h = 22});
    tool.infoText =
        theme::AddLabel(screen, "Info", "", {.y = 0.76f, .w = -10, .h = 18}, {.size = 9});
    tool.buttonText = theme::AddLabel(screen, "Text", "", {.y = 0.63f, .w = -10, .h = 50});
    tool.prevButton = theme::AddIconButton(screen, "ButtonPrevious", "back",
                                           {.x = 0.2f, .y = 0.5f, .w = 34, .h = 34});
    tool.playButton = theme::AddIconButton(screen, "ButtonPlay", "play",
                                           {.y = 0.5f, .w = 34, .h = 34}, theme::kGreen);
    tool.nextButton = theme::AddIconButton(screen, "ButtonNext", "next",
                                           {.x = 0.8f, .y = 0.5f, .w = 34, .h = 34});
    theme::AddButton(screen, "ButtonMark", "Mark", {.x = 0.18f, .y = 0.4f, .w = 46, .h = 24},
                     theme::kRed)
        .button.onClick.Bind(tool, &StoryAudioTest::Mark);
    theme::AddButton(screen, "ButtonCopy", "Copy", {.y = 0.4f, .w = 46, .h = 24}, theme::kBlue)
        .button.onClick.Bind(tool, &StoryAudioTest::ReportCopy);
    theme::AddButton(screen, "ButtonClear", "Clear", {.x = 0.82f, .y = 0.4f, .w = 46, .h = 24},
                     theme::kPurple)
        .button.onClick.Bind(tool, &StoryAudioTest::ClearReport);
    tool.marking = theme::AddField(screen, "Report", "", {.y = 0.17f, .w = -10, .spanY = 0.3f});
    tool.audioSource = screen.AddChild("Voice").Add<AudioSource>();
    // `LoadItem` starts the voice once it has set a clip.
    tool.audioSource->playOnWake = false;
  });
}

}  // namespace brinko
