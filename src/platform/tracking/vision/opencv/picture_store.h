#pragma once

#include <mutex>
#include <opencv2/core/mat.hpp>
#include <unordered_map>
#include <vector>

#include "platform/tracking/vision/recognizer.h"

namespace brinko::vision {

/// Keeps the large pictures that OpenCV lets go of while the tracker works (its pyramids, views and
/// their copies), and lends them to the next ones of that size, so that a frame does not take fresh
/// pages from the system for each. Only pictures made on a thread inside a `Use` come from it; all
/// others are made as usual. Its blocks may be given back on any thread.
class PictureStore final : public cv::MatAllocator {
 public:
  /// Smaller pictures are quickly made from what the heap holds anyway.
  static constexpr size_t kLeastBytes = 256 << 10;
  /// Beyond this, the oldest blocks are let go.
  static constexpr size_t kMostKept = 16 << 20;

  /// While it lasts, the pictures that OpenCV makes on this thread come from the store.
  class Use {
   public:
    explicit Use(PictureStore& store);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    PictureStore* outer;
  };

  PictureStore() = default;
  /// Every picture that it lent must be gone.
  ~PictureStore() override { Rest(); }
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  /// Lets go of every block that it keeps.
  void Rest();
  Recognizer::Keeping Kept() const;

  cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step,
                         cv::AccessFlag flags, cv::UMatUsageFlags usage) const override;
  bool allocate(cv::UMatData* data, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override;
  void deallocate(cv::UMatData* data) const override;

 private:
  struct Block {
    void* start;
    size_t bytes;
  };

  mutable std::mutex mutex;
  /// The oldest first.
  mutable std::vector<Block> kept;
  mutable size_t keptBytes = 0;
  /// By start.
  mutable std::unordered_map<void*, size_t> lent;
  mutable int64_t made = 0;
  mutable int64_t lentAgain = 0;
};

}  // namespace brinko::vision
