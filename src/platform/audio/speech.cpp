#include "platform/audio/speech.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <sstream>

namespace brinko {
namespace {

constexpr std::string_view kSignature = "speech";

int Collect(short* block, int count, espeak_EVENT* events) {
  auto& values = *static_cast<std::vector<float>*>(events->user_data);
  for (int i = 0; block && i < count; ++i)
    values.push_back(static_cast<float>(block[i]) / 32768);
  return 0;
}

/// The sample rate, which is not positive when the synthesiser's data is not installed.
int StartSynthesizer() {
  const int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate > 0) espeak_SetSynthCallback(Collect);
  return rate;
}

/// Drops rich-text tags, and the underscores that stand for a gap in a sentence.
std::string Speakable(std::string_view text) {
  std::string result;
  bool inPhonemes = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("[[") || rest.starts_with("]]")) inPhonemes = rest.front() == '[';
    const bool isTag =
        rest.front() == '<' && !rest.starts_with("< ") && rest.find('>') != rest.npos;
    if (isTag && !inPhonemes) {
      i += rest.find('>');
    } else {
      result += rest.front() == '_' && !inPhonemes ? ' ' : rest.front();
    }
  }
  return result;
}

}  // namespace

std::string SpokenLine::Encode() const {
  return fmt::format("{} {} {} {} {}\n{}", kSignature, voice, wordsPerMinute, pitch, range, text);
}

std::optional<SpokenLine> SpokenLine::Parse(std::string_view bytes) {
  const size_t headerEnd = bytes.find('\n');
  if (!bytes.starts_with(kSignature) || headerEnd == bytes.npos) return std::nullopt;
  SpokenLine line{.text = std::string(bytes.substr(headerEnd + 1))};
  std::istringstream header(std::string(bytes.substr(0, headerEnd).substr(kSignature.size())));
  if (!(header >> line.voice >> line.wordsPerMinute >> line.pitch >> line.range))
    return std::nullopt;

  // The synthesiser makes a file name of the voice, in a buffer of fixed size.
  const bool plainName = line.voice.size() <= 30 && line.voice.find_first_of("/.") == bytes.npos;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!plainName || !within(line.wordsPerMinute, 80, 450) || !within(line.pitch, 0, 99) ||
      !within(line.range, 0, 99)) {
    return std::nullopt;
  }
  return line;
}

std::optional<Samples> Synthesize(const SpokenLine& line) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  static const int rate = StartSynthesizer();
  if (rate <= 0 || espeak_SetVoiceByName(line.voice.c_str()) != EE_OK) return std::nullopt;
  espeak_SetParameter(espeakRATE, line.wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, line.pitch, 0);
  espeak_SetParameter(espeakRANGE, line.range, 0);
  // Some variants clip at full volume.
  espeak_SetParameter(espeakVOLUME, 60, 0);

  Samples samples{.rate = rate};
  const std::string text = Speakable(line.text);
  if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &samples.values) != EE_OK) {
    return std::nullopt;
  }
  SetLoudness(samples);

  // The synthesiser's pitch wavers from one line into the next, which moves the end by a few
  // samples. Rounding up hides that, except for a line that ends right on a tenth.
  const size_t tenth = rate / 10;
  samples.values.resize((samples.values.size() / tenth + 1) * tenth);
  return samples;
}

}  // namespace brinko
