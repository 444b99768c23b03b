#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/base/asset.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::articles {

struct ArticleDefInf {
  int level = 0;
  std::string id;
  std::string correct;
  std::string distractor;
  /// These two stand in for the id, where they are given.
  std::string audioReplace;
  std::string spriteReplace;

  Text GetPhrase() const;
  Text GetPhraseIncomplete() const;
  std::string GetAudioString() const;
  Asset<Sprite> GetSprite(const VFS& vfs) const;
};

std::span<const ArticleDefInf> DefiniteItems();

/// The child drags a definite or an indefinite article onto a picture or its phrase.
class Challenge_LIN_VIS_Article_Definite_Indefinite final : public kit::TurnGame {
 public:
  Ref<Object> card;
  Ref<Label> uiPhraseText;
  Ref<kit::Dealer> options;
  ArticleDefInf current;

  void OnOptionUp(kit::Piece& option, Object& target);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  kit::Deck<ArticleDefInf> words;
};

}  // namespace brinko::articles
