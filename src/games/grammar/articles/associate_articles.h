#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "theme/view_3d.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::articles {

struct ArticleWord {
  int level = 0;
  std::string id;
  std::string correct;
};

/// The child drags "el" or "la" into the box beside the name of a 3D object.
class Challenge_LIN_VIS_Associate_Articles_1 final : public kit::TurnGame {
 public:
  Ref<theme::View3D> container3D;
  Ref<Label> uiArticleTopText;
  Ref<Label> uiWordTopText;
  Ref<kit::Dealer> options;
  ArticleWord current;

  void PlayOptionSound(const std::string& article);
  void Evaluate(kit::Piece& option, Object& box);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  kit::Deck<ArticleWord> words;
  Ref<Object> experience;
};

std::span<const ArticleWord> ArticleWords();

}  // namespace brinko::articles
