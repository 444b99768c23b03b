/*
 * Recognises WAV and Ogg Vorbis bytes and decodes them to one channel, either whole or a block at
 * a time. Probing checks the structure and finds the length and rate, and DecodeSoundFile relies
 * on that result. Ogg data goes through vorbisfile, with OggReader serving the bytes from memory.
 * SoundReader keeps a sliding window of decoded values and fills it on demand.
 */
#include "platform/audio/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdint>

namespace brinko {
namespace {

constexpr int kLongestSeconds = 20 * 60;

// These limits keep both casts to int in range: 20 minutes at 192,000 Hz is 230,400,000 samples. A
// negative Ogg position arrives here as a huge unsigned number and is refused.
std::optional<SoundFileInfo> Plausible(uint64_t sampleCount, uint64_t rate) {
  if (rate < 4000 || rate > 192000) return std::nullopt;
  if (sampleCount == 0 || sampleCount > rate * kLongestSeconds) return std::nullopt;
  return SoundFileInfo{static_cast<int>(sampleCount), static_cast<int>(rate)};
}

// The caller makes sure that the bytes exist and that `size` is at most 4. The bytes 0x22 0x56
// give 0x5622, which is 22,050.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) {
    value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
  }
  return value;
}

// `data` is a view into the file's bytes, which must outlive it.
struct Wave {
  SoundFileInfo info;
  size_t channels = 0;
  size_t valueSize = 0;
  bool isFloat = false;
  std::string_view data;

  float Value(size_t index) const {
    const uint32_t raw = LittleEndian(data, index * valueSize, valueSize);
    if (isFloat) {
      const auto value = std::bit_cast<float>(raw);
      return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0;
    }
    // WAV values of 8 bits are unsigned, with silence at 128.
    if (valueSize == 1) return (static_cast<float>(raw) - 128) / 128;
    // Shifts the value to the top of the word, so that its sign bit becomes the sign of the int32:
    // 16 bits of 0xC000 become 0xC0000000, which is -0.5.
    return static_cast<float>(static_cast<int32_t>(raw << (32 - 8 * valueSize))) / 0x1p31f;
  }
};

/// Empty when the chunk is absent or cut short.
std::string_view FindChunk(std::string_view bytes, std::string_view id) {
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const size_t size = LittleEndian(bytes, at + 4, 4);
    // The loop's condition keeps this subtraction from wrapping below 0.
    if (size > bytes.size() - at - 8) break;
    if (bytes.substr(at, 4) == id) return bytes.substr(at + 8, size);
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  return {};
}

std::optional<Wave> OpenWave(std::string_view bytes) {
  constexpr uint32_t kIntegers = 1;
  constexpr uint32_t kFloats = 3;
  constexpr uint32_t kExtensible = 0xFFFE;
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return {};
  const std::string_view format = FindChunk(bytes, "fmt ");
  if (format.size() < 16) return {};
  uint32_t encoding = LittleEndian(format, 0, 2);
  // The extensible format keeps the actual encoding further on, at the start of its subformat
  // field.
  if (encoding == kExtensible && format.size() >= 26) encoding = LittleEndian(format, 24, 2);

  Wave wave{.channels = LittleEndian(format, 2, 2),
            .valueSize = LittleEndian(format, 14, 2) / 8,
            .isFloat = encoding == kFloats,
            .data = FindChunk(bytes, "data")};
  const bool known = wave.isFloat
                         ? wave.valueSize == 4
                         : encoding == kIntegers && wave.valueSize >= 1 && wave.valueSize <= 4;
  // Also rules out a division by zero in the sample count below.
  if (!known || wave.channels == 0) return {};
  const auto info =
      Plausible(wave.data.size() / (wave.channels * wave.valueSize), LittleEndian(format, 4, 4));
  if (!info) return {};
  wave.info = *info;
  return wave;
}

Samples DecodeWave(const Wave& wave) {
  Samples samples{std::vector<float>(wave.info.sampleCount), wave.info.rate};
  for (size_t i = 0; i < samples.values.size() * wave.channels; ++i) {
    // Each channel adds its share, so the sum is their average and stays from -1 to 1.
    samples.values[i / wave.channels] += wave.Value(i) / static_cast<float>(wave.channels);
  }
  return samples;
}

/// The library's callbacks over bytes in memory.
struct OggReader {
  std::string_view bytes;
  size_t position = 0;

