#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ar/brinko_data_trackable.h"

// What a rule of the table can ask. A condition is tested anew at each launch.
namespace brinko::dispatch {

using OneShots = BrinkoDataTrackable::OneShots;

struct Condition {
  std::function<bool()> holds;
};

Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);
Condition operator!(Condition condition);

Condition Is(bool (*test)());
/// One of these workbooks is in use.
Condition In(std::vector<TQMODE> books);
/// The script-letter edition, as "w11s".
Condition Edition(std::string_view name);
Condition Done(bool OneShots::* flag);

Condition WithCubes();
Condition WithBooks();
Condition WithColombianBooks();
Condition InChile();
Condition InEnglish();
Condition InPortuguese();
/// The regional edition for Argentina.
Condition Regional();
Condition RandomHalf();
/// The letter N has been switched to Ñ.
Condition ShowsNN();
/// In the regional edition, the teacher takes every other showing of a cover.
Condition TeacherIsDue();
Condition ModelingClay();
Condition PlacingPet();

}  // namespace brinko::dispatch
