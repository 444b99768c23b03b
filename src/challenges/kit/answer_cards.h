#pragma once

#include <functional>

#include "platform/base/asset.h"
#include "theme/place.h"

namespace brinko {
class AudioSource;
class ChallengeCard;
class Sprite;
class VFS;
}  // namespace brinko

namespace brinko::kit {

class Dealer;

/// The picture cards of a turn, as large as their rectangle allows. They stand in two columns; more
/// than four take three, unless that makes them much smaller.
class AnswerCards final : public Component {
 public:
  /// Its `CardOwner` hears of the touches.
  Ref<Object> owner;
  Ref<Dealer> dealer;
  /// Whether a card is chosen only by a second touch.
  bool confirmation = false;

  /// A card for each word, named by its id, in a shuffled order.
  void Deal(std::vector<std::string> ids, const VFS& pictures,
            const std::function<bool(const std::string& id)>& isRight);
  /// The same, with the picture of each id given by `pictureOf`.
  void Deal(std::vector<std::string> ids,
            const std::function<Asset<Sprite>(const std::string& id)>& pictureOf,
            const std::function<bool(const std::string& id)>& isRight);
  /// Pulses each card in turn while its name is said.
  Task NameEach(VFS names, Ref<AudioSource> source);

  std::vector<Ref<ChallengeCard>> Cards() const;
};

AnswerCards& AddAnswerCards(Object& parent, const theme::Place& place, Object& owner);

}  // namespace brinko::kit
