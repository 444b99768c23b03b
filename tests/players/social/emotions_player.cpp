#include "games/social/emotions/emotions.h"
#include "platform/scene/find.h"
#include "tools/drive/play/player.h"

namespace brinko::INTRA_LIN_1_Emotions {
namespace {

/// Taps a right choice of the situation told, or a wrong one for a mistake.
const drive::Player kPlayer({std::string(kSlug)}, [](drive::Play& play) {
  const Ref<Situations> told = FindComponent<Situations>();
  if (!told || !told->asking) return;
  const std::vector<Choice>& choices = SituationsOf(told->scene).at(told->current).choices;
  int right = -1;
  int wrong = -1;
  for (int i = 0; i < static_cast<int>(choices.size()); ++i)
    (choices[i].right ? right : wrong) = i;
  const int chosen = wrong >= 0 && play.WantsMistake() ? wrong : right;
  play.driver.Tap(told->choices->Child(chosen));
});

}  // namespace
}  // namespace brinko::INTRA_LIN_1_Emotions
