/*
 * Keeps one set of builders for the whole program, made on first use.
 */
#include "ar/content_builders.h"

namespace brinko {

ContentBuilders& ContentBuilders::Registered() {
  static ContentBuilders builders;
  return builders;
}

}  // namespace brinko
