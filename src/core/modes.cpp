/*
 * Converts enumerators to their names and back, using one array per enumeration in which a name's
 * position is the enumerator's value. NameOf indexes the array; FromName searches it and casts the
 * position back. Both are right only while the arrays keep the order of the enumerators in the
 * header, so a new enumerator needs its name at the same place.
 */
#include "core/modes.h"

#include <algorithm>
#include <array>

#include "platform/base/errors.h"

namespace brinko {
namespace {

// An enumeration without its own array gets nullptr, which has no end(), so FromName does not
// compile for it.
template <class Enum>
constexpr auto kNames = nullptr;

// "NULL" stands fourth because None has the value 3 here; in the other arrays that hold it, it
// comes first.
template <>
constexpr std::array kNames<ARDISPLAY> = {"CUBES", "BOOKS", "MORVI", "NULL", "ZEV"};
template <>
constexpr std::array kNames<APPTYPE> = {"NULL", "BRINKO", "TQ",    "YUVO",
                                        "AP",   "DARU",   "MORVI", "ZEV"};
template <>
constexpr std::array kNames<BRINKOMODE> = {"NULL", "CUBES", "TOLVIN"};
template <>
constexpr std::array kNames<TQMODE> = {
    "NULL",     "QFHD",     "DXQ1",   "DXQ2",   "KVY1",  "KVY2",  "YWP3",  "ZUQ1",  "ZUQ2",
    "ZUQ3",     "QFZUQ",    "WYJ11",  "WYJ12",  "WYJ20", "JQV1",  "QFWYJ", "QZTMX", "QFMX",
    "WYJ11S",   "WYJ12S",   "WYJ20S", "VKT45",  "VKT56", "WYJ30", "WYJ40", "DXQ3S", "KVY3",
    "VKT45_T2", "VKT56_T2", "WYJ30S", "WYJ40S", "QFCO",  "DXQ1S", "DXQ2S"};
// "QFCO" is a TQMODE name too, with the value 31 there and 16 here, so a name means nothing
// without its enumeration.
template <>
constexpr std::array kNames<MORVIMODE> = {"NULL",  "MKOR1", "MKOR2", "MKOR3", "MZUL1", "MZUL2",
                                          "MZUL3", "MVEB1", "MJIT1", "MHEZ1", "MDUP1", "MNEP1",
                                          "MQIR1", "MXOL1", "MGUB1", "MYUK1", "QFCO"};
// "_null" is in small letters, so a caller that upper-cases its text first, as Language does,
// never gets it.
template <>
constexpr std::array kNames<LANGUAGE> = {"EN", "ES", "PT", "_null"};
template <>
constexpr std::array kNames<INTELLIGENCE> = {"LIN", "MAT", "KIN",   "NAT",
                                             "MUS", "VIS", "INTER", "INTRA"};

template <class Enum>
std::string Name(Enum value) {
  return At(kNames<Enum>, static_cast<int>(value));
}

}  // namespace

std::string NameOf(ARDISPLAY value) {
  return Name(value);
}
std::string NameOf(APPTYPE value) {
  return Name(value);
}
std::string NameOf(BRINKOMODE value) {
  return Name(value);
}
std::string NameOf(TQMODE value) {
  return Name(value);
}
std::string NameOf(MORVIMODE value) {
  return Name(value);
}
std::string NameOf(LANGUAGE value) {
  return Name(value);
}
std::string NameOf(INTELLIGENCE value) {
  return Name(value);
}

template <class Enum>
std::optional<Enum> FromName(std::string_view name) {
  // The match is exact: "ES" is found at position 1 and gives LANGUAGE::ES, while "es" gives
  // nothing.
  const auto found = std::ranges::find(kNames<Enum>, name);
  if (found == kNames<Enum>.end()) return std::nullopt;
  return static_cast<Enum>(found - kNames<Enum>.begin());
}

// The template's body is in this file alone, so an enumeration needs its line here before other
// files can link against it.
template std::optional<ARDISPLAY> FromName(std::string_view);
template std::optional<APPTYPE> FromName(std::string_view);
template std::optional<BRINKOMODE> FromName(std::string_view);
template std::optional<TQMODE> FromName(std::string_view);
template std::optional<MORVIMODE> FromName(std::string_view);
template std::optional<LANGUAGE> FromName(std::string_view);
template std::optional<INTELLIGENCE> FromName(std::string_view);

}  // namespace brinko
