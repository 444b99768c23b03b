/*
 * Makes the speech and sound files for four kinds of description, each maker registered by
 * AddSoundMakers under the key that it reads. Spoken makers build a line through LineOf, measure
 * it and encode it as ".speech"; letters and syllables share Spelt for this. MakeSound instead
 * renders a recipe and encodes it as Ogg. MakeAlphabet and MakeSyllables store a clip under each
 * of its ClipNames, so that a game finds it with or without accents.
 */
#include "tools/pack/sounds/sound_makers.h"

#include "platform/assets/asset_path.h"
#include "platform/base/strings.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/sounds/ogg_encoder.h"
#include "tools/pack/sounds/recipe.h"
#include "tools/pack/sounds/syllables.h"
#include "tools/pack/sounds/voices.h"

namespace brinko::pack {
namespace {

constexpr int kSoundVersion = 2;
constexpr int kLineVersion = 2;
constexpr int kAlphabetVersion = 3;
constexpr int kSyllablesVersion = 3;
/// Letters and syllables are said more slowly than sentences.
constexpr int kSpellingWordsPerMinute = 105;

SpokenLine LineOf(const Job& job, std::string_view text, std::string_view defaultVoice) {
  const std::string language = job.source["language"].Text(job.language);
  if (language.empty()) job.source.Fail("a spoken line needs $LANG in its path, or a \"language\"");
  return Say(job.source["voice"].Text(defaultVoice), language, text);
}

/// Measured, so that the game knows its length without making it in the frame. Only a cached
/// maker's measures stay put, as the synthesiser's ending moves a little with the line before.
std::string Spelt(const Job& job, std::string_view text) {
  SpokenLine line = LineOf(job, text, "teacher");
  // Replaces the rate that came with the character, 125 for the teacher, so that the pace is the
  // same in any voice.
  line.wordsPerMinute = kSpellingWordsPerMinute;
  return Measured(std::move(line)).Encode();
}

// Gives each of many clips its own name, "/que.speech" for que, where the makers of a single file
// return just an extension.
Output SpeechFile(std::string_view name, std::string bytes) {
  return {fmt::format("/{}.speech", name), std::move(bytes)};
}

Outputs MakeLine(Job& job) {
  job.source.AllowKeys({"say", "voice", "language", "pace"});
  SpokenLine line = LineOf(job, job.source["say"].Text(), "companion");
  const float pace = job.source["pace"].Number(1);
  if (!(pace >= 0.7f && pace <= 2)) job.source["pace"].Fail("expected 0.7 to 2");
  // The fraction is dropped: the companion's 138 at pace 0.7 is 96.6 and becomes 96.
  line.wordsPerMinute = static_cast<int>(static_cast<float>(line.wordsPerMinute) * pace);
  return {{".speech", Measured(std::move(line)).Encode()}};
}

Outputs MakeSound(Job& job) {
  return {{".ogg", EncodeOgg(RenderRecipe(job, job.source.Without("word")))}};
}

Outputs MakeAlphabet(Job& job) {
  job.source.AllowKeys({"alphabet", "voice", "language"});
  const std::string& what = job.source["alphabet"].Text();
  if (what != "names" && what != "sounds") job.source.Fail("expected names or sounds");

  Outputs outputs;
  const Source alphabet = job.ReadYaml("assets/sounds/alphabet.yaml");
  for (const auto& [letter, languages] : alphabet.Fields()) {
    const Source entry = languages[job.source["language"].Text(job.language)];
    const auto& row = entry.Items();
    // The first item is the letter's name and the rest are its sounds, so both modes need at least
    // two items.
    if (row.size() < 2)
      job.source.Fail("there is no name and sound of " + letter + " in this language");
    for (const std::string& name : ClipNames(letter)) {
      if (what == "names") {
        outputs.push_back(SpeechFile(name, Spelt(job, row[0].Text())));
        continue;
      }
      // A letter alone says the sound of the words it is first taught by: the c of casa.
      const std::string first = Spelt(job, "[[" + row[1].Text() + "]]");
      // With a single sound this is the same item as first; with two, first is row[1] and last is
      // row[2].
      const std::string last = Spelt(job, "[[" + row.back().Text() + "]]");
      const bool aloneLast = languages["alone"].Integer(1) == 2;
      outputs.push_back(SpeechFile(name, aloneLast ? last : first));
      outputs.push_back(SpeechFile(name + "_1", first));
      outputs.push_back(SpeechFile(name + "_2", last));
      outputs.push_back(SpeechFile(name + "_3", last));
    }
  }
  return outputs;
}

Outputs MakeSyllables(Job& job) {
  job.source.AllowKeys({"syllables", "voice", "language"});
  const std::string language = job.source["language"].Text(job.language);
  const bool spanish = language == "es";

  // Keyed by name, so that the first clip for a name stays and the outputs come out in name order.
  std::map<std::string, Output> clips;
  const auto add = [&](const std::string& syllable, const Source& origin) {
    try {
      const std::vector<std::string> names = ClipNames(syllable);
      // Checked before any speech is made, as Spelt has to measure a line. If only some names
      // exist, emplace fills in the rest: "sí" after "si" adds just "sí".
      if (std::ranges::all_of(names, [&](const std::string& name) { return clips.contains(name); }))
        return;
      const std::string line = Spelt(job, spanish ? SpanishSyllablePhonemes(syllable) : syllable);
      for (const std::string& name : names)
        clips.emplace(name, SpeechFile(name, line));
      // The games say "rrey" where the word begins with it, or where n, l or s comes before.
      if (spanish && syllable.starts_with('r') && !syllable.starts_with("rr")) {
        // A request for "re" therefore yields "re" with the soft r and "rre" with the trilled one.
        const std::string trilled = "r" + syllable;
        for (const std::string& name : ClipNames(trilled))
          clips.emplace(name, SpeechFile(name, Spelt(job, SpanishSyllablePhonemes(trilled))));
      }
    } catch (const std::invalid_argument& mistake) {
      // Say throws the same type for an unknown voice or language, so those mistakes are reported
      // here too.
      origin.Fail(mistake.what());
    }
  };
  const auto addEach = [&](const Source& text) {
    // Blanks and hyphens both separate: "ca-sa ro-ja" gives ca, sa, ro and ja.
    const std::string parts = ReplaceAll(FoldPath(text.Text("")), " ", "-");
    for (const std::string& part : SplitNonEmpty(parts, '-'))
      add(part, text);
  };

  const Source wanted = job.source["syllables"];
  if (wanted.IsText() && wanted.Text() == "all") {
    addEach(wanted.MakeText("a e i o u"));
    for (const std::string& syllable : CommonSpanishSyllables()) {
      if (spanish) add(syllable, wanted);
    }
    for (const auto& [id, word] : job.AllWords()) {
      const Source syllables = word["syllables"];
      // A plain value counts as Spanish alone; other languages need a map with their code as the
      // key.
      addEach(spanish && !syllables.IsMap() ? syllables : syllables[language]);
    }
  } else {
    for (const Source& text : wanted.OneOrMany())
      addEach(text);
  }

  Outputs outputs;
  for (auto& [name, clip] : clips)
    outputs.push_back(std::move(clip));
  return outputs;
}

}  // namespace

void AddSoundMakers(Makers& makers) {
  // Lines are spoken once, when packed, to store what they come to.
  makers["say"] = {MakeLine, kLineVersion};
  makers["sound"] = {MakeSound, kSoundVersion};
  makers["alphabet"] = {MakeAlphabet, kAlphabetVersion};
  makers["syllables"] = {MakeSyllables, kSyllablesVersion};
}

}  // namespace brinko::pack
