/*
 * Turns a changed count of damaged files into a stored flag, which lasts until `Take` clears it.
 */
#include "core/damage_notice.h"

#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace brinko::DamageNotice {
namespace {

constexpr char kPendingKey[] = "DATA_SET_ASIDE";

// The count at the last `Collect`, so that files are not noted twice.
int told = 0;

}  // namespace

void Collect() {
  const int setAside = CountSetAside();
  if (setAside == told) return;
  told = setAside;
  Note();
}

void Note() {
  Settings::SetInt(kPendingKey, 1);
}

bool Take() {
  Collect();
  if (Settings::GetInt(kPendingKey) != 1) return false;
  Settings::DeleteKey(kPendingKey);
  return true;
}

}  // namespace brinko::DamageNotice
