/*
 * Turns a pill into a draggable card whose piece reports presses, drops and misses to it, and
 * passes the outcome on as events. AddCharCard builds and binds the card with touch off. Set fills
 * it and turns touch off again, so SetInteractable(true) has to come after Set.
 */
#include "challenges/kit/word_pieces/char_card.h"

#include "challenges/kit/piece.h"
#include "theme/theme.h"

namespace brinko::kit {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

bool PulseCard(Object& card, Tween& pulse) {
  if (pulse.IsRunning()) return false;
  pulse = Tween::Scale(card, Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds).PingPong(1);
  return true;
}

void SimpleCharCard::Set(std::string dropTarget, const Text& c, Color color, bool correct,
                         int index) {
  SetInteractable(false);
  charid = c;
  uiText->text = c;
  border->color = color;
  correctOption = correct;
  dropTargetName = std::move(dropTarget);
  positionIndex = index;
  object->name = index >= 0 ? std::to_string(index) : c.Utf8();
}

void SimpleCharCard::SetInteractable(bool on) {
  piece->SetEnabled(on);
}

bool SimpleCharCard::Interactable() const {
  return piece->IsEnabled();
}

void SimpleCharCard::OnPress(const std::string&) {
  // While a pulse still runs PulseCard gives false, so quick repeated presses emit onTouch once.
  if (!onTouch.HasBindings() || !PulseCard(*object, pulse)) return;
  onTouch.Emit(charid);
}

void SimpleCharCard::OnDrop(Piece&, Object& zone) {
  // A card with correctOption false is wrong on every zone, even the one named dropTargetName.
  if (!correctOption || zone.name != dropTargetName) {
    onReleaseWrong.Emit(charid);
    return;
  }
  pulse.Cancel();
  object->SetLocalScale(Vec3(1));
  piece->Retire();
  // Emitted before Destroy, since the listeners get charid by reference from this card.
  onReleaseCorrect.Emit(charid);
  object->Destroy();
}

void SimpleCharCard::OnMiss() {
  onReleaseWrong.Emit(charid);
}

SimpleCharCard& AddCharCard(Object& parent, std::string name, const theme::Place& place) {
  theme::Pill face = theme::AddPill(parent, std::move(name), {}, place,
                                    {.color = kWhite, .size = 24, .radius = 8});
  face.label.color = theme::kInk;
  Piece& piece = MakePiece(face.object);
  SimpleCharCard& card = face.object.Add<SimpleCharCard>();
  card.uiText = face.label;
  card.border = theme::AddBorder(face.object, theme::kInk, 8, 2.5f);
  card.piece = piece;
  piece.onPress.Bind(card, &SimpleCharCard::OnPress);
  piece.onDrop.Bind(card, &SimpleCharCard::OnDrop);
  piece.onMiss.Bind(card, &SimpleCharCard::OnMiss);
  card.SetInteractable(false);
  return card;
}

}  // namespace brinko::kit
