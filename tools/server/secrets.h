#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace brinko::server {

/// Password hashes (Argon2id) and session tokens (JWT, signed with HMAC-SHA-256).
class Secrets final {
 public:
  using Key = std::array<unsigned char, 32>;

  /// Reads the key from its file, or from the file's copy beside it when the file is damaged, and
  /// mends the other. Makes both, readable by their owner alone, when neither holds the key.
  Secrets(const std::filesystem::path& keyFile, bool cheapHashing);

  std::string HashPassword(const std::string& password) const;
  static bool PasswordMatches(const std::string& hash, const std::string& password);

  std::string MakeToken(std::int64_t session) const;
  /// The session of a token that we signed and that has not run out.
  std::optional<std::int64_t> ReadToken(const std::string& token) const;
  /// When a token says that it was signed, without checking its signature.
  static std::optional<std::time_t> SignedAt(const std::string& token);

  /// Whether the key, with its copy, was lost at this start and a new one made.
  bool KeyWasLost() const { return keyLost; }

 private:
  std::string Sign(const std::string& text) const;

  Key key{};
  bool cheapHashing;
  bool keyLost = false;
};

}  // namespace brinko::server
