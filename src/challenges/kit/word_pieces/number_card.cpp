/*
 * Makes a draggable number card that answers to whichever NumberCardGame the scene holds, looked
 * up afresh at each press, drop or miss and not stored. A press asks the game to say the number; a
 * drop is judged by the zone's name, and a miss counts as wrong. Without a game a right drop still
 * removes the card.
 */
#include "challenges/kit/word_pieces/number_card.h"

#include "challenges/kit/piece.h"
#include "challenges/kit/word_pieces/char_card.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "theme/theme.h"

namespace brinko::kit {

NumberCardGame* RunningNumberCardGame() {
  // The first match in the order of AllObjects is taken, so with two such games in a scene only
  // one would hear the cards.
  for (const Object* each : AllObjects()) {
    if (NumberCardGame* game = each->As<NumberCardGame>()) return game;
  }
  return nullptr;
}

void Sound_Consonantal_Card_Number::Set(int numb, std::string t, float borderWidth) {
  number = numb;
  numberText->text = std::to_string(numb);
  type = std::move(t);
  SetInteractable(true);
  m_pimageBorders->borderWidth = theme::Units(borderWidth);
}

void Sound_Consonantal_Card_Number::SetInteractable(bool on) {
  piece->SetEnabled(on);
}

bool Sound_Consonantal_Card_Number::Interactable() const {
  return piece->IsEnabled();
}

// The game says no while it is still saying something: then the card neither speaks nor swells,
// but can be dragged all the same.
void Sound_Consonantal_Card_Number::OnPress(const std::string&) {
  NumberCardGame* game = RunningNumberCardGame();
  // The game is asked first; if it agrees while the last pulse still runs, the number is said with
  // no new swell.
  if (game && game->PlayNumberSound(number)) PulseCard(*object, pulse);
}

void Sound_Consonantal_Card_Number::OnDrop(Piece&, Object& zone) {
  NumberCardGame* game = RunningNumberCardGame();
  // An empty type is refused before the names are compared, so it can't match a zone with an empty
  // name.
  if (type.empty() || zone.name != type) {
    if (game) game->OptionWrong();
    return;
  }
  pulse.Cancel();
  object->SetLocalScale(Vec3(1));
  piece->Retire();
  // The type goes out as a view into this card, so the report comes before Destroy.
  if (game) game->OptionRight(number, type);
  object->Destroy();
}

void Sound_Consonantal_Card_Number::OnMiss() {
  if (NumberCardGame* game = RunningNumberCardGame()) game->OptionWrong();
}

Sound_Consonantal_Card_Number& AddNumberCard(Object& parent, std::string name,
                                             const theme::Place& place) {
  theme::Pill face = theme::AddPill(parent, std::move(name), {}, place,
                                    {.color = theme::kYellow, .size = 24, .radius = 10});
  Piece& piece = MakePiece(face.object);
  Sound_Consonantal_Card_Number& card = face.object.Add<Sound_Consonantal_Card_Number>();
  card.numberText = face.label;
  Image& borders = theme::AddBorder(face.object, theme::kInk, 10, 2);
  borders.object->name = "Borders";
  card.m_pimageBorders = borders;
  card.piece = piece;
  piece.onPress.Bind(card, &Sound_Consonantal_Card_Number::OnPress);
  piece.onDrop.Bind(card, &Sound_Consonantal_Card_Number::OnDrop);
  piece.onMiss.Bind(card, &Sound_Consonantal_Card_Number::OnMiss);
  return card;
}

}  // namespace brinko::kit
