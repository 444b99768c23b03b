#include "covers/covers.h"

#include "covers/maths/numbers_operations.h"

namespace brinko {

void RegisterCovers() {
  RegisterNumbersOperations();
}

}  // namespace brinko
