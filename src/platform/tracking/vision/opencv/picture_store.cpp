/*
 * Puts a chooser in place of OpenCV's default allocator, which sends the new pictures of a thread
 * to the store of its innermost `Use`. The store lends a kept block that fits or takes fresh
 * memory, and notes the block in `lent` until OpenCV gives it back, when it moves to `kept`.
 * Threads share these lists and the counts under one mutex, while memory is taken and freed
 * outside it.
 */
#include "platform/tracking/vision/opencv/picture_store.h"

namespace brinko::vision {
namespace {

thread_local PictureStore* current = nullptr;

/// In the library's place for every picture: it hands those made inside a `PictureStore::Use` to
/// that store, and the rest to the library's own allocator.
class Chooser final : public cv::MatAllocator {
 public:
  explicit Chooser(cv::MatAllocator* usual) : usual(usual) {}

  cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step,
                         cv::AccessFlag flags, cv::UMatUsageFlags usage) const override {
    // With `data` the caller brings its own memory, so there is nothing to lend.
    const cv::MatAllocator* store = current && !data ? current : usual;
    return store->allocate(dims, sizes, type, data, step, flags, usage);
  }
  // Each picture is given back to the one that made it, so these are never called.
  bool allocate(cv::UMatData* data, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override {
    return usual->allocate(data, flags, usage);
  }
  void deallocate(cv::UMatData* data) const override { usual->deallocate(data); }

 private:
  cv::MatAllocator* usual;
};

void InstallChooser() {
  // The static makes this happen once, whichever thread comes first, and the library's allocator
  // is read before it is replaced.
  static Chooser* const chooser = [] {
    auto* made = new Chooser(cv::Mat::getDefaultAllocator());
    cv::Mat::setDefaultAllocator(made);
    return made;
  }();
  (void)chooser;
}

}  // namespace

PictureStore::Use::Use(PictureStore& store) : outer(std::exchange(current, &store)) {
  InstallChooser();
}

PictureStore::Use::~Use() {
  // Uses nest, so they must end in reverse order and on the thread that began them.
  current = outer;
}

void PictureStore::Rest() {
  std::vector<Block> freed;
  {
    const std::scoped_lock lock(mutex);
    // Lent blocks are not touched; they still come back to `kept` later.
    freed = std::exchange(kept, {});
    keptBytes = 0;
  }
  for (const Block& block : freed)
    cv::fastFree(block.start);
}

Recognizer::Keeping PictureStore::Kept() const {
  const std::scoped_lock lock(mutex);
  return {keptBytes, made, lentAgain};
}

cv::UMatData* PictureStore::allocate(int dims, const int* sizes, int type, void* data, size_t* step,
                                     cv::AccessFlag flags, cv::UMatUsageFlags usage) const {
  const auto usual = [&] {
    // Not the default allocator: that is the chooser, which would send a small picture straight
    // back here without end.
    return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
  };
  if (data) return usual();
  size_t total = CV_ELEM_SIZE(type);
  for (int dim = 0; dim < dims; ++dim)
    total *= sizes[dim];
  if (total < kLeastBytes) return usual();
  // Steps as the library's own allocator sets them: rows packed, with no padding.
  if (step) {
    size_t inner = CV_ELEM_SIZE(type);
    for (int dim = dims - 1; dim >= 0; --dim) {
      step[dim] = inner;
      inner *= sizes[dim];
    }
  }

  void* start = nullptr;
  size_t bytes = total;
  {
    const std::scoped_lock lock(mutex);
    // The smallest that fits, and not much larger, so that a small picture keeps no large block.
    auto best = kept.end();
    // For 1 MiB, a block of 1 to 1.5 MiB will do.
    for (auto block = kept.begin(); block != kept.end(); ++block) {
      if (block->bytes >= total && block->bytes <= total + total / 2 &&
          (best == kept.end() || block->bytes < best->bytes))
        best = block;
    }
    if (best != kept.end()) {
      start = best->start;
      // The block's own size is noted, not the one asked for, so that it returns at its full
      // length.
      bytes = best->bytes;
      keptBytes -= bytes;
      kept.erase(best);
      ++lentAgain;
    } else {
      ++made;
    }
  }
  if (!start) start = cv::fastMalloc(total);
  {
    const std::scoped_lock lock(mutex);
    lent.emplace(start, bytes);
  }
  // Naming this store as the maker brings the picture back to `deallocate` here, even outside a
  // `Use`.
  auto* picture = new cv::UMatData(this);
  picture->data = picture->origdata = static_cast<uchar*>(start);
  picture->size = total;
  return picture;
}

bool PictureStore::allocate(cv::UMatData* data, cv::AccessFlag, cv::UMatUsageFlags) const {
  return data != nullptr;
}

void PictureStore::deallocate(cv::UMatData* data) const {
  if (!data) return;
  CV_Assert(data->urefcount == 0 && data->refcount == 0);
  // Read before the record that holds it is deleted.
  void* start = data->origdata;
  delete data;
  std::vector<void*> freed;
  {
    const std::scoped_lock lock(mutex);
    const auto held = lent.find(start);
    CV_Assert(held != lent.end());
    const size_t bytes = held->second;
    lent.erase(held);
    kept.push_back({start, bytes});
    keptBytes += bytes;
    // A block of more than 16 MiB pushes out all the others and then itself.
    while (keptBytes > kMostKept) {
      freed.push_back(kept.front().start);
      keptBytes -= kept.front().bytes;
      kept.erase(kept.begin());
    }
  }
  for (void* block : freed)
    cv::fastFree(block);
}

}  // namespace brinko::vision
