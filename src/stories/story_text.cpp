// The page's text: keywords marked as links, revealed with the narration, and said when tapped.

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/text/text_layout.h"
#include "platform/ui/label.h"
#include "stories/story.h"
#include "stories/ui_story.h"

namespace brinko {
namespace {

// A share of 0.5 gives 127.5, which rounds to 128 and prints as 80; the clamp keeps values outside
// 0 to 1 within two digits.
std::string HexOf(Color color, bool alpha) {
  const auto byte = [](float share) {
    return std::clamp(static_cast<int>(std::lround(share * 255)), 0, 255);
  };
  std::string hex = fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
  if (alpha) hex += fmt::format("{:02X}", byte(color.a));
  return hex;
}

}  // namespace

bool Story::IsLetter(const Text& character) {
  // Any letter of the three languages (ñ, ü, ç, ã, õ, â, à and the rest) joins a word; digits and
  // apostrophes do not.
  return character.IsLetter();
}

// Searches a lowercased copy of the text but cuts from the original with the offsets found there,
// so changes of case must not change the text's length.
std::string Story::MarkKeywords(const Text& pageText) const {
  Text search = pageText.ToLower();
  std::vector<KRange> ranges;
  const std::vector<Word>& words = current.keywords.words;
  for (int i = 0; i < Count(words); ++i) {
    const Text word = words[i].word;
    if (word.IsEmpty()) continue;
    const int length = word.Length();
    for (int at = search.IndexOf(word); at >= 0; at = search.IndexOf(word, at + length)) {
      const bool before = at > 0 && IsLetter(search[at - 1]);
      const bool after = at + length < search.Length() && IsLetter(search[at + length]);
      if (!before && !after) ranges.push_back({i, at, at + length});
    }
    // Words already handled are turned to capitals in the copy, so a shorter lowercase keyword no
    // longer matches inside them: once "sunflower" is done, "sun" skips it.
    search = search.Replace(word, word.ToUpper());
  }
  std::ranges::sort(ranges, [](const KRange& a, const KRange& b) { return a.CompareTo(b) < 0; });

  const std::string mark = HexOf(markColor, true);
  const std::string letters = HexOf(wordColor, false);
  std::string rich;
  int p = 0;
  for (const KRange& range : ranges) {
    LogInfo("keyw {} {}", range.wordid, words[range.wordid].word);
    // A range that starts inside one already written is dropped, so links are not nested.
    if (range.start < p) continue;
    rich += pageText.Substring(p, range.start - p).Utf8();
    rich += fmt::format("<link=\"{}\"><mark=#{}><#{}>{}</color></mark></link>", range.wordid, mark,
                        letters, pageText.Substring(range.start, range.end - range.start).Utf8());
    p = range.end;
  }
  rich += pageText.Substring(p).Utf8();
  LogInfo("<story> - {}", rich);
  return rich;
}

void Story::Update() {
  if (loaded && text) Reveal();
}

void Story::Reveal() {
  const bool playing = audioSource->IsPlaying();
  // The text is not switched on until the sound has really moved; audioStarted later tells a clip
  // that has ended from one that has not begun.
  if (playing && audioSource->Position() > 0.000001f) {
    text->object->SetActive(true);
    audioStarted = true;
  }
  const int n = Count(text->Layout().Characters());
  if (n == 0 || (!playing && lasti >= n)) {
    // The flag is cleared as it is read, so the finish is announced once although this branch
    // keeps running on later frames.
    if (std::exchange(readingPage, false)) OnNarrationFinish();
    return;
  }
  // The share of the clip played gives the last visible character: 2.5 of 10 seconds over 200
  // characters gives 50. The lower bound on the length avoids a division by zero.
  int k = std::min(n - 1, static_cast<int>(audioSource->Position() * static_cast<float>(n) /
                                           std::max(LengthOf(audioSource->clip), 0.001f)));
  lasti = k;
  // The narration has ended: everything shows, and the next frame takes it as read.
  if (!playing && audioStarted) {
    k = n - 1;
    lasti = n;
  }
  if (Count(text->characterAlphas) < n) text->characterAlphas.resize(n, 0);
  for (int at = 0; at <= k; ++at) {
    text->characterAlphas[at] = 1;
  }
  if (k == n - 1) {
    text->characterAlphas.clear();
    text->color = text->color.WithAlpha(1);
  }
}

void Story::OnNarrationFinish() {
  LogInfo("<story> - OnNarrationFinish()");
  if (pageIndex != 0 || chapterIndex != 0) ui->RunAnimationButtonNext();
}

void Story::LateUpdate() {
  if (!loaded || !text || !Input::PointerPressed() || !text->object->IsActive()) return;
  const int link = text->LinkAt(Input::PointerPosition());
  // Link ids are the keyword positions written by MarkKeywords, so they parse as numbers and index
  // the same list in ClickWord.
  const int id = link < 0 ? -1 : std::stoi(text->Layout().Links()[link].id);
  LogInfo("clicked index: {}", id);
  if (link < 0) return;
  LogInfo("word click!");
  ClickWord(id);
}

void Story::ClickWord(int position) {
  if (position < 0 || position >= Count(current.keywords.words)) return;
  const Word& word = current.keywords.words[position];
  // A picture for this page, named with the page's id as a suffix, is preferred to the word's
  // general one.
  Asset<Texture> picture = imagesVfs.Get<Texture>(word.Picture() + "_" + CurrentPage().id);
  if (!picture) picture = imagesVfs.Get<Texture>(word.Picture());
  ui->SetImageKeyword(word.word, picture);
  keywordAudioSource->clip = soundsVfs.Get<AudioClip>(word.id);
  keywordAudioSource->PlayDelayed(0.5f);
  bubbleSound->Play();
}

}  // namespace brinko
