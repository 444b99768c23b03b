#include "challenges/kit/dealer.h"

#include "challenges/kit/word_table/word_table.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_group.h"

namespace brinko::kit {

Object& Dealer::Deal(std::string name) {
  return Deal(std::move(name), [](Object&) {});
}

Object& Dealer::Deal(std::string name, const std::function<void(Object&)>& setUp) {
  object->Get<LayoutGroup>()->SetEnabled(true);
  // The model is inactive, and so is its copy until it is set up.
  Object& copy = model->Copy(object);
  copy.name = std::move(name);
  // What is dealt with a board may be said: a word's syllables, a number, a syllable.
  WordTable::BeginLinesOf(copy.name);
  setUp(copy);
  copy.SetActive(true);
  dealt.emplace_back(copy);
  return copy;
}

void Dealer::Freeze() {
  Ui::LayOutNow();
  object->Get<LayoutGroup>()->SetEnabled(false);
}

void Dealer::Clear() {
  for (const Ref<Object>& copy : std::exchange(dealt, {})) {
    if (!copy) continue;
    // It lasts until the frame ends, and must not take up a place meanwhile.
    copy->SetActive(false);
    copy->Destroy();
  }
}

std::vector<Ref<Object>> Dealer::Dealt() const {
  std::vector<Ref<Object>> there = dealt;
  std::erase_if(there, [](const Ref<Object>& copy) { return !copy || copy->IsDoomed(); });
  return there;
}

Ref<Object> Dealer::Find(std::string_view name) const {
  for (const Ref<Object>& copy : Dealt()) {
    if (copy->name == name) return copy;
  }
  return {};
}

Dealer& AddDealer(Object& model) {
  model.SetActive(false);
  Dealer& dealer = model.Parent()->Add<Dealer>();
  dealer.model = model;
  return dealer;
}

}  // namespace brinko::kit
