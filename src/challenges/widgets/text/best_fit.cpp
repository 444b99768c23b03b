/*
 * Brings related labels to a common font size in two ways. BestFitter measures its own label over
 * several frames and then caps all measured members of its group, again when one leaves.
 * BestFitNormalizer reads its labels at once and fixes their size for good.
 */
#include "challenges/widgets/text/best_fit.h"

#include "platform/scene/find.h"

namespace brinko {
namespace {

constexpr float kNoLimit = 1000;

}  // namespace

void BestFitter::OnEnable() {
  measuring = Run(Measure());
}

void BestFitter::OnDisable() {
  measuring.Stop();
  // Its size is cleared before the group is capped again, so the others can grow: of 30, 40 and
  // 50, once 30 leaves, the cap rises to 40.
  if (std::exchange(*bestFitSize, std::nullopt)) CapGroup();
}

Task BestFitter::Measure() {
  const Ref<Label> label = object->Get<Label>();
  label->bestFit = true;
  label->maxSize = kNoLimit;
  float last = kNoLimit;
  // Ends when two readings in a row agree: 48, 40, 40 settles on 40 after the third frame.
  do {
    co_await NextFrame();
  } while (std::exchange(last, label->UsedFontSize()) != label->UsedFontSize());
  *bestFitSize = last;
  CapGroup();
}

void BestFitter::CapGroup() const {
  std::vector<Ref<BestFitter>> group = FindComponents<BestFitter>();
  // Members still being measured are left out, so their limit stays open until they settle.
  std::erase_if(group,
                [&](const auto& each) { return each->groupId != groupId || !*each->bestFitSize; });
  float smallest = kNoLimit;
  for (const Ref<BestFitter>& member : group) {
    smallest = std::min(smallest, **member->bestFitSize);
  }
  for (const Ref<BestFitter>& member : group) {
    member->object->Get<Label>()->maxSize = smallest;
  }
}

void BestFitNormalizer::AddText(Ref<Label> text) {
  defaultSize = std::max(defaultSize, text->fontSize);
  text->bestFit = true;
  texts.push_back(text);
}

void BestFitNormalizer::Clear() {
  defaultSize = 0;
  texts.clear();
}

void BestFitNormalizer::Update() const {
  std::optional<float> common;
  for (const Ref<Label>& text : texts) {
    if (!text) return;
    const float size = std::floor(text->UsedFontSize());
    // Labels without a size yet are passed over; 31.7 and 28.4 give 28.
    if (size > 0) common = std::min(size, common.value_or(size));
  }
  if (!common) return;
  for (const Ref<Label>& text : texts) {
    // Best fit goes off so that the common size holds.
    text->bestFit = false;
    text->maxSize = *common;
    text->fontSize = *common;
  }
}

}  // namespace brinko
