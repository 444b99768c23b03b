#include "tools/server/secrets.h"

#include <sodium.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace brinko::server {
namespace {

constexpr std::time_t kSessionSeconds = std::time_t{180} * 24 * 60 * 60;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Encode(const std::string& bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  return sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
}

std::string Decode(const std::string& text) {
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                    text.size(), nullptr, &length, nullptr, kBase64);
  return bytes.substr(0, length);
}

}  // namespace

Secrets::Secrets(const std::filesystem::path& keyFile, bool cheapHashing)
    : cheapHashing(cheapHashing) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  char* const bytes = reinterpret_cast<char*>(key.data());
  if (std::ifstream(keyFile, std::ios::binary).read(bytes, std::ssize(key))) return;

  randombytes_buf(key.data(), key.size());
  std::ofstream file(keyFile, std::ios::binary);
  using std::filesystem::perms;
  std::filesystem::permissions(keyFile, perms::owner_read | perms::owner_write);
  if (!file.write(bytes, std::ssize(key)).flush()) {
    throw std::runtime_error("cannot write " + keyFile.string());
  }
}

std::string Secrets::HashPassword(const std::string& password) const {
  char hash[crypto_pwhash_STRBYTES];
  const size_t passes =
      cheapHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const size_t memory =
      cheapHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

bool Secrets::PasswordMatches(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::MakeToken(std::int64_t session) const {
  const nlohmann::json claims = {{"sid", session}, {"exp", std::time(nullptr) + kSessionSeconds}};
  const std::string text = Encode(R"({"alg":"HS256","typ":"JWT"})") + "." + Encode(claims.dump());
  return text + "." + Sign(text);
}

std::optional<std::int64_t> Secrets::ReadToken(const std::string& token) const {
  const std::string text = token.substr(0, token.rfind('.'));
  const std::string genuine = text + "." + Sign(text);
  if (token.size() != genuine.size()) return std::nullopt;
  if (sodium_memcmp(token.data(), genuine.data(), token.size()) != 0) return std::nullopt;

  const auto claims = nlohmann::json::parse(Decode(text.substr(text.find('.') + 1)));
  if (claims.at("exp").get<std::time_t>() < std::time(nullptr)) return std::nullopt;
  return claims.at("sid").get<std::int64_t>();
}

std::string Secrets::Sign(const std::string& text) const {
  std::string signature(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256(reinterpret_cast<unsigned char*>(signature.data()), Bytes(text),
                         text.size(), key.data());
  return Encode(signature);
}

}  // namespace brinko::server
