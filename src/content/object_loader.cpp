/*
 * Loads a slug's bundles into `bank` and turns the outcome into two flags: success clears both,
 * failure leaves both set.
 */
#include "content/object_loader.h"

#include "platform/base/log.h"

namespace brinko {

Async<bool> ObjectLoader::LoadBank(std::string slug, std::vector<std::string> dependencies) {
  LogInfo("<loader><experience><assetbundles> = {}: {}", slug, fmt::join(dependencies, ", "));
  error = false;
  isLoading = true;
  error = !co_await bank.Load(std::move(dependencies));
  isLoading = error;
  co_return !error;
}

}  // namespace brinko
