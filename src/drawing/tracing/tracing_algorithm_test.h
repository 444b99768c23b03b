#pragma once

#include "drawing/tracing/dynamic_free_tracing.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace brinko {

/// A developer's harness for the tracing judge: it traces a pattern over a template and shows the
/// largest distance from a straight fit and the count of swings as the finger moves. Its scene is
/// "TracingAlgorithmTest", over the eight.
class Tracing_Algorithm_Test final : public Component {
 public:
  Ref<DynamicFreeTracing> dynamic;
  Asset<TextAsset> pattern;
  Asset<Texture> template_;
  /// The pattern is a stroke text, not a letter path.
  bool oldPattern = false;
  Ref<Label> linearErrorLine;
  Ref<Label> dirChangesLine;

  void Start() override;
  void Update() override;
};

/// A faint, wide drawing of the pattern on a square picture, for a template where none is drawn.
Asset<Texture> DrawTemplate(const Pattern& pattern, int side, Pixel color);

void BuildTracingAlgorithmTestScene(Scene& scene);

}  // namespace brinko
