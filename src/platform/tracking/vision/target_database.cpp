/*
 * Writes a set of targets as an XML description and one run of bytes, and reads them back. For
 * each target, in the order of the description, the bytes hold its features and then its
 * thumbnail, with nothing between them to mark where they end. The counts in the description alone
 * tell where to cut, so `Encode` and `Decode` must keep the same order. Decoding moves a view
 * along the data, and it must come out exactly empty.
 */
#include "platform/tracking/vision/target_database.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace brinko {
namespace {

constexpr int kFormat = 1;
/// A target is at most this many times as high as wide, or as wide as high.
constexpr float kLongestShape = 15;

/// Lengths are in steps of 1/4096 of the width, and the angle in steps of 1/128 of a degree.
struct StoredFeature {
  // Sixteen bits reach just under 16 widths, which leaves room for the longest shape, and just
  // under 512 degrees, which leaves room for a full turn.
  uint16_t x;
  uint16_t y;
  uint16_t size;
  uint16_t angle;
  Descriptor descriptor;
};
constexpr float kLengthSteps = 4096;
constexpr float kAngleSteps = 128;
// The struct is copied to and from the file as it lies in memory, so it must have no padding (four
// times 2 bytes and four times 8) and the file's byte order. Changing a field changes the format.
static_assert(sizeof(StoredFeature) == 40 && std::endian::native == std::endian::little);

uint16_t InSteps(float value, float steps) {
  // Values out of range stop at the nearest end instead of wrapping round. A length of 0.5 becomes
  // 2048.
  return std::clamp(RoundToInt(value * steps), 0, UINT16_MAX);
}

void Append(const Feature& feature, std::string& data) {
  const StoredFeature stored{
      InSteps(feature.position.x, kLengthSteps), InSteps(feature.position.y, kLengthSteps),
      InSteps(feature.size, kLengthSteps), InSteps(feature.angle, kAngleSteps), feature.descriptor};
  data.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

/// Cuts the next bytes off the data.
std::string_view Take(std::string_view& data, uint64_t count) {
  // This comes before any cut, since `remove_prefix` must not go past the end.
  if (count > data.size()) throw DatabaseError("the data file is too short");
  const std::string_view taken = data.substr(0, count);
  data.remove_prefix(count);
  return taken;
}

std::vector<Feature> TakeFeatures(std::string_view& data, uint32_t count) {
  // The product is made in 64 bits so that it cannot wrap, and a false count throws here, before
  // memory is reserved for it.
  const std::string_view bytes = Take(data, uint64_t(count) * sizeof(StoredFeature));
  std::vector<Feature> features;
  features.reserve(count);
  for (size_t at = 0; at < bytes.size(); at += sizeof(StoredFeature)) {
    StoredFeature stored;
    // Copied out, because the bytes may lie at any address, and not only where the struct's
    // alignment allows.
    std::memcpy(&stored, bytes.data() + at, sizeof stored);
    // A size that was rounded down to 0 comes back as one step, so that no feature is without a
    // width.
    features.push_back({Vec2(stored.x, stored.y) / kLengthSteps, stored.angle / kAngleSteps,
                        std::max<int>(stored.size, 1) / kLengthSteps, stored.descriptor});
  }
  return features;
}

uint32_t Checksum(std::string_view data) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size());
}

}  // namespace

TargetDatabase TargetDatabase::Decode(const Files& files, bool whole) {
  pugi::xml_document document;
  if (!document.load_buffer(files.description.data(), files.description.size())) {
    throw DatabaseError("the description is not XML");
  }
  const pugi::xml_node root = document.child("targets");
  // A missing root or attribute reads as 0, and so fails here as well.
  if (root.attribute("format").as_int() != kFormat) throw DatabaseError("the format is unknown");
  if (root.attribute("checksum").as_uint() != Checksum(files.data)) {
    throw DatabaseError("the data file does not match its description");
  }

  TargetDatabase database{root.attribute("name").value()};
  std::string_view data = files.data;
  for (const pugi::xml_node node : root.children("target")) {
    TargetModel target{node.attribute("name").value(), node.attribute("height").as_float()};
    // Between 1/15 and 15. A missing height reads as 0 and is refused.
    const bool shaped = target.height >= 1 / kLongestShape && target.height <= kLongestShape;
    if (target.name.empty() || !shaped) throw DatabaseError("a target lacks its name or shape");
    const uint32_t features = node.attribute("features").as_uint();
    const uint64_t thumbnail = node.attribute("thumbnail").as_uint();
    if (whole) {
      target.features = TakeFeatures(data, features);
      target.thumbnail = Take(data, thumbnail);
    } else {
      // Skipping still checks the length, so both ways of reading refuse the same short files.
      Take(data, uint64_t(features) * sizeof(StoredFeature) + thumbnail);
    }
    database.targets.push_back(std::move(target));
  }
  if (!data.empty()) throw DatabaseError("the data file is too long");
  return database;
}

TargetDatabase::Files TargetDatabase::Encode() const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("targets");
  std::string data;
  for (const TargetModel& target : targets) {
    pugi::xml_node node = root.append_child("target");
    node.append_attribute("name") = target.name.c_str();
    node.append_attribute("height") = target.height;
    node.append_attribute("features") = target.features.size();
    node.append_attribute("thumbnail") = target.thumbnail.size();
    for (const Feature& feature : target.features)
      Append(feature, data);
    data += target.thumbnail;
  }
  root.append_attribute("name") = name.c_str();
  root.append_attribute("format") = kFormat;
  // Only now is the data complete, and it must not change after this.
  root.append_attribute("checksum") = Checksum(data);

  std::ostringstream description;
  document.save(description, "  ");
  return {description.str(), std::move(data)};
}

}  // namespace brinko
