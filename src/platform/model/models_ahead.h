#pragma once

#include <optional>

#include "platform/model/model.h"

namespace brinko {

/// What lies behind `Model::DecodeAhead`, for this folder alone.
class ModelsAhead final {
 public:
  static void Ask(std::vector<AssetEntry> entries);
  static void AskAlso(std::vector<AssetEntry> entries);
  static void Finish();
  /// What was made of an entry that was asked for, once: absent when it was not asked for, or when
  /// the worker has not begun it, which leaves it to the caller.
  static std::optional<Asset<Model>> Take(const AssetEntry& entry);
  /// Keeps a model that an activity's board decoded until the next request, so that a later round
  /// that shows it again, once the boards before have let go of it, does not decode it again.
  static void Keep(Asset<Model> model);

 private:
  class Worker;

  /// The model with its pictures' pixels, so that the frame that first draws it does not decode
  /// them either.
  static Asset<Model> Make(const AssetEntry& entry);
};

}  // namespace brinko
