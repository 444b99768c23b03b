#pragma once

#include "platform/base/text.h"

namespace brinko {

/// The one name under which each Spanish syllable and letter sound is recorded. Games ask for a
/// clip in many spellings; each of these turns a spelling into that name, so that every spelling
/// finds the same recording.
namespace ClipNames {

/// A syllable's recording: in lower case, without its stress accent, with "nn" for ñ and "uu" for
/// ü, so "Ñá" is "nna" and "güi" is "guui". `trilled` says that a single r begins it where Spanish
/// trills it (at the start of a word, after n, l or s), and that recording is the r doubled:
/// "rro". An "rr" is already trilled. Spaces around it are dropped.
Text Syllable(const Text& syllable, bool trilled = false);

/// A letter sound's recording, from the letter alone ("c", "Ñ") or with its variant ("c_2", "r_3").
/// Of c, g, r and y, which have two sounds in Spanish, "_1" and "_2" are the two ("c_1" /s/ and
/// "c_2" /k/; "g_1" /g/ and "g_2" /x/; "r_1" trilled and "r_2" soft; "y_1" as in yoyo and "y_2"
/// /i/), "_3" is the second, and the letter alone is the sound that its first words teach: c as in
/// casa ("c_2"), g as in gato, r as at a word's start, y as in yoyo. Every other letter has one
/// sound, named by the letter ("m", "nn", "ll"), whatever variant is asked.
Text LetterSound(const Text& letterOrVariant);

}  // namespace ClipNames
}  // namespace brinko
