/*
 * Defines the version text from BRINKO_VERSION, which must expand to a string literal.
 */
#include "core/app_version.h"

namespace brinko {

const char kAppVersion[] = BRINKO_VERSION;

}  // namespace brinko
