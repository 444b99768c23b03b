#pragma once

#include <string>
#include <vector>

#include "platform/audio/speech.h"

namespace brinko::pack {

/// A packed line and where it is: "AssetBundle/Sounds Teacher/Syllables/ES/rey.speech".
struct PackedLine {
  std::string path;
  SpokenLine line;
};

/// What a child would learn wrong from these lines, one text for each fault, with the line's path:
/// - a word in capitals of two letters or more that the synthesiser spells out ("QUE" as
///   "cu u e") where it would say the word in small letters as one;
/// - in Spanish, an r that begins a word, or follows n, l or s, spoken as a tap and not trilled;
/// - a Spanish syllable clip that begins with a single r, which is the form inside a word, with no
///   trilled form beside it under the name with rr ("rey" and "rrey");
/// - a Spanish letter's sound that is not the sound alone: a letter's name ("eme" for m), or a
///   vowel that is another.
std::vector<std::string> CheckSpeech(const std::vector<PackedLine>& lines);

/// The words of the written part of a line, outside phonemes in double brackets and rich-text
/// tags, with an apostrophe between letters kept ("that's"); a hyphen parts them ("e-mail").
std::vector<std::string> WrittenWords(std::string_view text);

/// How many syllables Spanish phonemes say: one for each vowel, where a glide (the i of piano,
/// the u of rueda, the i of aire) joins the vowel beside it.
int SyllablesSaid(std::string_view phonemes);

/// What is wrong with the way a Spanish word's name is spoken, against the syllables its card
/// shows ("rue-da"): a diphthong that the voice parts (ru-e-da), or a hiatus that it joins. Empty
/// when the syllables heard are those shown.
std::string SyllablesHeardWrong(const SpokenLine& name, std::string_view syllables);

}  // namespace brinko::pack
