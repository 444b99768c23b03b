/*
 * Spells a text as letter objects, one for each turn of a coroutine. Spell restarts that
 * coroutine, but the next index, the cursor and the last width stay in the component, so a
 * spelling that broke off goes on where it stopped.
 */
#include "experiences/word_speller.h"

#include "challenges/kit/words/letters_3d.h"
#include "challenges/widgets/props/pop_up_words.h"
#include "content/experience.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {

using Letters3D::SPACE_LETTER;
using Letters3D::WidthOf;

void WordSpeller::Spell(float delay) {
  spelling.Stop();
  spelling = Run(AddLetters(delay));
}

float WordSpeller::Width() const {
  return lines ? std::max(WidthOf(lines->first), WidthOf(lines->second)) : WidthOf(text);
}

Task WordSpeller::AddLetters(float delay) {
  for (; next < text.Length(); ++next) {
    // The given delay comes before the first letter only; later ones wait INTERVAL_LETTER.
    co_await Seconds(std::exchange(delay, INTERVAL_LETTER));
    if (mayGoOn && !mayGoOn()) co_return;
    if (next == 0) begun.Emit();
    if (lines && next == 0) BeginLine(lines->first, 1.3f);
    // One character separates the lines: after a first line of 3, the second begins at index 4.
    if (lines && next == lines->first.Length() + 1) BeginLine(lines->second, -0.2f);
    AddLetterInWord(next);
  }
  finished.Emit();
}

void WordSpeller::BeginLine(const Text& line, float height) {
  cursor = {(Width() - WidthOf(line)) / 2, height};
}

void WordSpeller::AddLetterInWord(int index) {
  const Text character = text[index];
  const Ref<Object> letter = character == " " ? Ref<Object>() : Letters3D::Make(character);
  if (letter) {
    Renderer& renderer = *letter->Get<Renderer>();
    lastWidth = renderer.WorldBounds().Size().x;
    renderer.SetEnabled(false);
    if (colors.contains(index)) renderer.SetMaterial(Material::Lit(colors[index]));

    const auto tilt = static_cast<float>(object->ChildCount() % 3 - 1) * 6;
    letter->SetParent(object, Keep::Local);
    letter->SetLocalPosition({cursor.x + lastWidth / 2, cursor.y, 0});
    letter->SetLocalEuler({0, -180, tilt});
    Experience::SetAnimator(*letter, Letters3D::kPopUpLetter);
    letter->Add<LetterInSubstantive>();
  }
  // Without a letter object, as for a blank, lastWidth is still that of the letter before.
  cursor.x += lastWidth + SPACE_LETTER;
}

}  // namespace brinko
