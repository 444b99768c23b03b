/*
 * Keeps secrets in the desktop's secret service through libsecret's blocking calls. Storing,
 * loading and removing name an item by the same schema and `entry`, so one data folder's token is
 * not found under another's.
 */
#include <libsecret/secret.h>

#include "platform/device/credentials.h"

namespace brinko {
namespace {

// The service matches this name too, so tokens stored under a former name would no longer be
// found.
const SecretSchema kSchema = {.name = "app.brinko.Session",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class SecretServiceVault final : public Vault {
 public:
  bool Store(const std::string& entry, const std::string& secret) override {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Brinko session",
                                      secret.c_str(), nullptr, nullptr, "entry", entry.c_str(),
                                      nullptr);
  }

  std::optional<std::string> Load(const std::string& entry) override {
    // The text is libsecret's to release: its own function wipes the memory before freeing it.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "entry", entry.c_str(), nullptr),
        secret_password_free);
    // Null stands for a failed lookup as well as for a missing item.
    if (!secret) return std::nullopt;
    return secret.get();
  }

  void Remove(const std::string& entry) override {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "entry", entry.c_str(), nullptr);
  }
};

}  // namespace

std::unique_ptr<Vault> MakeSecretServiceVault() {
  return std::make_unique<SecretServiceVault>();
}

}  // namespace brinko
