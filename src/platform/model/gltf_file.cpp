/*
 * Parses glTF bytes in memory and gives checked access to their numbers, pictures and extras.
 * Parse runs first and leaves buffer ranges unchecked; ReadAccessor and ReadImage check them when
 * they fetch bytes through View. Damaged geometry throws, while the extras helpers fall back to an
 * empty value.
 */
#include "platform/model/gltf_file.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "platform/base/errors.h"

namespace brinko::gltf {
namespace {

// An accessor without a buffer view can claim any count with no bytes behind it, so this bounds
// the allocation: 4,194,304 elements of 16 bytes are 64 MiB.
constexpr size_t kMostElements = 1 << 22;

bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // The range of a buffer view has not been checked yet, so it is read later.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

std::string_view View(const tinygltf::Model& file, int index) {
  const tinygltf::BufferView& view = At(file.bufferViews, index);
  const std::vector<unsigned char>& data = At(file.buffers, view.buffer).data;
  // Compares by subtraction, since offset plus length could wrap around. In a buffer of 100 bytes,
  // offset 90 leaves 10, so a length of 20 throws. The first test keeps the subtraction itself
  // from wrapping.
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    throw std::runtime_error("a view lies outside its buffer");
  }
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

template <class T>
float ReadAs(const char* bytes, bool normalized) {
  T value;
  // The bytes may not be aligned for T, so they are copied rather than read through a cast
  // pointer.
  std::memcpy(&value, bytes, sizeof value);
  // Normalized integers are scaled by their largest value: an unsigned byte of 255 becomes 1.
  return normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
}

float ReadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      // A float holds integers exactly up to 2^24, well above kMostElements, so the index of an
      // existing vertex survives the conversion.
      return ReadAs<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    default:
      throw std::runtime_error("an accessor has an unknown type");
  }
}

}  // namespace

void Parse(std::string_view bytes, tinygltf::Model& file) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(KeepEncoded, nullptr);
  // Without file callbacks, buffers and pictures have to be embedded.
  loader.SetFsCallbacks({});
  std::string error, warning;
  const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool parsed =
      bytes.starts_with("glTF")
          ? loader.LoadBinaryFromMemory(&file, &error, &warning, binary, bytes.size())
          : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), bytes.size(), "");
  if (!parsed) throw std::runtime_error(error);
}

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
  const tinygltf::Accessor& accessor = At(file.accessors, index);
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (width < 1 || width > 4 || size < 1 || accessor.count > kMostElements) {
    throw std::runtime_error("an accessor has an unusable shape");
  }
  // Components that the accessor lacks keep these values, so a colour of three components gets
  // alpha 1.
  std::vector<Vec4> elements(accessor.count, Vec4(0, 0, 0, 1));
  if (accessor.bufferView < 0 || elements.empty()) return elements;

  // An offset past the end of the view makes `substr` throw.
  const std::string_view bytes = View(file, accessor.bufferView).substr(accessor.byteOffset);
  const size_t packed = width * size;
  // A byteStride of 0 means tightly packed, which the maximum turns into the element's own size.
  const size_t stride = std::max(file.bufferViews[accessor.bufferView].byteStride, packed);
  // The last element needs no padding after it: 10 elements of 12 bytes at stride 16 need 9 * 16 +
  // 12 = 156 bytes.
  if ((accessor.count - 1) * stride + packed > bytes.size()) {
    throw std::runtime_error("an accessor lies outside its view");
  }
  for (size_t element = 0; element < elements.size(); ++element) {
    for (int axis = 0; axis < width; ++axis) {
      const float value = ReadComponent(&bytes[element * stride + axis * size], accessor);
      // Callers compare and convert these values without looking for NaN or infinity themselves.
      if (!std::isfinite(value)) throw std::runtime_error("an accessor holds what is no number");
      elements[element][axis] = value;
    }
  }
  return elements;
}

std::string ReadImage(const tinygltf::Model& file, int index) {
  const tinygltf::Image& image = At(file.images, index);
  if (image.bufferView >= 0) return std::string(View(file, image.bufferView));
  return {image.image.begin(), image.image.end()};
}

const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key) {
  // Static because a reference to it is returned.
  static const tinygltf::Value kNothing;
  return object.Has(key) ? object.Get(key) : kNothing;
}

const std::vector<tinygltf::Value>& Items(const tinygltf::Value& object, const std::string& key) {
  return Member(object, key).Get<tinygltf::Value::Array>();
}

std::string Text(const tinygltf::Value& value) {
  return value.Get<std::string>();
}

float Number(const tinygltf::Value& value, float fallback) {
  return value.IsNumber() ? value.GetNumberAsDouble() : fallback;
}

bool Flag(const tinygltf::Value& value) {
  // A number is not a flag: 1 reads as false.
  return value.IsBool() && value.Get<bool>();
}

}  // namespace brinko::gltf
