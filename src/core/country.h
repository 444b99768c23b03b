#pragma once

#include <string>
#include <string_view>

/// The country that the user chose. Words and pictures vary by it.
namespace brinko::Country {

/// As in "CL"; empty until one is chosen.
std::string Code();
void Set(std::string_view code);

inline bool HaveCountry() {
  return !Code().empty();
}
inline bool FromChile() {
  return Code() == "CL";
}
inline bool FromMX() {
  return Code() == "MX";
}
inline bool FromCO() {
  return Code() == "CO";
}
inline bool FromBrazil() {
  return Code() == "BR";
}
inline bool FromSpain() {
  return Code() == "ES" || Code() == "ESP";
}

}  // namespace brinko::Country
