/*
 * Spells a word as a row of letter models under a new root: each is measured, recoloured if asked,
 * and set down after the one before, with `width` as the running edge.
 */
#include "challenges/templates/parts/toy_word.h"

#include "challenges/kit/words/letters_3d.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {
namespace {

constexpr float kLetterOffset = 0.06f;

}  // namespace

Object& SpellInToyLetters(const Text& word, std::optional<Color> color) {
  Object& row = Object::Create("Word");
  float width = 0;
  for (const Text& character : word.ToUpper().Characters()) {
    const Ref<Object> letter = Letters3D::Make(character);
    if (!letter) continue;
    const float breadth = MathUtils::ComputeBounds(*letter).Size().x;
    if (color) letter->Get<MeshRenderer>()->SetMaterial(Material::Lit(*color));
    letter->SetParent(row, Keep::Local);
    // Placed by its middle: breadths of 1 and 2 put the letters at 0.5 and 2.06.
    letter->SetLocalPosition({width + breadth / 2, 0, 0});
    width += breadth + kLetterOffset;
  }
  return row;
}

}  // namespace brinko