  static size_t Read(void* target, size_t size, size_t count, void* source) {
    auto& reader = *static_cast<OggReader*>(source);
    // `copy` stops at the end of the bytes, and returns 0 there. It throws if the position lies
    // beyond the end, which the check in Seek prevents.
    const size_t read =
        reader.bytes.copy(static_cast<char*>(target), size * count, reader.position);
    reader.position += read;
    return read / size;
  }

  static int Seek(void* source, ogg_int64_t offset, int origin) {
    auto& reader = *static_cast<OggReader*>(source);
    if (origin == SEEK_CUR) offset += static_cast<ogg_int64_t>(reader.position);
    if (origin == SEEK_END) offset += std::ssize(reader.bytes);
    if (offset < 0 || offset > std::ssize(reader.bytes)) return -1;
    reader.position = offset;
    return 0;
  }

  static long Tell(void* source) {
    return static_cast<long>(static_cast<OggReader*>(source)->position);
  }
};

bool OpenOgg(OggReader& reader, OggVorbis_File& file) {
  // No close callback, as the reader does not own the bytes. The library keeps the reader's
  // address, so the reader must stay in place for as long as the file is open.
  const ov_callbacks callbacks{OggReader::Read, OggReader::Seek, nullptr, OggReader::Tell};
  return ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) == 0;
}

/// Mixes the channels of a decoded block into one.
float MixedValue(float** block, int channels, long index) {
  float sum = 0;
  for (int channel = 0; channel < channels; ++channel)
    sum += block[channel][index];
  return std::clamp(sum / static_cast<float>(channels), -1.0f, 1.0f);
}

std::optional<Samples> DecodeOgg(std::string_view bytes, SoundFileInfo info) {
  OggReader reader{bytes};
  OggVorbis_File file;
  if (!OpenOgg(reader, file)) return {};

  Samples samples{.rate = info.rate};
  // Its length is known from its last page: grown as it is read, a long clip such as a piece of
  // music would hold up to twice its samples.
  const auto length = static_cast<size_t>(info.sampleCount);
  samples.values.reserve(length);
  float** block = nullptr;
  long count = 0;
  while ((count = ov_read_float(&file, &block, 4096, nullptr)) > 0) {
    const int channels = ov_info(&file, -1)->channels;
    // Never takes more than the probed length, so the reserved space is enough.
    count = std::min<long>(count, static_cast<long>(length - samples.values.size()));
    for (long i = 0; i < count; ++i)
      samples.values.push_back(MixedValue(block, channels, i));
  }
  ov_clear(&file);
  // A negative count is an error or a gap in the data, and fails the whole decoding. A stream that
  // merely ends early is filled up with silence below.
  if (count < 0) return {};
  samples.values.resize(length);
  return samples;
}

/// Walks the pages, whose checksums show any damage, and reads the length off the last.
std::optional<SoundFileInfo> ProbeOgg(std::string_view bytes) {
  constexpr size_t kPageHeader = 27;
  uint64_t rate = 0;
  ogg_int64_t sampleCount = 0;
  bool ended = false;
  std::string copy;
  // Only a page marked as the last ends the loop well. A file cut off between two pages runs out
  // of bytes and fails the size check instead.
  while (!ended) {
    if (bytes.size() < kPageHeader || !bytes.starts_with("OggS")) return {};
    const size_t headerSize = kPageHeader + LittleEndian(bytes, kPageHeader - 1, 1);
    if (headerSize > bytes.size()) return {};
    size_t bodySize = 0;
    // The header ends in a table of segment sizes, whose sum is the body's size. Entries of 255
    // and 10 make a header of 29 bytes and a body of 265.
    for (size_t i = kPageHeader; i < headerSize; ++i)
      bodySize += LittleEndian(bytes, i, 1);
    if (headerSize + bodySize > bytes.size()) return {};

    copy = bytes.substr(0, headerSize + bodySize);
    auto* data = reinterpret_cast<unsigned char*>(copy.data());
    ogg_page page{data, static_cast<long>(headerSize), data + headerSize,
                  static_cast<long>(bodySize)};
    ogg_page_checksum_set(&page);
    // Setting the checksum writes it into the copy, so a copy that now differs from the file means
    // that the page is damaged.
    if (!bytes.starts_with(copy)) return {};

    const std::string_view body = bytes.substr(headerSize, bodySize);
    if (rate == 0) {
      // The first page holds the Vorbis identification header, with the rate at byte 12. Other Ogg
      // content is refused here.
      if (body.size() < 16 || !body.starts_with("\1vorbis")) return {};
      rate = LittleEndian(body, 12, 4);
    }
    // The position of a page counts the samples up to its end, so the last page's position is the
    // length.
    sampleCount = ogg_page_granulepos(&page);
    ended = ogg_page_eos(&page) != 0;
    bytes.remove_prefix(copy.size());
  }
  return Plausible(sampleCount, rate);
}

}  // namespace

