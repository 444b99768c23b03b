#pragma once

#include "challenges/templates/runner/challenge_dynamic.h"

namespace brinko {

class Image;

/// The companion says the instruction, and that is all.
class CutScene final : public ChallengeDynamic {
 public:
  void Build();
  int GetTotalOptions() override { return 0; }
  void Init() override;

 private:
  Ref<Speak> speak;
};

/// Shows a picture while its steps are told. A step without a text leaves the banner as it is.
class InfoImageScreenDynamic final : public ChallengeDynamic {
 public:
  std::string imageId;
  std::vector<ElementData> steps;

  void Build();
  int GetTotalOptions() override { return 0; }
  void Init() override { Run(Play()); }

 private:
  Task Play();

  Ref<Image> image;
};

}  // namespace brinko
