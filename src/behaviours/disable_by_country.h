#pragma once

#include <string>

#include "core/country.h"
#include "platform/scene/object.h"

namespace brinko {

/// Hides its object in one country or, without `disableByEquals`, in all the others.
class DisableByCountry final : public Component {
 public:
  explicit DisableByCountry(bool disableByEquals) : disableByEquals(disableByEquals) {}

  bool disableByEquals;
  std::string countryToDisable = "CL";

  void Start() override {
    if ((Country::Code() == countryToDisable) == disableByEquals) object->SetActive(false);
  }
};

}  // namespace brinko
