#include "platform/tracking/vision/opencv/feature_index.h"

#include <bit>
#include <numeric>

namespace brinko::vision {
namespace {

constexpr int kKeyBits = 12;
constexpr int kKeysInWord = 64 / kKeyBits;
constexpr int kTables = 4 * kKeysInWord;
/// A fuller bucket says little about a feature, and would take most of the time.
constexpr uint32_t kFullestBucket = 96;
constexpr int kFarthest = 64;
/// A seen feature votes for this many targets, since different ones share simple corners.
constexpr int kVotes = 3;

uint32_t Bucket(const Descriptor& descriptor, int table) {
  const uint64_t run = descriptor[table / kKeysInWord] >> (table % kKeysInWord * kKeyBits);
  return table << kKeyBits | (run & ((1 << kKeyBits) - 1));
}

[[gnu::always_inline]] inline int Distance(const Descriptor& a, const Descriptor& b) {
  int bits = 0;
  for (size_t word = 0; word < a.size(); ++word)
    bits += std::popcount(a[word] ^ b[word]);
  return bits;
}

struct Vote {
  int distance = kFarthest + 1;
  int target = -1;
  const Feature* feature = nullptr;
};

/// Keeps the nearest votes, nearest first, and one to a target.
[[gnu::always_inline]] inline void Cast(const Vote& vote, std::array<Vote, kVotes>& votes) {
  auto place = std::ranges::find(votes.begin(), votes.end() - 1, vote.target, &Vote::target);
  if (place->distance <= vote.distance) return;
  for (*place = vote; place != votes.begin() && place[-1].distance > vote.distance; --place) {
    std::iter_swap(place, place - 1);
  }
}

}  // namespace

FeatureIndex::FeatureIndex(std::span<const TargetModel* const> targets)
    : targetCount(targets.size()), starts((kTables << kKeyBits) + 1) {
  for (int target = 0; target < targetCount; ++target) {
    for (const Feature& feature : targets[target]->features) {
      descriptors.push_back(feature.descriptor);
      origins.push_back({&feature, target});
      for (int table = 0; table < kTables; ++table)
        ++starts[Bucket(feature.descriptor, table)];
    }
  }
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  members.resize(starts.back());
  for (uint32_t index = 0; index < descriptors.size(); ++index) {
    for (int table = 0; table < kTables; ++table) {
      members[--starts[Bucket(descriptors[index], table)]] = index;
    }
  }
}

// Inlined into both of its callers, so that each counts bits in its own way.
[[gnu::always_inline]] inline void FeatureIndex::Gather(
    std::span<const Feature> seen, std::vector<std::vector<Match>>& matches) const {
  // The buckets, their members and their descriptors lie all over memory: each is fetched ahead
  // of its use, the next feature's buckets while this one's are compared.
  const auto fetchBuckets = [&](const Feature& feature) {
    for (int table = 0; table < kTables; ++table)
      __builtin_prefetch(&starts[Bucket(feature.descriptor, table)]);
  };
  if (!seen.empty()) fetchBuckets(seen.front());
  for (size_t index = 0; index < seen.size(); ++index) {
    const Feature& feature = seen[index];
    std::array<std::span<const uint32_t>, kTables> buckets;
    for (int table = 0; table < kTables; ++table) {
      const uint32_t bucket = Bucket(feature.descriptor, table);
      const uint32_t count = starts[bucket + 1] - starts[bucket];
      buckets[table] = count > kFullestBucket ? std::span<const uint32_t>()
                                              : std::span(members).subspan(starts[bucket], count);
      if (!buckets[table].empty()) __builtin_prefetch(buckets[table].data());
    }
    if (index + 1 < seen.size()) fetchBuckets(seen[index + 1]);
    for (const uint32_t member : buckets[0])
      __builtin_prefetch(&descriptors[member]);
    std::array<Vote, kVotes> votes;
    for (int table = 0; table < kTables; ++table) {
      if (table + 1 < kTables) {
        for (const uint32_t member : buckets[table + 1])
          __builtin_prefetch(&descriptors[member]);
      }
      for (const uint32_t member : buckets[table]) {
        const int distance = Distance(feature.descriptor, descriptors[member]);
        if (distance >= votes.back().distance) continue;
        Cast({distance, origins[member].target, origins[member].feature}, votes);
      }
    }
    for (const Vote& vote : votes) {
      if (vote.feature) matches[vote.target].push_back({vote.feature, &feature, vote.distance});
    }
  }
}

#if defined(__x86_64__)
__attribute__((target("popcnt")))
#endif
void FeatureIndex::GatherCountingInOneStep(std::span<const Feature> seen,
                                           std::vector<std::vector<Match>>& matches) const {
  Gather(seen, matches);
}

std::vector<std::vector<FeatureIndex::Match>> FeatureIndex::Find(
    std::span<const Feature> seen) const {
  std::vector<std::vector<Match>> matches(targetCount);
  if (members.empty()) return matches;
  // Most of a search is spent comparing descriptors, bit count by bit count.
#if defined(__x86_64__)
  static const bool countsInOneStep = __builtin_cpu_supports("popcnt");
#else
  constexpr bool countsInOneStep = false;
#endif
  if (countsInOneStep) {
    GatherCountingInOneStep(seen, matches);
  } else {
    Gather(seen, matches);
  }
  return matches;
}

}  // namespace brinko::vision
