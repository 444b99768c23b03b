#pragma once

#include "ar/content_builders.h"
#include "experiences/brinko_generation.h"

namespace brinko {

class VisualLoaderHandler;

/// On a target's object: shows a sign while an experience's bundles download, and then has the
/// `ExperienceTable` place it.
class VisualLoaderExperience final : public Experience {
 public:
  /// Adds a loader, with its sign as the scene's first character.
  static VisualLoaderExperience& AddTo(BrinkoGeneration& gen);

  Ref<BrinkoGeneration> gen;
  ExperienceRequest request;
  Ref<VisualLoaderHandler> vlh;

  void PrepareExperience(ExperienceRequest wanted);
  /// Places a blackboard or the kite game, which loads its own bundles behind this sign.
  void PrepareOther(const std::string& slug);

 private:
  void TryDownload(bool wait);
  Task RunDownload(bool wait);
};

}  // namespace brinko
