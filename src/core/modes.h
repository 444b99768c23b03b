#pragma once

#include <optional>
#include <string>
#include <string_view>

// The product lines and their codes. Each enumerator's name is what the settings and the backend
// hold; `None` is written "NULL".
namespace brinko {

/// What the camera view serves: cubes, partner workbooks, art products or the other workbook line.
enum class ARDISPLAY { CUBES, BOOKS, MORVI, None, ZEV };

/// The product edition in use.
enum class APPTYPE { None, BRINKO, TQ, YUVO, AP, DARU, MORVI, ZEV };

/// Our own products: the cubes and the stories.
enum class BRINKOMODE { None, CUBES, TOLVIN };

// clang-format off
/// The partner workbooks.
enum class TQMODE {
  None, QFHD, DXQ1, DXQ2, KVY1, KVY2, YWP3, ZUQ1, ZUQ2, ZUQ3, QFZUQ, WYJ11, WYJ12, WYJ20, JQV1,
  QFWYJ, QZTMX, QFMX, WYJ11S, WYJ12S, WYJ20S, VKT45, VKT56, WYJ30, WYJ40, DXQ3S, KVY3, VKT45_T2,
  VKT56_T2, WYJ30S, WYJ40S, QFCO, DXQ1S, DXQ2S,
};

/// The art-brand products; MDUP1 to MYUK1 are the pets line.
enum class MORVIMODE {
  None, MKOR1, MKOR2, MKOR3, MZUL1, MZUL2, MZUL3, MVEB1, MJIT1, MHEZ1, MDUP1, MNEP1, MQIR1, MXOL1,
  MGUB1, MYUK1, QFCO,
};
// clang-format on

/// A workbook that an activity belongs to.
using BOOK_TQ = TQMODE;

enum class LANGUAGE { EN, ES, PT, _null };

enum class INTELLIGENCE { LIN, MAT, KIN, NAT, MUS, VIS, INTER, INTRA };

std::string NameOf(ARDISPLAY value);
std::string NameOf(APPTYPE value);
std::string NameOf(BRINKOMODE value);
std::string NameOf(TQMODE value);
std::string NameOf(MORVIMODE value);
std::string NameOf(LANGUAGE value);
std::string NameOf(INTELLIGENCE value);

/// The enumerator with exactly that name, for the enumerations of this file.
template <class Enum>
std::optional<Enum> FromName(std::string_view name);

}  // namespace brinko
