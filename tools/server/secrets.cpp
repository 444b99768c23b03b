/*
 * Loads or makes one signing key at construction, then hashes passwords and issues and checks
 * session tokens. The constructor starts libsodium and settles the key before any other method can
 * use it. MakeToken and ReadToken both rely on Sign, so a token is accepted only while the key
 * that signed it is still in use. Password hashes don't depend on that key and outlive its loss.
 */
#include "tools/server/secrets.h"

#include <sodium.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace brinko::server {
namespace {

// SignedAt subtracts this from a token's expiry, so changing it also shifts the signing time read
// from tokens already issued.
constexpr std::time_t kSessionSeconds = std::time_t{180} * 24 * 60 * 60;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Encode(const std::string& bytes) {
  // The encoded length counts a terminating zero. The returned pointer becomes a string that ends
  // at that zero, so the extra byte is dropped.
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

/// The key and its check, as the key file and its copy hold them.
std::string Sealed(const Secrets::Key& key) {
  std::string bytes(key.begin(), key.end());
  // Growing the string keeps the 32 key bytes in front and leaves 32 more for their hash, 64 in
  // all.
  bytes.resize(2 * key.size());
  crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data()) + key.size(), key.size(),
                     key.data(), key.size(), nullptr, 0);
  return bytes;
}

/// The key in a file's bytes, when they are whole. A key without its check, as older servers wrote
/// it, is taken from the key file alone.
std::optional<Secrets::Key> KeyIn(const std::optional<std::string>& bytes, bool bare) {
  Secrets::Key key{};
  if (!bytes || bytes->size() < key.size()) return std::nullopt;
  std::copy_n(bytes->begin(), key.size(), key.begin());
  if (bytes->size() == key.size() && bare) return key;
  // Rebuilding the sealed form checks length and hash together: 40 bytes, or 64 with one changed,
  // give no key.
  if (*bytes != Sealed(key)) return std::nullopt;
  return key;
}

}  // namespace

Secrets::Secrets(const std::filesystem::path& keyFile, bool cheapHashing)
    : cheapHashing(cheapHashing) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  const std::filesystem::path copyFile = keyFile.string() + ".copy";
  const std::optional<std::string> kept = ReadFile(keyFile);
  const std::optional<std::string> copy = ReadFile(copyFile);
  std::optional<Key> found = KeyIn(kept, true);
  if (!found) found = KeyIn(copy, false);
  if (found) {
    key = *found;
  } else {
    // Every token signed so far is lost with the key, and every session with it.
    keyLost = kept || copy;
    if (keyLost) LogFailure("<server> - the signing key is lost, so a new one is made");
    randombytes_buf(key.data(), key.size());
  }
  const std::string sound = Sealed(key);
  // A bare 32-byte key file differs from the sealed form, so it is set aside and rewritten with
  // its check. A copy that is whole but holds another key is overwritten, since the key file takes
  // precedence.
  for (const auto& [file, bytes] : {std::pair{keyFile, kept}, std::pair{copyFile, copy}}) {
    if (bytes == sound) continue;
    if (bytes && !KeyIn(bytes, false)) SetAside(file);
    if (!WriteFile(file, sound)) throw std::runtime_error("cannot write " + file.string());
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

// The hash string carries its own salt and cost settings, so hashes made at either cost can be
// verified here.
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
  // A token without a dot is taken whole as the text, so the rebuilt one is longer and the size
  // test refuses it.
  const std::string genuine = text + "." + Sign(text);
  if (token.size() != genuine.size()) return std::nullopt;
  if (sodium_memcmp(token.data(), genuine.data(), token.size()) != 0) return std::nullopt;

  // Parsing throws on malformed claims, so it comes after the signature check. A token is still
  // accepted in the very second of its expiry.
  const auto claims = nlohmann::json::parse(Decode(text.substr(text.find('.') + 1)));
  if (claims.at("exp").get<std::time_t>() < std::time(nullptr)) return std::nullopt;
  return claims.at("sid").get<std::int64_t>();
}

std::optional<std::time_t> Secrets::SignedAt(const std::string& token) {
  const size_t first = token.find('.');
  // With no dot at all, first + 1 wraps to 0 and this search finds nothing either.
  const size_t second = token.find('.', first + 1);
  if (first == token.npos || second == token.npos) return std::nullopt;
  const auto claims =
      nlohmann::json::parse(Decode(token.substr(first + 1, second - first - 1)), nullptr, false);
  if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) {
    return std::nullopt;
  }
  return claims["exp"].get<std::time_t>() - kSessionSeconds;
}

std::string Secrets::Sign(const std::string& text) const {
  std::string signature(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256(reinterpret_cast<unsigned char*>(signature.data()), Bytes(text),
                         text.size(), key.data());
  return Encode(signature);
}

}  // namespace brinko::server
