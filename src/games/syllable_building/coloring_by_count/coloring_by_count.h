#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "content/vfs.h"
#include "games/syllable_building/definitions.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace brinko {
namespace kit {
class Dealer;
}
class Canvas;
class LinearProgressBar;
class UIGridGeneric;
namespace Challenge_VIS_NAT_1 {
class FillView;
}
}  // namespace brinko

namespace brinko::coloring_by_count {

/// What the definition of an activity gives: each object's syllables and the names of their
/// sounds, in the file's order.
struct SyllablesDefinition {
  std::vector<std::string> ids;
  std::map<std::string, std::vector<std::string>> text;
  std::map<std::string, std::vector<std::string>> audios;
};

/// The colour an object is painted in, and the name of its group of colours.
struct ObjectDef {
  std::string_view id;
  Color color;
  std::string_view colorId;
};

struct Variant {
  std::string_view slug;
  std::string_view card;
  std::string_view hub;
};

std::span<const Variant> Variants();
std::span<const ObjectDef> ObjectsColors();
using syllable_building::DefinitionName;
std::optional<SyllablesDefinition> LoadDefinition(std::string_view name);
/// The objects whose names have as many syllables as the one picked, that one first.
std::vector<std::string> GroupOf(const SyllablesDefinition& definition, const std::string& id);
/// The number on each of `count` buttons: `syllables` on the right one, other numbers from 1 to
/// `count` on the others, all different.
std::vector<int> ButtonNumbers(int count, int right, int syllables);

/// A grid of pictures: the child picks one, and paints it and every other picture whose name has as
/// many syllables, each in the colour of the button that bears its number of syllables. Back at the
/// grid after each group, the child may pick another or leave.
class Challenge_LIN_VIS_Coloring_Syllables_2 final : public kit::PickThenPlay, public ReadyAhead {
 public:
  static constexpr int colorCount = 5;

  Ref<Canvas> canvas;
  Ref<UIGridGeneric> gridGeneric;
  Ref<CanvasGroup> playView;
  Ref<Image> image;
  Ref<Image> over_image;
  Ref<Object> fillOverlay;
  Ref<Challenge_VIS_NAT_1::FillView> fillView;
  Ref<WordSyllabeView> syllabeView;
  Ref<Object> colorItemContainer;
  Ref<kit::Dealer> colorItems;
  Ref<LinearProgressBar> progressBar;
  Ref<AudioSource> audioSource;

  const Variant* variant = nullptr;
  SyllablesDefinition syllableDef;
  std::vector<std::string> levelObjects;
  int objectIndex = 0;
  std::string currentOptionId;
  const ObjectDef* currentDef = nullptr;
  /// Each button's object and whether it is the right colour, in order.
  std::vector<std::pair<Ref<Object>, bool>> colorButtons;
  /// The number that each button bears, in the same order.
  std::vector<int> colorNumbers;
  int mistakes = 0;
  bool evaluatingColor = false;
  bool painting = false;

  void MakeReady() override;
  void Start() override;
  void SelectObject(const std::string& id);
  void OnColorButton(int index);
  void OnWordClick();

 private:
  void PlayPicked(const std::string& option) override;
  void BackToPick() override;
  void NextObject(bool first);
  void ShowGrid();
  void StopGroup();
  Task PlayWithInstruction();
  Task EvaluationCR(bool correct);
  Task NextObjectCR();
  float Say(const Asset<AudioClip>& clip);
  void OnDrawingCompleted();

  VFS vfs;
  VFS soundsVfs;
  Asset<Texture> pattern;
  /// What the grid's pictures say once picked, made ready with the grid.
  struct {
    std::vector<Asset<AudioClip>> voices;
  } heldAhead;
  /// The judging, the next picture, the instruction and the word: all stopped when the group is
  /// left.
  TaskHandle groupTask;
  TaskHandle wordTask;
};

}  // namespace brinko::coloring_by_count
