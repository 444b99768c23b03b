#pragma once

#include <string>
#include <vector>

#include "challenges/templates/runner/challenge_dynamic.h"
#include "drawing/challenges/letter_tracing_definition.h"
#include "drawing/tracing/tracing_surface.h"

namespace brinko {

class Checkmarks;
class DynamicFreeTracing;
class FunnyDots;
class UIGridGeneric;

/// A step of a data-driven challenge: the child picks a shape in a grid and traces it
/// `timesToWin` times. Each finished trace is a right option, each wrong stroke a wrong one.
class TracingDynamic final : public ChallengeDynamic {
 public:
  struct Symbol {
    /// The shape's id, which names its path and picture.
    std::string id;
    /// The key of its spoken and written name.
    std::string name;
    OptionData optionData;
  };

  std::vector<Symbol> options;
  /// Only shapes can be traced here; other types bring the letter instructions.
  LetterTracingType tracingType = LetterTracingType::SHAPE;
  int timesToWin = 1;
  Ref<UIGridGeneric> gridGeneric;
  Ref<DynamicFreeTracing> dynamic;
  Ref<Checkmarks> checkmarks;
  Ref<FunnyDots> funnyDots;

  // While it runs.
  VFS soundsVfs;
  Asset<AudioClip> selectSymbolClip;
  Asset<AudioClip> drawSymbolClip;
  Asset<AudioClip> mustFollowClip;
  const Symbol* currentOption = nullptr;
  int winTimes = 0;
  /// Counts over the template's life.
  TracingErrorReminder errors;

  void Init() override;
  int GetTotalOptions() override { return timesToWin; }

  /// The grid's choice.
  void HandleAction(const std::string& id);
  /// The shape's picture: from the bundles, or else the built-in one.
  static Asset<Sprite> GetShapeSprite(const std::string& id);

 private:
  void RestartDrawing();
  Task Prompt();
  Task Success();
  void OnStrokeWrong();
  bool IsShape() const { return tracingType == LetterTracingType::SHAPE; }

  std::string selectKey;
  std::string drawKey;
  std::string mustFollowKey;
};

}  // namespace brinko
