/*
 * Gives each `Referable` a slot in one shared table, and handles find their target through it. A
 * handle counts as present only while its generation equals the slot's, so a slot can be reused
 * without reviving old handles. While a `CopyMap` exists, copied handles are translated through
 * it.
 */
#include "platform/scene/ref.h"

#include <vector>

#include "platform/scene/copy_map.h"

namespace brinko {
namespace {

using detail::Slot;
using detail::SlotId;

struct SlotTable {
  // Slot 0 is never given out: it is what an empty handle finds.
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
};

// Stands in until the table is made, so a handle tested during static initialisation finds a null
// target.
constinit Slot emptySlot;
constinit const CopyMap* currentMap = nullptr;

SlotTable& Table() {
  // Never destroyed: static handles may be tested while the program ends.
  static auto& table = *new SlotTable;
  return table;
}

SlotId TakeSlot() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(table.slots.size());
    table.slots.emplace_back();
    // Growing may move the slots, so the pointer that handles read through must be renewed.
    detail::slots = table.slots.data();
  }
  const uint32_t index = table.free.back();
  table.free.pop_back();
  return {index, table.slots[index].generation};
}

}  // namespace

constinit Slot* detail::slots = &emptySlot;
constinit bool detail::copying = false;

SlotId detail::SlotInCopy(SlotId original) {
  return currentMap->Find(original);
}

Referable::Referable() : slot(TakeSlot()) {
  detail::slots[slot.index].target = this;
}

Referable::Referable(const Referable& original) {
  slot = detail::copying ? detail::SlotInCopy(original.slot) : original.slot;
  // `Find` returns the original's id when it has no entry. Sharing that slot would turn the
  // original's handles towards the copy, so a new one is taken.
  if (slot == original.slot) slot = TakeSlot();
  detail::slots[slot.index].target = this;
}

Referable::~Referable() {
  MakeAbsent();
}

void Referable::MakeAbsent() {
  // Slot 0 marks one already made absent, which lets the destructor call this again.
  if (slot.index == 0) return;
  detail::slots[slot.index] = {nullptr, slot.generation + 1};
  Table().free.push_back(slot.index);
  slot = {};
}

CopyMap::CopyMap() {
  currentMap = this;
  detail::copying = true;
}

CopyMap::~CopyMap() {
  currentMap = nullptr;
  detail::copying = false;
}

void CopyMap::Add(const Referable& original, const Referable& copy) {
  entries[original.slot.index] = {original.slot.generation, copy.slot};
}

void CopyMap::Reserve(const Referable& original) {
  entries[original.slot.index] = {original.slot.generation, TakeSlot()};
}

SlotId CopyMap::Find(SlotId original) const {
  const auto entry = entries.find(original.index);
  if (entry == entries.end() || entry->second.generation != original.generation) return original;
  return entry->second.copy;
}

}  // namespace brinko
