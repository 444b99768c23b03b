/*
 * Builds a card with a picture and a writing field, and judges what is written when editing ends.
 * The marks themselves hold the verdict: `Judge` switches them, `IsRight` reads the tick, and
 * `AllWrittenRight` asks each dealt card.
 */
#include "challenges/kit/word_game/typed_word.h"

#include "challenges/kit/word_table/word_table.h"
#include "platform/render/sprite.h"
#include "theme/theme.h"

namespace brinko::kit {

void TypedWord::Set(std::string wordId, Asset<Sprite> sprite) {
  id = std::move(wordId);
  object->name = id;
  picture->sprite = std::move(sprite);
  tick->SetActive(false);
  cross->SetActive(false);
}

bool TypedWord::IsRight() const {
  return tick->IsActive();
}

void TypedWord::Judge(const Text& typed) {
  const bool right = Matches(typed, id);
  tick->SetActive(right);
  cross->SetActive(!right);
  // Sent after the marks are switched, so a listener that calls `AllWrittenRight` already finds
  // this verdict counted.
  onJudged.Emit(*this, right);
}

bool TypedWord::Matches(const Text& typed, std::string_view id) {
  // For a word named "árbol", " Árbol " matches and "arbol" does not.
  return typed.Trim().ToLower() == WordTable::SpanishText(id).ToLower();
}

TypedWord& AddTypedWord(Object& parent, std::string name, const theme::Place& place) {
  const theme::Card card = theme::AddCard(parent, std::move(name), place);
  TypedWord& word = card.object.Add<TypedWord>();
  word.picture = card.picture;
  theme::PlaceAt(*card.picture.object, {.y = 0.62f, .w = -16, .spanY = 0.62f});
  word.field = theme::AddField(card.object, "Field", "", {.y = 0.16f, .w = -10, .h = 26});
  word.field->onEndEdit.Bind(word, &TypedWord::Judge);
  const theme::Place mark{.x = 1, .y = 1, .w = 22, .h = 22, .dx = -15, .dy = -15};
  word.tick = theme::AddIcon(card.object, "check", mark, theme::kGreen).object;
  word.tick->name = "Tick";
  word.cross = theme::AddIcon(card.object, "close", mark, theme::kRed).object;
  word.cross->name = "Cross";
  word.tick->SetActive(false);
  word.cross->SetActive(false);
  return word;
}

// A card not judged since `Set` counts as not right, and a dealer with nothing dealt gives true.
bool AllWrittenRight(const Dealer& dealer) {
  for (const Ref<Object>& dealt : dealer.Dealt()) {
    if (!dealt->Get<TypedWord>()->IsRight()) return false;
  }
  return true;
}

}  // namespace brinko::kit
