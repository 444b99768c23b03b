#pragma once

#include <string>
#include <vector>

#include "core/records/activity_info.h"

namespace brinko {

// clang-format off
/// The dimensions of phonological awareness.
enum class DIMENTION_TQ {
  SSI, SII, SIF, SIM, MSI, SIV, SFV, SVO, SIC, SFC, SMC, SSO, MFO, IFO, SFO, AFO, MFV,
};
// clang-format on

struct IntelligenceInfo {
  std::string slugIntelligence;
  std::vector<ActivityInfo> activities;
};

/// One hub of a partner workbook.
struct ActivitiesTQInfo {
  std::string type;
  std::vector<ActivityInfo> activities;
  DIMENTION_TQ dimention = DIMENTION_TQ::SSI;
  int orderInBook = 0;
};

/// One hub of the art brand.
struct ActivityMorviInfo {
  std::string type;
  std::vector<ActivityInfo> activities;
};

/// Downloadable content that is no activity of a hub.
struct ExtraContentInfo {
  std::string slugContent;
  std::string nameContent;
  std::string imgContent;
  std::string slugIntelligence;
  std::vector<LANGUAGE> languages;
  std::vector<BOOK_TQ> books;
  bool tqOnly = false;
  bool brinkoOnly = false;
};

/// The activity catalogue, a list for each product line.
struct AccessInfo {
  using Hubs = std::vector<ActivitiesTQInfo>;

  std::vector<IntelligenceInfo> hubsBrinko;
  Hubs hubsTQ;
  Hubs hubsWYJ11, hubsWYJ12, hubsWYJ20, hubsWYJ30, hubsWYJ40, hubsWYJS11, hubsWYJS12;
  Hubs hubsJQV1, hubsDXQ1S, hubsDXQ3S, hubsKVY3;
  Hubs hubsVKT45, hubsVKT56, hubsVKT45_T2, hubsVKT56_T2;
  Hubs specialContentPlumario, specialContentZUQ;
  std::vector<ActivityMorviInfo> hubsMorvi, hubsMorviPets, specialContentMorviPet;
  std::vector<ExtraContentInfo> extraContent;

  /// The catalogue of the program. The activities fill it as they register.
  static AccessInfo& Instance();

  /// These append to the list, whatever it holds already.
  void AddZUQ(Hubs& list) const;
  void AddPlumario(Hubs& list) const;
  /// Appends the names of the books that every school has, unless they are there.
  static void AddDefaultsBooks(std::vector<std::string>& books);
};

}  // namespace brinko
