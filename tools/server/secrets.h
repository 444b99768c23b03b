#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brinko::server {

/// Password hashes (Argon2id) and session tokens (JWT, signed with HMAC-SHA-256).
class Secrets final {
 public:
  /// Makes the key file, readable by its owner alone, when there is none.
  Secrets(const std::filesystem::path& keyFile, bool cheapHashing);

  std::string HashPassword(const std::string& password) const;
  static bool PasswordMatches(const std::string& hash, const std::string& password);

  std::string MakeToken(std::int64_t session) const;
  /// The session of a token that we signed and that has not run out.
  std::optional<std::int64_t> ReadToken(const std::string& token) const;

 private:
  std::string Sign(const std::string& text) const;

  std::array<unsigned char, 32> key{};
  bool cheapHashing;
};

}  // namespace brinko::server
