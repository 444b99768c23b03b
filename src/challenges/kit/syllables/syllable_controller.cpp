/*
 * Says words aloud piece by piece while tiles pulse or a label highlights the piece being said.
 * The tile methods work on letter tiles, which carry their syllable and colour. The `AnimateText`
 * methods first turn a text into a list of steps, each with marked-up text, a clip and a duration,
 * and the shared coroutine `Reveal` plays them. `animationInProgress` lets one reveal run at a
 * time, while tile runs have a handle of their own. Sounds go through `PlayOnce`.
 */
#include "challenges/kit/syllables/syllable_controller.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "content/clips.h"
#include "core/language.h"
#include "platform/base/random.h"
#include "platform/ui/label.h"

namespace brinko {
namespace {

using Clip = Asset<AudioClip>;

// Names are tried in order, so callers put the most exact one first. Without a lookup the result
// is null.
Clip FirstOf(const VFS* vfs, const std::vector<Text>& names) {
  for (const Text& name : names) {
    if (Clip clip = vfs ? vfs->Get<AudioClip>(name) : nullptr) return clip;
  }
  return nullptr;
}

/// `before` is the word up to the syllable, which can change how it sounds: "hon-ra".
Clip FindSyllable(const VFS& vfs, const Text& syllable, const Text& before) {
  const Clip clip =
      Clips::GetAudioClipTeacherSyllableAfter(vfs, syllable, before, "", Need::Optional);
  // When there is no clip for this position in the word, the plain syllable is tried, then the
  // same without accents.
  return clip ? clip : FirstOf(&vfs, {syllable, syllable.StripAccents()});
}

/// The syllables of the word before the first that is `syllable`.
Text Before(const SylWord& word, const Text& syllable) {
  // For the second "pa" of "papa" this is still empty, as the search ends at the first match. If
  // none matches, it is the whole word.
  Text before;
  for (const Text& each : word.syllables) {
    if (each == syllable) break;
    before += each;
  }
  return before;
}

Text Marked(const Text& piece, std::string_view hexColor) {
  // Adds the "#" itself, unlike `SylWord::Highlight`, whose colour brings its own.
  return fmt::format("<color=\"#{}\">{}</color>", hexColor, piece);
}

/// An index past the end marks nothing.
Text JoinMarking(std::vector<Text> pieces, int index, std::string_view hexColor,
                 const Text& separator = {}) {
  if (index < Count(pieces)) pieces[index] = Marked(pieces[index], hexColor);
  return Text::Join(pieces, separator);
}

Text LetterAt(const Text& text, int index) {
  // The last letter has no neighbour, so it must be returned before the next one is read.
  if (index + 1 == text.Length()) return text[index];
  const Text two = text.Substring(index, 2).ToLower();
  // In "calle" index 2 gives "ll", and the caller then steps on by two.
  const bool doubled = text[index] == text[index + 1] && (two == "ll" || two == "rr");
  return doubled || two == "ch" ? two : text[index];
}

}  // namespace

VFS SyllableLookup() {
  return VFS({fmt::format("AssetBundle/Sounds Teacher/Syllables/{}/", Language::Code())});
}

Clip SyllableClip(const Text& syllable, bool first) {
  return Clips::GetAudioClipTeacherSyllable(SyllableLookup(), syllable, first);
}

Color SyllableController::GetSecuencialColor() {
  // -1 means that no colour has been given yet. After the fifth colour the index wraps to 0.
  if (lastColorIndex < 0) lastColorIndex = Random::Range(0, Count(activityColors) - 1);
  lastColorIndex = (lastColorIndex + 1) % Count(activityColors);
  return activityColors[lastColorIndex];
}

std::vector<Text> SyllableController::GetRandomSyllables(int amount,
                                                         const std::vector<Text>& exclude) {
  std::vector<Text> allowed;
  for (const Text& consonant : Text("bcdfgjklmnñprstvy").Characters()) {
    for (const Text& vowel : Text("aeiou").Characters())
      allowed.push_back(consonant + vowel);
  }
  // The 85 candidates are in lower case, so the excluded ones must be too in order to match. At
  // least one has to be left to draw from.
  for (const Text& syllable : exclude)
    std::erase(allowed, syllable.ToLower());
  std::vector<Text> drawn;
  while (Count(drawn) < amount)
    drawn.push_back(Random::Pick(allowed));
  return drawn;
}

void SyllableController::PlayOnce(const Clip& clip) {
  // The source is looked up at the first sound, unless the game has set one by then.
  if (!aEnv) aEnv = SourceOf(*object);
  if (clip) aEnv->PlayOneShot(clip);
}

void SyllableController::AnimateSyl(const SylWord& currentWord, const LetterTiles& tiles,
                                    const VFS* soundsVfs, const Text& sylGroup) {
  bool said = false;
  for (const Ref<Count_Syllables_Letter>& tile : tiles) {
    // Tiles are matched by the syllable's text, so in "papa" all four pulse together.
    const bool belongs = tile->GetSylGroup() == sylGroup;
    if (belongs) tile->AnimateOnTouch();
    if (belongs && !said && soundsVfs) {
      PlayOnce(FindSyllable(*soundsVfs, sylGroup, Before(currentWord, sylGroup)));
    }
    said = belongs;
  }
}

void SyllableController::AnimateSylAll(std::function<void()> onEnd, LetterTiles tiles,
                                       VFS soundsVfs, float startDelay, float endDelay) {
  // The earlier run is ended first, so that two do not speak at once.
  allSyllables.Stop();
  allSyllables = Run(AnimateSylAllCR(std::move(onEnd), std::move(tiles), std::move(soundsVfs),
                                     startDelay, endDelay));
}

// Parameters are taken by value because the coroutine outlives the call that starts it.
Task SyllableController::AnimateSylAllCR(std::function<void()> onEnd, LetterTiles tiles,
                                         VFS soundsVfs, float startDelay, float endDelay) {
  // Being empty, it differs from any colour, so the first tile begins a syllable.
  std::optional<Color> lastColor;
  Text before;
  for (const Ref<Count_Syllables_Letter>& tile : tiles) {
    if (tile && tile->GetColor() != lastColor) {
      const bool first = !lastColor;
      lastColor = tile->GetColor();
      // With no delays, three syllables are said at 0.5, 1.5 and 2.5 seconds, and `onEnd` comes at
      // 3.
      co_await Seconds(first ? startDelay + 0.5f : 1);
      // The tile may have gone during the wait, so it is checked again before use.
      if (!tile) continue;
      PlayOnce(FindSyllable(soundsVfs, tile->GetSylGroup(), before));
      // What has been said so far decides how the next syllable sounds, as with "ra" after "hon".
      before += tile->GetSylGroup();
    }
    // The board may have been cleared meanwhile.
    if (tile) tile->AnimateOnTouch();
  }
  if (!onEnd) co_return;
  co_await Seconds(0.5f + endDelay);
  onEnd();
}

float SyllableController::PlayAudioSecuence(std::vector<Clip> clips, float delayBetweenAudios) {
  // Empty clips must go first, as both the sum below and the coroutine read each clip's length.
  std::erase_if(clips, [](const Clip& clip) { return !clip; });
  float seconds = 0;
  // Clips of 1 and 2 seconds with a delay of 0.5 give 4.
  for (const Clip& clip : clips)
    seconds += clip->Length() + delayBetweenAudios;
  Run(PlayAudioSecuenceCR(std::move(clips), delayBetweenAudios));
  return seconds;
}

Task SyllableController::PlayAudioSecuenceCR(std::vector<Clip> clips, float delay) {
  for (const Clip& clip : clips) {
    PlayOnce(clip);
    co_await Seconds(clip->Length() + delay);
  }
}

void SyllableController::AnimateTextWords(const Text& text, Label& output, float pauseTime,
                                          std::string_view hexColor, const VFS* soundVfs) {
  const std::vector<Text> words = text.Split(" ");
  std::vector<RevealStep> steps;
  for (int index = 0; index < Count(words); ++index) {
    const Clip clip = FirstOf(soundVfs, {words[index]});
    steps.push_back({JoinMarking(words, index, hexColor, " "), clip, LengthOf(clip) + pauseTime});
  }
  // No last text is passed, so the label keeps the text of the final step.
  if (!animationInProgress) reveal = Run(Reveal(std::move(steps), output, std::nullopt, {}));
}

void SyllableController::AnimateTextSyllables(const std::vector<SylWord>& words, Label& output,
                                              float pauseTime, std::string_view hexColor,
                                              const VFS* soundVfs, bool capitalizeFirst) {
  std::vector<Text> phrase;
  for (const SylWord& word : words) {
    phrase.insert(phrase.end(), word.syllables.begin(), word.syllables.end());
    phrase.emplace_back(" ");
  }
  if (phrase.empty()) return;
  // Done before `shown` is copied, so the capital is seen; the clip names are put in lower case
  // again below.
  if (capitalizeFirst) phrase[0] = phrase[0].Capitalized();
  // Leaves out the final space, while the loop still makes a step for it. For "ca-sa" the third
  // step has index 2, past the end, so it shows "casa" with nothing marked and the highlight goes
  // out.
  const std::vector<Text> shown(phrase.begin(), phrase.end() - 1);

  std::vector<RevealStep> steps;
  // A gap between words lasts as long as the syllable before it.
  float pause = pauseTime;
  for (int index = 0; index < Count(phrase); ++index) {
    Text name = phrase[index].ToLower();
    const Text before = index == 0 ? Text() : phrase[index - 1];
    // A trilled "ra" is looked up as "rra". `before` is a space at the start of a later word, and
    // empty at the start of the first.
    if (Language::Is(LANGUAGE::ES) && Clips::TrillsItsR(name, before)) name = "r" + name;
    const Text plain = name.StripAccents();
    const Clip clip = name.IsWhiteSpace() ? nullptr : FirstOf(soundVfs, {name, plain, plain + "_"});
    // Kept for later steps without a clip. With `pauseTime` 0.1, a clip of 0.4 seconds makes both
    // its syllable and a gap after it last 0.5.
    if (clip) pause = clip->Length() + pauseTime;
    steps.push_back({JoinMarking(shown, index, hexColor), clip, pause});
  }
  if (!animationInProgress) reveal = Run(Reveal(std::move(steps), output, std::nullopt, {}));
}

void SyllableController::AnimateTextLetters(const Text& text, Label& output, float pauseTime,
                                            Color color, const VFS* soundVfs,
                                            std::function<void()> onComplete,
                                            std::string_view forceVariant) {
  // Channels run from 0 to 1, and 0.5 becomes 128, written "80".
  const std::string hexColor = fmt::format("{:02X}{:02X}{:02X}", std::lround(color.r * 255),
                                           std::lround(color.g * 255), std::lround(color.b * 255));
  std::vector<RevealStep> steps;
  for (int index = 0; index < text.Length();) {
    const Text letter = LetterAt(text, index);
    const Text name = letter.StripAccents();
    // A forced variant comes first. Otherwise a single letter sounds as its place in the text
    // demands, while a double one goes by its name.
    const Text sound = !forceVariant.empty()  ? name + Text(forceVariant)
                       : letter.Length() == 1 ? Clips::LetterSoundAt(text, index).StripAccents()
                                              : name;
    // With the variant "_2", an "a" tries "a_2", "a_1" and "a".
    const Clip clip = FirstOf(soundVfs, {sound, name + "_1", name});
    steps.push_back({text.Remove(index, letter.Length()).Insert(index, Marked(letter, hexColor)),
                     clip, LengthOf(clip) + pauseTime});
    index += letter.Length();
  }
  // The plain text is passed as the last one, to take the highlight off. A call during another
  // reveal is dropped whole, `onComplete` included.
  if (!animationInProgress)
    reveal = Run(Reveal(std::move(steps), output, text, std::move(onComplete)));
}

void SyllableController::StopReveal() {
  reveal.Stop();
  // A stopped `Reveal` does not get to clear the flag, and while it is set new reveals are
  // ignored.
  animationInProgress = false;
}

Task SyllableController::Reveal(std::vector<RevealStep> steps, Ref<Label> output,
                                std::optional<Text> lastText, std::function<void()> onComplete) {
  animationInProgress = true;
  for (const RevealStep& step : steps) {
    // The label may be destroyed during a wait. The steps then end early, but `onComplete` is
    // still called.
    if (!output) break;
    output->text = step.shown;
    PlayOnce(step.clip);
    co_await Seconds(step.seconds);
  }
  if (output && lastText) output->text = *lastText;
  // Cleared before the callback, so that `onComplete` can start the next reveal.
  animationInProgress = false;
  if (onComplete) onComplete();
}

}  // namespace brinko
