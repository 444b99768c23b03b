#include <keyutils.h>

#include <cstdlib>

#include "platform/device/credentials.h"

namespace brinko {
namespace {

class KeyringVault final : public Vault {
 public:
  bool Store(const std::string& entry, const std::string& secret) override {
    // Only a key's possessor may open it to the user's later logins, and a process need not possess
    // the user's keyring. So the key is made in the process's own and then moved.
    const key_serial_t key =
        add_key("user", entry.c_str(), secret.data(), secret.size(), KEY_SPEC_PROCESS_KEYRING);
    if (key < 0) return false;
    const bool stored = keyctl_setperm(key, KEY_POS_ALL | KEY_USR_ALL) == 0 &&
                        keyctl_link(key, KEY_SPEC_USER_KEYRING) == 0;
    keyctl_unlink(key, KEY_SPEC_PROCESS_KEYRING);
    return stored;
  }

  std::optional<std::string> Load(const std::string& entry) override {
    void* bytes = nullptr;
    const long size = keyctl_read_alloc(Find(entry), &bytes);
    if (size < 0) return std::nullopt;
    const std::unique_ptr<void, decltype(&std::free)> owner(bytes, std::free);
    return std::string(static_cast<const char*>(bytes), size);
  }

  void Remove(const std::string& entry) override {
    if (const key_serial_t key = Find(entry); key >= 0) keyctl_unlink(key, KEY_SPEC_USER_KEYRING);
  }

 private:
  static key_serial_t Find(const std::string& entry) {
    return static_cast<key_serial_t>(
        keyctl_search(KEY_SPEC_USER_KEYRING, "user", entry.c_str(), 0));
  }
};

}  // namespace

std::unique_ptr<Vault> MakeKeyringVault() {
  return std::make_unique<KeyringVault>();
}

}  // namespace brinko
