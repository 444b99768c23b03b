#pragma once

#include <span>

#include "platform/tracking/vision/target_database.h"

namespace brinko::vision {

/// The features of all targets, hashed by short runs of their descriptors' bits: two alike almost
/// always share a run, so a search looks at few of them, however many targets there are.
class FeatureIndex final {
 public:
  struct Match {
    const Feature* printed;
    const Feature* seen;
    /// In bits.
    int distance;
  };

  FeatureIndex() = default;
  /// The targets must outlive it.
  explicit FeatureIndex(std::span<const TargetModel* const> targets);

  /// For each target, the seen features that look more like one of its own than like most others.
  std::vector<std::vector<Match>> Find(std::span<const Feature> seen) const;

 private:
  struct Origin {
    const Feature* feature;
    int target;
  };

  /// The body of `Find`. It is built twice: for processors that count a word's bits in one step,
  /// and for the others.
  void Gather(std::span<const Feature> seen, std::vector<std::vector<Match>>& matches) const;
  void GatherCountingInOneStep(std::span<const Feature> seen,
                               std::vector<std::vector<Match>>& matches) const;

  int targetCount = 0;
  std::vector<Descriptor> descriptors;
  std::vector<Origin> origins;
  /// Bucket b holds members[starts[b]] up to members[starts[b + 1]].
  std::vector<uint32_t> starts;
  std::vector<uint32_t> members;
};

}  // namespace brinko::vision
