#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "games/grammar/identify_article/article_tables.h"
#include "platform/base/asset.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::identify_article {

/// The child drags the article that fits onto a word or phrase.
class Challenge_LIN_VIS_Identify_Article_1 final : public kit::TurnGame {
 public:
  Ref<Object> card;
  Ref<Label> phraseText;
  /// Each tile is named after its article.
  Ref<kit::Dealer> tiles;
  Ref<UIParticleSystemFX> fx;
  WordArticle current;

  void OnDrop(kit::Piece& tile, Object& zone);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void DealTiles();
  void GiveInstruction();
  Asset<Sprite> CurrentPicture() const;

  const Variant* variant = nullptr;
  kit::Deck<WordArticle> words;
  int colorIndex = 0;
};

}  // namespace brinko::identify_article
