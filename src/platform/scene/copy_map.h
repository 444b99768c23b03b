#pragma once

#include <unordered_map>

#include "platform/scene/ref.h"

namespace brinko {

/// Tells `Ref`'s copy constructor, for as long as it lives, which copy stands for which original.
class CopyMap final {
 public:
  CopyMap();
  ~CopyMap();
  CopyMap(const CopyMap&) = delete;
  CopyMap& operator=(const CopyMap&) = delete;

  void Add(const Referable& original, const Referable& copy);
  /// Sets a slot aside, which the copy of `original` takes when it is constructed.
  void Reserve(const Referable& original);

  detail::SlotId Find(detail::SlotId original) const;

 private:
  struct Entry {
    uint32_t generation;
    detail::SlotId copy;
  };
  std::unordered_map<uint32_t, Entry> entries;
};

}  // namespace brinko
