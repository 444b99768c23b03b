#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/asset.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"

namespace brinko::dobble {

/// The child finds, among nine stickers, the one under the magnifying glass.
class Challenge_LIN_VIS_Dobble_1 final : public kit::TurnGame {
 public:
  Ref<Object> circle;
  Ref<Image> target;
  Ref<Image> magnifier;
  /// Each tile is named by its sticker's word.
  Ref<kit::Dealer> tiles;
  std::string current;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void DealTile();
  void OnClick(const std::string& word);
  Asset<Sprite> Sticker(std::string_view word) const;

  std::vector<std::string> stickers;
  int stickerIndex = 0;
};

std::span<const std::string_view> Stickers();

}  // namespace brinko::dobble