std::optional<SoundFileInfo> ProbeSoundFile(std::string_view bytes) {
  if (const auto wave = OpenWave(bytes)) return wave->info;
  return ProbeOgg(bytes);
}

std::optional<Samples> DecodeSoundFile(std::string_view bytes) {
  if (const auto wave = OpenWave(bytes)) return DecodeWave(*wave);
  if (const auto info = ProbeOgg(bytes)) return DecodeOgg(bytes, *info);
  return std::nullopt;
}

// Lives on the heap and cannot be copied, since `file` holds the address of `reader`.
struct SoundReader::Decoder {
  OggReader reader;
  OggVorbis_File file{};
  bool open = false;
  /// The index of the next value that the file gives.
  size_t next = 0;

  ~Decoder() { Close(); }
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  void Close() {
    // Clears once for each successful opening, whether a failed seek, damage or the destructor
    // gets here first.
    if (std::exchange(open, false)) ov_clear(&file);
  }
};

SoundReader::SoundReader(std::shared_ptr<const EncodedSound> encoded)
    : sound(std::move(encoded)), decoder(std::make_unique<Decoder>()) {
  // The view stays valid because `sound` shares ownership of the bytes.
  decoder->reader.bytes = sound->bytes;
  decoder->open = OpenOgg(decoder->reader, decoder->file);
}

// Defined here, where Decoder is complete, as unique_ptr needs for deleting it.
SoundReader::~SoundReader() = default;

float SoundReader::Decode(size_t index) {
  const auto count = static_cast<size_t>(sound->info.sampleCount);
  if (index >= count) return 0;
  // Further than this ahead, a seek decodes less than reading on would.
  constexpr size_t kFarAhead = 1 << 16;
  // `start + window.size()` always equals `decoder->next`, so the distance is measured from where
  // the file will read on. An index before `start` gets here because the unsigned subtraction in
  // At wraps to a huge number.
  if (index < start || index > start + window.size() + kFarAhead) Seek(index);
  // Ends, because with the index below `count` each call adds at least one value, decoded or
  // silent.
  while (index >= start + window.size())
    DecodeNext();
  return window[index - start];
}

void SoundReader::Seek(size_t index) {
  window.clear();
  start = index;
  decoder->next = index;
  if (!decoder->open) {
    // A fresh opening reads the headers from the first byte.
    decoder->reader.position = 0;
    decoder->open = OpenOgg(decoder->reader, decoder->file);
  }
  // After a failed seek the decoder's position is unknown. Once closed, it yields silence until
  // the next seek.
  if (decoder->open && ov_pcm_seek(&decoder->file, static_cast<ogg_int64_t>(index)) != 0)
    decoder->Close();
}

void SoundReader::DecodeNext() {
  constexpr long kBlock = 4096;
  const auto count = static_cast<size_t>(sound->info.sampleCount);
  if (!window.empty()) {
    // A window of values 0 to 4095 shrinks to value 4095 alone, and the next block goes behind it.
    // Reading at 4095.5 needs 4095 and 4096, and would otherwise seek back again and again.
    start += window.size() - 1;
    window.erase(window.begin(), window.end() - 1);
  }
  float** block = nullptr;
  long read = decoder->open ? ov_read_float(&decoder->file, &block, kBlock, nullptr) : 0;
  if (read > 0) {
    const int channels = ov_info(&decoder->file, -1)->channels;
    // Stops at the probed length, so `next` never passes `count` and the subtraction cannot wrap.
    read = std::min<long>(read, static_cast<long>(count - decoder->next));
    const size_t held = window.size();
    window.resize(held + static_cast<size_t>(read));
    for (long i = 0; i < read; ++i)
      window[held + static_cast<size_t>(i)] = MixedValue(block, channels, i);
  } else {
    // Past the file's last value, or damaged: silence up to its length, or to a seek that opens
    // it again.
    if (read < 0) decoder->Close();
    read = std::min<long>(kBlock, static_cast<long>(count - decoder->next));
    window.insert(window.end(), read, 0.0f);
  }
  decoder->next += read;
}

}  // namespace brinko
