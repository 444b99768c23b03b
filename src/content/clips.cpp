/*
 * Turns a request for a voice or a sound, such as a letter, a syllable or a word's noise, into the
 * path of its recording. `GetAudioClip` reads the built-in folders, while many voices go through
 * `Voice`, which puts the app's language between folder and name. Where a sound has several
 * spellings, the lookups try them in turn, and a miss counts only after the last. For Spanish,
 * `TrillsItsR` and `LetterSoundAt` choose the sound by the neighbouring letters. The `Begin`
 * functions make the same requests ahead of time and drop the results.
 */
#include "content/clips.h"

#include <algorithm>
#include <array>

#include "content/clip_names.h"
#include "content/content_lookup.h"
#include "content/vfs.h"
#include "content/word_assets.h"
#include "core/language.h"
#include "platform/base/strings.h"
#include "platform/text/markup.h"

namespace brinko::Clips {
namespace {

using Clip = Asset<AudioClip>;

Clip Voice(std::string_view folder, std::string_view name, Need need) {
  return LoadContent<AudioClip>(fmt::format("{}/{}/{}", folder, Language::Code(), name), need);
}

bool IsOneOf(const Text& letter, const Text& letters) {
  return letter.Length() == 1 && letters.Contains(letter);
}

Text AsPronounced(const Text& written, const Text& before, std::string_view wordId) {
  const Text syllable = written.Trim().ToLower();
  // In Spanish "ra" at a word's start becomes "rra", and after "a" it stays "ra". The untrimmed
  // `written` is passed on, because a space at its front marks a new word.
  if (Language::Is(LANGUAGE::ES) && TrillsItsR(written, before)) return "r" + syllable;
  if (syllable == "güi") return "guui";
  if (syllable == "ja" && wordId == "pajama") return "ya";
  if (syllable == "zza") return "za";
  return syllable.Replace("?", "nn");
}

Text AsFileName(const Text& text) {
  Text name;
  for (const Text& character : text.Characters()) {
    // Only one-byte letters and digits stay, so "güe" becomes "g_e".
    const bool plain =
        character.Utf8().size() == 1 && (character.IsLetter() || character.IsDigit());
    name += plain ? character : "_";
  }
  return name;
}

}  // namespace

Clip GetAudioClip(std::string_view name, ClipKind kind, Need need) {
  // In the order of ClipKind; * is the language.
  constexpr std::array kFolders = {"Sounds/*/",
                                   "Sounds/*/Text 3D/",
                                   "Sounds/*/Teacher/",
                                   "Sounds/",
                                   "Sounds/Alphabet Phonetics/*/",
                                   "Sounds/*/Teacher/Sight Words/"};
  // `EN` with "Touch/card_success" gives "Sounds/Touch/card_success"; its folder has no "*", so
  // the language plays no part.
  const std::string folder =
      ReplaceAll(At(kFolders, static_cast<int>(kind)), "*", Language::Code());
  return LoadBuiltIn<AudioClip>(folder + std::string(name), need);
}

Clip GetAudioClipTeacherLetter(std::string_view letter, Need need) {
  return Voice("Sounds Teacher/Letters", letter, need);
}
Clip GetAudioClipTeacherNumber(std::string_view number, Need need) {
  return Voice("Sounds Teacher/Numbers", number, need);
}
Clip GetAudioClipTeacherShape(std::string_view shape, Need need) {
  return Voice("Sounds Teacher/Shapes", shape, need);
}
Clip GetAudioClipTeacherMusicalNote(std::string_view note, Need need) {
  return Voice("Sounds Teacher/Musical Notes", note, need);
}

Clip GetAudioClipTeacherExperience(std::string_view word, Need need) {
  // Optional here, because a miss is no failure while the word's own name may still be found; only
  // that second lookup carries `need`.
  const Clip clip = Voice("Sounds Teacher/Experiences", word, Need::Optional);
  return clip ? clip : GetExperienceNameAudio(word, need);
}

Clip GetAudioClipCongratulations(std::string_view name, Need need) {
  return Voice("Sounds Companion/Congratulations", name, need);
}

Clip GetAudioClipCompanionInstruction(std::string_view slug, std::string_view name, Need need) {
  if (Clip clip = Voice("Sounds Companion/Instructions", name, Need::Optional)) return clip;
  return LoadContent<AudioClip>(
      fmt::format("Challenges/{}/{}/Sounds/Instructions/{}", slug, Language::Code(), name), need);
}

Clip GetExperienceNameAudio(std::string_view word, Need need) {
  return Voice("Objects Names", word, need);
}

Clip GetExperienceNameAudio(std::string_view word, std::string_view language, Need need) {
  return LoadContent<AudioClip>(fmt::format("Objects Names/{}/{}", language, word), need);
}

Clip GetSyllableAudioClip(std::string_view syllable, Need need) {
  return Voice("Sounds Teacher/Syllables", syllable, need);
}

bool TrillsItsR(const Text& syllable, const Text& before) {
  const Text lower = syllable.ToLower();
  // A space of the syllable's own begins a word, as in "pa-vo- re-al".
  const Text trimmed = lower.Trim();
  if (!trimmed.StartsWith("r") || trimmed.StartsWith("rr")) return false;
  const Text last = before.IsEmpty() ? Text() : before.ToLower().Last();
  // After "hon" the "ra" of honra is trilled, after "ca" it is not. `lower` still has its outer
  // spaces, so a difference from `trimmed` means that there were some.
  return trimmed != lower || last.IsEmpty() || last.IsWhiteSpace() || IsOneOf(last, "nls");
}

Text LetterSoundAt(const Text& word, int index) {
  // An accented vowel sounds as its vowel: the ó of órgano is an o.
  const Text letter = word[index].ToLower().StripAccents();
  // Empty at the word's end. Accents are stripped so that "cé" is as soft as "ce".
  const Text next = index + 1 < word.Length() ? word[index + 1].ToLower().StripAccents() : Text();
  const bool soft = IsOneOf(next, "ei");
  if (!Language::Is(LANGUAGE::ES)) return letter;
  if (letter == "c") return soft ? "c_1" : "c_2";
  if (letter == "g") return soft ? "g_2" : "g_1";
  // A y that ends a word is the vowel i: rey, muy, y.
  if (letter == "y") return next.IsEmpty() || next.IsWhiteSpace() ? "y_2" : "y_1";
  if (letter == "r") {
    // Both letters of the rr in perro get "r"; the single one in pero gets "r_2", and the one in
    // honra, after n, gets "r".
    const bool doubled = next == "r" || (index > 0 && word[index - 1].ToLower() == "r");
    return doubled || TrillsItsR(word.Substring(index), word.Substring(0, index)) ? "r" : "r_2";
  }
  return letter;
}

Clip GetAudioClipAlphabetPhonetic(std::string_view letter, Need need) {
  constexpr char kFolder[] = "Sounds Companion/Alphabet Phonetics";
  // In Spanish every spelling of a sound finds its one recording: a c alone is the c of casa.
  const std::string name =
      Language::Is(LANGUAGE::ES) ? ClipNames::LetterSound(letter).Utf8() : std::string(letter);
  // In Spanish "c" is first looked up as "c_2". The second try uses the caller's spelling and
  // carries `need`, so a required clip that is absent is asked for under that name.
  if (Clip clip = Voice(kFolder, name, Need::Optional)) return clip;
  return Voice(kFolder, letter, need);
}

bool IsAConsonant(const Text& letter) {
  // A vowel or a number gives false. A pair such as "ll" gives true outside Portuguese, since
  // `IsOneOf` matches single letters only.
  return !Language::Is(LANGUAGE::PT) && !IsOneOf(letter.ToLower(), "aeiou") && !ParseInt(letter);
}

Text ReviewConsonantString(const Text& letter) {
  // A letter alone says the sound that its first words teach, the same every time: a c is the c
  // of casa, never the c of cena one time in two.
  return letter.ToLower();
}

Clip GetLetterClip(const Text& letter) {
  // The two sets of recordings differ in case: outside Portuguese, "M" asks for the sound "m", and
  // "a" for the name "A".
  return IsAConsonant(letter) ? GetAudioClipAlphabetPhonetic(ReviewConsonantString(letter))
                              : GetAudioClipTeacherLetter(letter.ToUpper());
}

Clip GetAudioClipTeacherSyllable(const VFS& vfs, const Text& syllable, bool first,
                                 std::string_view wordId, Need need) {
  // Inside a word the r before it is unknown, and taken to be a vowel.
  return GetAudioClipTeacherSyllableAfter(vfs, syllable, first ? "" : "a", wordId, need);
}

Clip GetAudioClipTeacherSyllableAfter(const VFS& vfs, const Text& syllable, const Text& before,
                                      std::string_view wordId, Need need) {
  const Text spoken = AsPronounced(syllable, before, wordId);
  // The form that the syllable has after a vowel, tried when no name of `spoken` is found: after
  // "rra" comes "ra". Where nothing is trilled the two are equal, and the second round repeats the
  // first.
  const Text written = AsPronounced(syllable, "a", wordId);
  for (const Text& sound : {spoken, written}) {
    // The diaeresis changes the sound, so it is only given up last.
    const Text unstressed = sound.Replace("ü", "?").StripAccents().Replace("?", "ü");
    // For "güé" the names are "guue", "güé", "güe", "g_e" and "gue", in that order: the
    // recording's one name comes before the looser spellings.
    for (const Text& name : {ClipNames::Syllable(sound), sound, unstressed, AsFileName(unstressed),
                             sound.StripAccents()}) {
      if (Clip clip = vfs.Get<AudioClip>(name)) return clip;
    }
  }
  if (need == Need::Required) vfs.ReportMissing(spoken);
  return nullptr;
}

void BeginLinesOf(const Text& shown) {
  constexpr int kLongestSyllable = 5;
  if (!VoicesForTheBoard::Open()) return;
  const Text text = Text(StripTags(shown.Utf8())).Trim();
  if (text.IsEmpty() || text.Length() > kLongestSyllable) return;
  if (ParseInt(text.Utf8())) {
    GetAudioClipTeacherNumber(text.Utf8(), Need::Optional);
    return;
  }
  if (!std::ranges::all_of(text.Characters(), [](const Text& each) { return each.IsLetter(); }))
    return;
  // A single letter such as "m" asks for the name "M", the sound "m" and, below, the syllable.
  if (text.Length() == 1) {
    GetAudioClipTeacherLetter(text.ToUpper().Utf8(), Need::Optional);
    GetAudioClipAlphabetPhonetic(text.ToLower().Utf8(), Need::Optional);
  }
  BeginSyllableLines(text);
}

void BeginSyllableLines(const Text& syllable, const Text& before, std::string_view wordId) {
  if (!VoicesForTheBoard::Open()) return;
  const VFS teacher({fmt::format("AssetBundle/Sounds Teacher/Syllables/{}/", Language::Code())});
  GetAudioClipTeacherSyllableAfter(teacher, syllable, before, wordId, Need::Optional);
  // Both positions are asked for, as either may be needed: in Spanish "ra" is looked up as "rra"
  // and as "ra".
  for (const bool first : {true, false})
    GetAudioClipTeacherSyllable(teacher, syllable, first, wordId, Need::Optional);
}

Clip GetSoundEffectExperience(std::string_view word, std::string_view preferred, const VFS* vfs) {
  for (const std::string_view name : {preferred, word}) {
    if (!vfs || name.empty()) continue;
    if (Clip clip = vfs->Get<AudioClip>(fmt::format("_Sounds/{}", name))) return clip;
  }
  // The cubes are searched only for a preferred sound: "dog" with "bark" looks for "dog/bark"
  // there, while "dog" alone ends here.
  if (preferred.empty()) return nullptr;
  return WordAssets::FindInCubes<AudioClip>("Sounds", fmt::format("{}/{}", word, preferred));
}

}  // namespace brinko::Clips
