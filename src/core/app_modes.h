#pragma once

#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/scene/world.h"

namespace brinko {

/// Which product the app is being used with. It starts from the settings.
class AppModes final : public Service {
 public:
  AppModes();
  static AppModes& Instance() { return World::Get<AppModes>(); }

  ARDISPLAY ARDisplay = ARDISPLAY::CUBES;
  APPTYPE appType = APPTYPE::None;
  BRINKOMODE brinkoMode = BRINKOMODE::None;
  TQMODE tqMode = TQMODE::None;
  MORVIMODE morviMode = MORVIMODE::None;
  /// When the challenge closes, go back to the display mode that was in use before it.
  bool returnLastARDisplay = false;
  bool hidePetLineMorvi = false;
  /// The regional edition for Argentina.
  bool isLaMirandelMode = false;

  static bool IsCubeMode() { return Instance().ARDisplay == ARDISPLAY::CUBES; }
  static bool IsNormalMode() { return IsCubeMode(); }
  static bool IsTqMode() { return Instance().ARDisplay == ARDISPLAY::BOOKS; }
  static bool IsMorviMode() { return Instance().ARDisplay == ARDISPLAY::MORVI; }
  static bool InStandardARMode() { return !IsTqMode() && !IsMorviMode(); }

  /// Sets the display mode and stores it.
  static void SetByTouchActivities(ARDISPLAY display);

  /// Whether that workbook is current; never while the cubes are displayed.
  static bool IsBook(TQMODE book) { return !IsCubeMode() && Instance().tqMode == book; }
  static bool IsVKT45() { return IsBook(TQMODE::VKT45); }
  static bool IsVKT56() { return IsBook(TQMODE::VKT56); }
  static bool IsVKT45_T2() { return IsBook(TQMODE::VKT45_T2); }
  static bool IsVKT56_T2() { return IsBook(TQMODE::VKT56_T2); }
  static bool IsVKT() { return IsVKT45() || IsVKT56() || IsVKT45_T2() || IsVKT56_T2(); }
  static bool IsQFMX() { return IsBook(TQMODE::QFMX); }
  static bool IsQFCO() { return IsBook(TQMODE::QFCO); }
  /// Whether the book is of the phonological line.
  static bool IsZUQ(TQMODE book);
  static bool IsZUQ_FromCurrentBook() { return IsZUQ(Instance().tqMode); }
  static bool IsPetsMode(MORVIMODE product);

  /// Workbooks in Mexico, and in Colombia.
  static bool IsMXTQ();
  static bool IsCOTQ();
  static bool IsEnabledForMirandelMode();

  /// A slug that names no product gives `None`.
  static TQMODE GetTQMode(std::string_view slug);
  static BRINKOMODE GetBRINKOMode(std::string_view slug);
  static MORVIMODE GetMorviMode(std::string_view slug);

  /// The art products whose material a challenge uses.
  static std::vector<MORVIMODE> GetProductsWhereUseChallenge(std::string_view slug);
};

}  // namespace brinko
