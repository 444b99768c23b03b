/*
 * Encodes mono samples as an Ogg Vorbis stream in memory. Encoder writes the headers when it is
 * built, Write passes samples through analysis and queues the packets, and Finish ends the stream
 * and hands over the bytes. Write must not be called again after Finish.
 */
#include "tools/pack/sounds/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

namespace brinko::pack {
namespace {

constexpr float kQuality = 0.3f;

class Encoder final {
 public:
  explicit Encoder(int rate) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, kQuality) != 0) {
      // The destructor does not run when a constructor throws, so info is cleared by hand.
      vorbis_info_clear(&info);
      throw std::runtime_error(fmt::format("cannot encode sound at {} Hz", rate));
    }
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    // A fixed serial number instead of a random one keeps the output the same from run to run.
    ogg_stream_init(&stream, 1);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
      ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // Closes the page after the headers, because Vorbis wants the sound to begin on a new one.
    Flush();
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    // Taken down in the reverse order of building, as the later parts refer to the earlier ones.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  /// No values at all end the stream.
  void Write(std::span<const float> values) {
    const auto count = static_cast<int>(values.size());
    // The one channel is at index 0.
    if (count > 0) std::ranges::copy(values, vorbis_analysis_buffer(&state, count)[0]);
    vorbis_analysis_wrote(&state, count);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state, &packet) == 1)
        ogg_stream_packetin(&stream, &packet);
    }
  }

  std::string Finish() {
    Write({});
    Flush();
    return std::move(bytes);
  }

 private:
  void Flush() {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info;
  vorbis_dsp_state state;
  vorbis_block block;
  ogg_stream_state stream;
  std::string bytes;
};

}  // namespace

std::string EncodeOgg(const Samples& samples) {
  Encoder encoder(samples.rate);
  // Samples without values skip the loop, and Finish still ends the stream. 10000 values go in as
  // 4096, 4096 and 1808.
  for (std::span<const float> rest = samples.values; !rest.empty();) {
    const size_t count = std::min<size_t>(rest.size(), 4096);
    encoder.Write(rest.first(count));
    rest = rest.subspan(count);
  }
  return encoder.Finish();
}

}  // namespace brinko::pack
