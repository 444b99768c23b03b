#pragma once

#include "core/app_version.h"
#include "theme/surfaces.h"

namespace brinko::UITextVersionApp {

/// A small label that gives the app's version.
inline Label& AddTo(Object& parent, const theme::Place& place) {
  return theme::AddLabel(parent, "TextVersion", std::string("v. ") + kAppVersion, place,
                         theme::kNote);
}

}  // namespace brinko::UITextVersionApp
