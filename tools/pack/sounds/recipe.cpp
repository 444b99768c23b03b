#include "tools/pack/sounds/recipe.h"

#include <fstream>

#include "platform/audio/sound_file.h"

namespace brinko::pack {
namespace {

constexpr int kRate = 32000;
constexpr const char* kRecordings = "/usr/share/tuxpaint/stamps";

size_t SampleAt(float seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

Samples ReadRecording(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  auto samples = DecodeSoundFile(std::string(std::istreambuf_iterator(file), {}));
  if (!samples) throw std::runtime_error(fmt::format("cannot decode {}", path.string()));
  TrimSilence(*samples);
  return std::move(*samples);
}

Samples RenderSource(const Recipe::Layer& layer) {
  if (const auto* score = std::get_if<Score>(&layer.source)) return RenderScore(*score, kRate);
  if (const auto* sweep = std::get_if<Sweep>(&layer.source)) return RenderSweep(*sweep, kRate);
  return ReadRecording(std::get<std::filesystem::path>(layer.source));
}

void Add(const Recipe::Layer& layer, std::vector<float>& mix) {
  Samples samples = RenderSource(layer);
  samples.rate = static_cast<int>(static_cast<float>(samples.rate) * layer.speed);
  samples = Resample(samples, kRate);
  Level(samples, kStandardLoudness * layer.volume);
  for (const float seconds : layer.at) {
    const size_t start = SampleAt(seconds);
    mix.resize(std::max(mix.size(), start + samples.values.size()));
    for (size_t i = 0; i < samples.values.size(); ++i)
      mix[start + i] += samples.values[i];
  }
}

void FoldIntoLoop(const Recipe& recipe, std::vector<float>& mix) {
  float seconds = recipe.seconds;
  for (const Recipe::Layer& layer : recipe.layers) {
    const auto* score = std::get_if<Score>(&layer.source);
    if (score && recipe.seconds == 0) seconds = std::max(seconds, score->seconds);
  }
  const size_t size = SampleAt(seconds);
  if (size == 0) return;
  for (size_t i = size; i < mix.size(); ++i)
    mix[i % size] += mix[i];
  mix.resize(size);
}

void FadeOut(std::vector<float>& mix) {
  const size_t count = std::min(mix.size() / 4, SampleAt(0.25f));
  for (size_t i = 0; i < count; ++i) {
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

std::map<std::string, std::filesystem::path, std::less<>> ListRecordings() {
  std::map<std::string, std::filesystem::path, std::less<>> recordings;
  for (const auto& file : std::filesystem::recursive_directory_iterator(kRecordings)) {
    if (file.path().extension() != ".ogg") continue;
    auto& known = recordings[file.path().stem()];
    known = std::max(known, file.path());
  }
  return recordings;
}

}  // namespace

Samples Render(const Recipe& recipe) {
  Samples mix{.rate = kRate};
  for (const Recipe::Layer& layer : recipe.layers)
    Add(layer, mix.values);
  if (recipe.loop) {
    FoldIntoLoop(recipe, mix.values);
  } else {
    TrimSilence(mix);
    if (recipe.seconds > 0 && recipe.seconds < mix.Seconds()) {
      mix.values.resize(SampleAt(recipe.seconds));
      FadeOut(mix.values);
    }
  }
  if (Loudness(mix) == 0) throw std::runtime_error("the sound is silent");
  Level(mix, kStandardLoudness * recipe.volume);
  return mix;
}

std::filesystem::path FindRecording(std::string_view name) {
  static const auto recordings = ListRecordings();
  const auto found = recordings.find(name);
  if (found == recordings.end())
    throw std::invalid_argument(fmt::format("there is no recording '{}'", name));
  return found->second;
}

}  // namespace brinko::pack
