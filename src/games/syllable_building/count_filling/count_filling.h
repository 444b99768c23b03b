#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "games/syllable_building/counted_words.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/view_3d.h"

namespace brinko {
enum class CatalogueList;
}  // namespace brinko

namespace brinko::count_filling {

struct Variant {
  std::string_view slug;
  std::string_view card;
  /// Of each level; outside Chile `latam` where it is given.
  std::vector<std::vector<std::string_view>> words;
  std::vector<std::vector<std::string_view>> latam;
  /// The hub of the phonological workbook's page that leads to it, if a hub of its own does not.
  std::string_view hub;
  /// The workbook whose page opens it through a hub of its own, where one does.
  std::optional<CatalogueList> hubs;
  TQMODE book = TQMODE::None;
  const std::vector<std::vector<std::string_view>>& ForCountry(bool chile) const {
    return chile || latam.empty() ? words : latam;
  }
};

std::span<const Variant> Variants();
/// Each word of each level: the circles that it fills, of the five, are its syllables.
std::vector<kit::WordRound> Rounds(const Variant& variant, bool chile);

class Challenge_LIN_MAT_Count_Syllables_Filling_1;

/// One of the circles of a round, which the child paints by rubbing it: a stamp of paint for each
/// step of the finger, until it is full.
class Count_Syllable_Filling_Hole final : public Component,
                                          public PointerDownHandler,
                                          public PointerUpHandler {
 public:
  /// From 1.
  int circlePosition = 0;
  float holeRatio = 0;
  float brushSize = 0;
  int totalToFill = 27;
  int progressFill = 0;
  bool complete = false;
  bool drag = false;
  Color fillCollor = Color::Bytes(22, 204, 144);

  Ref<Image> background;
  Ref<Object> maskContainer;
  Ref<Object> hint;
  Ref<Challenge_LIN_MAT_Count_Syllables_Filling_1> game;

  /// `ratio` is the circle's side, in its own units.
  void Set(float ratio, int pos, bool tablet);
  /// Blinks the sign that this is the circle to paint.
  void ShowHint();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Update() override;

 private:
  void Stamp(Vec2 at);
  void Complete();

  Vec2 lastPos{1e9f};
};

/// A word's 3D object above its letter tiles, and five circles: the child paints one for each
/// syllable, from the left, and each one says its syllable.
class Challenge_LIN_MAT_Count_Syllables_Filling_1 final : public kit::WordGame {
 public:
  Ref<kit::TileRow> row;
  Ref<SyllableController> syllables;
  Ref<theme::View3D> objectView;
  Ref<kit::Dealer> holes;
  const Variant* variant = nullptr;
  bool visualHelpAtBeginning = true;
  /// From 1: the circle, and the syllable, that come next.
  int currentCircleToPaint = 1;

  const SylWord& CurrentWord() const { return words.Current(); }
  bool Blocked() const { return !IsAsking(); }

  /// A circle was filled.
  void OptionGood();
  /// Painting began on a circle out of turn.
  void OptionBad();
  void AnimateSyl(const Text& touched = {});
  void PlayePencilSound();
  void StopPencilSound();
  void OnClickExperience();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Ref<Count_Syllable_Filling_Hole> HoleAt(int position) const;

  syllable_building::CountedWords words;
  Ref<Object> obj3d;
};

}  // namespace brinko::count_filling
