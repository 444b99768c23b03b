/*
 * Shows a letter or syllable as a button and plays its recording when tapped. AddLetterBlock wires
 * up the label and button that Set and Say use without a check, and Set supplies the text, the
 * size and the sounds. A tap runs Say, which asks SoundName for the clip.
 */
#include "challenges/widgets/answers/challenge_letter_block.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "content/clip_names.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

struct SecondSound {
  std::string_view word;
  std::string_view letters;
};

constexpr SecondSound kSecondSounds[] = {
    {"cow", "c"}, {"school", "c"}, {"telescope", "c"}, {"crocodile", "cr"}, {"spider", "r"},
};
constexpr std::string_view kLettersWithTwoSounds = "cgryz";

}  // namespace

void ChallengeLetterBlock::Wake() {
  SourceOf(*object);
  object->GetOrAdd<Button>().onClick.Connect(*this, [this] { Run(Say()); });
}

void ChallengeLetterBlock::Set(std::string wordId, Text text, Text normalized, std::string kind,
                               float ratio, std::optional<VFS> sounds) {
  i18 = std::move(wordId);
  str = std::move(text);
  strNormalized = std::move(normalized);
  type = std::move(kind);
  vfs = std::move(sounds);
  // Two spaces part the characters, so "sol" reads "s  o  l". With a ratio of 40 the font size is
  // 25 and the block 120 wide and 40 high.
  uiText->text = Text::Join(str.Characters(), "  ").Trim();
  uiText->fontSize = RoundToInt(ratio * 0.5f) + 5;
  object->Rect().SetSize({str.Length() * ratio, ratio});
}

std::string ChallengeLetterBlock::SoundName() const {
  const Text name = strNormalized.ToLower();
  // A syllable is recorded under its one name: "ña" as "nna".
  if (name.Length() != 1) return ClipNames::Syllable(name).Utf8();
  if (name == "ñ") return "nn";
  // The word decides first: "c" in "cow" gives "c_2". In a word not listed with that letter it
  // gives "c_1", and a letter with one sound, such as "m", keeps its bare name.
  for (const SecondSound& rule : kSecondSounds) {
    if (rule.word == i18 && Text(rule.letters).Contains(name)) return name + "_2";
  }
  return Text(kLettersWithTwoSounds).Contains(name) ? name + "_1" : name;
}

Task ChallengeLetterBlock::Say() {
  // The button rests until the clip has run its length, so taps cannot start a second Say over the
  // first. Without sounds, or with the source already playing, it rests for 0.1 seconds.
  uiButton->interactable = false;
  AudioSource& source = SourceOf(*object);
  if (vfs && !source.IsPlaying()) {
    Asset<AudioClip> clip = vfs->Get<AudioClip>(SoundName());
    if (!clip) clip = vfs->Require<AudioClip>(SoundName() + "_1");
    PlayOn(source, clip);
    if (clip) co_await Seconds(clip->Length());
  }
  co_await Seconds(0.1f);
  uiButton->interactable = true;
}

ChallengeLetterBlock& AddLetterBlock(Object& parent, std::string name, Color color) {
  const BuildScope scope;
  const theme::Pill pill = theme::AddPill(parent, std::move(name), {}, {.w = 24, .h = 24},
                                          {.color = color, .radius = 5});
  pill.label.wrap = false;
  Button& button = pill.object.Add<Button>();
  // It rests while it speaks, and should not look switched off then.
  button.colors.disabled = button.colors.pressed;

  ChallengeLetterBlock& block = pill.object.Add<ChallengeLetterBlock>();
  block.uiText = pill.label;
  block.uiButton = button;
  return block;
}

}  // namespace brinko
