#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brinko {

/// A place outside our files that keeps secrets.
class Vault {
 public:
  virtual ~Vault() = default;
  /// False when this vault cannot be used on the machine.
  virtual bool Store(const std::string& entry, const std::string& secret) = 0;
  virtual std::optional<std::string> Load(const std::string& entry) = 0;
  virtual void Remove(const std::string& entry) = 0;
};

/// The desktop's secret service.
std::unique_ptr<Vault> MakeSecretServiceVault();
/// The user's kernel keyring, which needs no desktop and lasts until a reboot.
std::unique_ptr<Vault> MakeKeyringVault();

/// The session token of the current data folder. It goes to the first vault that takes it, and
/// stays in memory when none does. There is no vault until the program adds one.
namespace Credentials {

void AddVault(std::unique_ptr<Vault> vault);

/// An empty token removes the stored one.
void StoreToken(std::string_view token);
/// Empty when none is stored.
std::string LoadToken();
void RemoveToken();

}  // namespace Credentials
}  // namespace brinko
