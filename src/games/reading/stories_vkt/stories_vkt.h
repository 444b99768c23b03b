#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "core/modes.h"

namespace brinko {
enum class CatalogueList;
}  // namespace brinko

namespace brinko::stories_vkt {

/// An answer: its picture, and the key of its text and of its clip, which is the question's and
/// the picture's name.
struct StoryOption {
  std::string_view name;
  std::string_view picture;
  bool correct = false;
};

struct StoryQuestion {
  std::string_view id;
  std::vector<StoryOption> options;
};

/// A page of a workbook's story, and the questions asked of it.
struct Variant {
  std::string_view slug;
  std::string_view card;
  /// The folder of the page's pictures.
  std::string_view path;
  CatalogueList hubs;
  TQMODE book;
  std::vector<StoryQuestion> questions;
};

std::span<const Variant> Variants();
/// An option's text and clip, "<question>_<name>".
std::string OptionKey(const StoryQuestion& question, const StoryOption& option);
/// "textures/<path>/<picture>".
std::string OptionPicture(const Variant& variant, const StoryOption& option);

/// The questions of a workbook page's story: each is said, then its answers are shown and said
/// one by one, lettered A to D; the child presses one, and the page is done once each question has
/// been answered right.
class Challenge_LIN_VIS_Stories_VKT_1 final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> options;
  const Variant* variant = nullptr;
  const StoryQuestion* current = nullptr;

  void OnPress(Ref<Object> option);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void SetBack(Ref<Object> option);

  std::vector<const StoryQuestion*> questions;
  int asked = 0;
};

}  // namespace brinko::stories_vkt
