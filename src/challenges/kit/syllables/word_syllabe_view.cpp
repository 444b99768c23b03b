/*
 * Lays a word out as a row of one-character labels, then says it while colouring and bouncing the
 * part being said. `SetWord` fills two parallel lists, letters and clips, which the playbacks read
 * by part index. The `Play` methods go through `Replace`, which keeps one playback in the shared
 * handle, while a sequence awaited by a caller runs outside it.
 */
#include "challenges/kit/syllables/word_syllabe_view.h"

#include "challenges/kit/syllables/count_syllables_letter.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "content/clips.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr float kPause = 0.25f;

}  // namespace

void WordSyllabeView::SetWord(const std::vector<Text>& syllabes,
                              std::vector<Asset<AudioClip>> sounds) {
  // The old letters have to go first, since the loop below appends to `currentSyllabes`.
  Clear();
  syllabeSounds = std::move(sounds);
  // The left edge of the next letter. With a padding of 20 and letters 10 and 12 wide, they are
  // placed at 15 and 26, `x` ends at 32 and the row is 42 wide.
  float x = padding / 2;
  for (const Text& part : syllabes) {
    std::vector<Ref<Label>>& letters = currentSyllabes.emplace_back();
    for (const Text& character : part.Characters()) {
      Object& item = syllabePrefab->Copy(syllabeContainer);
      item.SetActive(true);
      Label& label = *item.Get<Label>();
      label.text = character;
      label.color = flatColor;
      // A blank takes a third of the font size in place of its measured width.
      const float width = character.IsWhiteSpace() ? label.fontSize / 3 : label.PreferredWidth();
      RectTransform& rect = item.Rect();
      rect.SetAnchor({0, 0.5f}).SetSize({width, rect.Height()});
      rect.SetAnchoredPosition({x + width / 2, 0});
      x += width;
      letters.emplace_back(label);
    }
  }
  RectTransform& row = syllabeContainer->Rect();
  row.SetSize({x + padding / 2, row.Height()});
  const float room = object->GetInParents<Canvas>()->object->Rect().Width() - marging;
  // Only ever shrinks: a row of 800 in a room of 600 is scaled to 0.75, and a shorter one keeps
  // its size.
  syllabeContainer->SetLocalScale(row.Width() > room ? room / row.Width() : 1);
  syllabeContainer->SetActive(true);
}

void WordSyllabeView::Clear() {
  // The exchange empties the list before anything is destroyed, so it never holds a destroyed
  // letter.
  for (const std::vector<Ref<Label>>& letters : std::exchange(currentSyllabes, {})) {
    for (const Ref<Label>& letter : letters)
      letter->object->Destroy();
  }
  syllabeContainer->SetActive(false);
}

void WordSyllabeView::Play(OnEnd onEnd) {
  Replace(PlaySequence(std::move(onEnd)));
}

void WordSyllabeView::PlayEnumerated(OnEnd onEnd) {
  Replace(PlayEnumeratedSequence(std::move(onEnd)));
}

void WordSyllabeView::PlayFirstLetter(OnEnd onEnd) {
  Replace(PlayFirstLetterSequence(std::move(onEnd)));
}

TaskHandle WordSyllabeView::PlayLastLetter(OnEnd onEnd) {
  return Replace(PlayLastLetterSequence(std::move(onEnd)));
}

TaskHandle WordSyllabeView::Replace(Task playback) {
  StopCurrent();
  return currentCorroutine = Run(std::move(playback));
}

Task WordSyllabeView::PlayParts(bool numbered, OnEnd onEnd) {
  for (int part = 0; part < Count(currentSyllabes); ++part) {
    ColorPart(part, hlColor);
    if (numbered) {
      co_await Seconds(Say(Clips::GetAudioClipTeacherNumber(std::to_string(part + 1))) + kPause);
    }
    Animate(part);
    // A clip of 0.6 seconds keeps its part highlighted for 0.85.
    co_await Seconds(Say(SoundOf(part)) + kPause);
    ColorPart(part, flatColor);
  }
  if (onEnd) onEnd();
}

Task WordSyllabeView::PlayFirstLetterSequence(OnEnd onEnd) {
  ColorPart(0, hlColor);
  Animate(0);
  co_await Seconds(Say(SoundOf(0)));
  if (onEnd) onEnd();
}

Task WordSyllabeView::PlayLastLetterSequence(OnEnd onEnd) {
  ColorPart(0, hlColor);
  // The first clip is the whole word here, so one of 1.2 seconds bounces the second part after
  // 0.6. With a single part nothing bounces.
  const float half = Say(SoundOf(0)) / 2;
  co_await Seconds(half);
  Animate(1);
  co_await Seconds(half);
  if (onEnd) onEnd();
}

float WordSyllabeView::Say(const Asset<AudioClip>& clip) {
  PlayOn(audioSource, clip);
  return LengthOf(clip);
}

Asset<AudioClip> WordSyllabeView::SoundOf(int part) const {
  // There may be fewer clips than parts; a part without one gets null.
  return part < Count(syllabeSounds) ? syllabeSounds[part] : nullptr;
}

std::vector<Ref<Label>> WordSyllabeView::LettersOf(int part) const {
  return part < Count(currentSyllabes) ? currentSyllabes[part] : std::vector<Ref<Label>>();
}

void WordSyllabeView::ColorPart(int part, Color color) {
  for (const Ref<Label>& letter : LettersOf(part))
    letter->color = color;
}

void WordSyllabeView::Animate(int part) {
  for (const Ref<Label>& letter : LettersOf(part)) {
    letter->object->Get<Count_Syllables_Letter>()->AnimateOnTouch();
  }
}

WordSyllabeView& AddWordSyllabeView(Object& parent, const theme::Place& place) {
  Object& holder = theme::AddBox(parent, "WordView", place);
  WordSyllabeView& view = holder.Add<WordSyllabeView>();
  view.audioSource = SourceOf(holder);
  view.padding = theme::Units(20);
  view.marging = theme::Units(12);
  view.syllabeContainer = theme::AddPanel(holder, "Row", {.w = 20}, {.radius = 14}).object;
  Count_Syllables_Letter& letter = AddLetterTile(*view.syllabeContainer);
  letter.DisableRaycasts();
  view.syllabePrefab = letter.object;
  // The model stays in the row, inactive, and `SetWord` activates its copies. `Clear` spares it
  // because it is not in `currentSyllabes`.
  view.syllabePrefab->SetActive(false);
  view.Clear();
  return view;
}

}  // namespace brinko
