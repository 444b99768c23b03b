#pragma once

#include <string>
#include <string_view>

#include "challenges/kit/dealer.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "theme/place.h"

namespace brinko {
class Image;
class Sprite;
class InputField;
}  // namespace brinko

namespace brinko::kit {

/// A word's picture over a field to write its name in, for the games in which the child first
/// chooses words and then writes the ones chosen. The field is judged as the child leaves it: a
/// tick while what is written is the word's Spanish name, whatever its case and the blanks around
/// it, and a cross otherwise. Its accents count.
class TypedWord final : public Component {
 public:
  Ref<Image> picture;
  Ref<InputField> field;
  Ref<Object> tick;
  Ref<Object> cross;

  /// With the word and whether it is written right now.
  Event<TypedWord&, bool> onJudged;

  /// Names the object by the word's id.
  void Set(std::string id, Asset<Sprite> sprite);
  const std::string& Id() const { return id; }
  bool IsRight() const;
  /// Bound to the field's end of editing.
  void Judge(const Text& typed);

  /// Whether `typed` is the name of the word `id`, as the field judges it.
  static bool Matches(const Text& typed, std::string_view id);

 private:
  std::string id;
};

/// A dealer's model: a card with the picture, the field below it, and its marks.
TypedWord& AddTypedWord(Object& parent, std::string name, const theme::Place& place = {});
/// Whether every word that `dealer` dealt is written right.
bool AllWrittenRight(const Dealer& dealer);

}  // namespace brinko::kit
