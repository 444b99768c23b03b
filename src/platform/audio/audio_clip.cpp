#include "platform/audio/audio_clip.h"

#include <algorithm>

#include "platform/assets/asset_entry.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/speech.h"
#include "platform/base/game_thread.h"
#include "platform/base/log.h"

namespace brinko {
namespace {

/// Longer recordings are decoded as they play.
constexpr int kLongestDecodedSeconds = 15;

/// Those read within a `VoicesMadeAhead`, while one lasts.
std::vector<std::weak_ptr<AudioClip>>* readAhead = nullptr;

/// Open while a board is dealt.
int dealing = 0;
/// The lines begun for the last board dealt.
std::vector<Asset<AudioClip>>& ForTheBoard() {
  static std::vector<Asset<AudioClip>> clips;
  return clips;
}

}  // namespace

VoicesMadeAhead::VoicesMadeAhead() {
  if (readAhead) throw std::logic_error("voices are made ahead already");
  readAhead = new std::vector<std::weak_ptr<AudioClip>>;
}

VoicesMadeAhead::~VoicesMadeAhead() {
  const std::unique_ptr<std::vector<std::weak_ptr<AudioClip>>> read(
      std::exchange(readAhead, nullptr));
  for (const std::weak_ptr<AudioClip>& each : *read) {
    const std::shared_ptr<AudioClip> clip = each.lock();
    if (clip && !clip->Encoded()) clip->GetSamples();
  }
}

VoicesForTheBoard::VoicesForTheBoard() {
  // Those of the board before that are made are its bundles' now.
  if (dealing++ == 0)
    std::erase_if(ForTheBoard(), [](const Asset<AudioClip>& clip) { return !clip->maker; });
}

VoicesForTheBoard::~VoicesForTheBoard() {
  --dealing;
}

bool VoicesForTheBoard::Open() {
  return dealing > 0;
}

bool VoicesForTheBoard::MakeAFew() {
  // So many a frame, whether or not the speech thread has made them yet, so that the frames that
  // a board takes do not hang on how busy the machine is. Its board is hidden: paid ahead.
  constexpr int kAFrame = 4;
  const GameThread::PayingAhead ahead;
  int made = 0;
  for (const Asset<AudioClip>& clip : ForTheBoard()) {
    if (!clip->maker) continue;
    if (made++ == kAFrame) return false;
    clip->GetSamples();
  }
  return true;
}

void VoicesForTheBoard::LetGo() {
  ForTheBoard().clear();
}

Asset<AudioClip> AudioClip::Decode(const AssetEntry& entry) {
  if (entry.Kind() != AssetKind::Sound && entry.Kind() != AssetKind::Speech) return nullptr;
  return FromBytes(entry.Name(), entry.Read());
}

Asset<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  if (auto line = SpokenLine::Parse(bytes)) return FromSpeech(std::move(name), std::move(*line));
  const auto info = ProbeSoundFile(bytes);
  if (!info) {
    LogError("The sound {} is damaged", name);
    return nullptr;
  }
  const bool streamed =
      bytes.starts_with("OggS") && info->sampleCount / info->rate >= kLongestDecodedSeconds;
  auto sound = std::make_shared<const EncodedSound>(std::move(bytes), *info);
  auto clip = Deferred(std::move(name), [sound] { return DecodeSoundFile(sound->bytes); });
  clip->rate = info->rate;
  clip->sampleCount = info->sampleCount;
  if (streamed) clip->encoded = std::move(sound);
  return clip;
}

Asset<AudioClip> AudioClip::FromSpeech(std::string name, SpokenLine line) {
  if (line.sampleCount <= 0)
    return Deferred(std::move(name), [line = std::move(line)] { return Synthesize(line); });
  // Its length is known, so it is made on the speech thread while the game goes on; but it joins
  // the mix only once made, so a board begins the lines that it says before it shows.
  // One begun for a board that is dealt hidden is made before the board shows.
  if (dealing == 0) GameThread::Count(GameThread::Cost::Voice, "voice " + name);
  const int rate = line.rate;
  const int sampleCount = line.sampleCount;
  std::shared_ptr<SpeechAhead> ahead = SynthesizeAhead(std::move(line));
  auto clip = Deferred(std::move(name), [ahead] { return ahead->Take(); });
  clip->rate = rate;
  clip->sampleCount = sampleCount;
  clip->ahead = std::move(ahead);
  if (dealing > 0) ForTheBoard().push_back(clip);
  return clip;
}

bool AudioClip::Ready() const {
  return !maker || !ahead || ahead->Made();
}

const std::shared_ptr<const EncodedSound>& AudioClip::Encoded() const {
  return encoded;
}

Asset<AudioClip> AudioClip::Deferred(std::string name, Maker maker) {
  auto clip = MakeAsset<AudioClip>(std::move(name), Samples{.rate = 0});
  clip->maker = std::move(maker);
  if (readAhead) readAhead->push_back(clip.Shared());
  return clip;
}

AudioClip::AudioClip(std::string name, Samples samples) : name(std::move(name)) {
  SetSamples(std::move(samples));
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(SampleCount()) / Frequency());
}

float LengthOf(const Asset<AudioClip>& clip) {
  return clip ? clip->Length() : 0;
}

int AudioClip::Frequency() const {
  if (rate == 0) GetSamples();
  return rate;
}

int AudioClip::SampleCount() const {
  if (rate == 0) GetSamples();
  return sampleCount;
}

const std::shared_ptr<const Samples>& AudioClip::GetSamples() const {
  if (!maker) return samples;
  if (!Ready() || !ahead) GameThread::Count(GameThread::Cost::Decode, "sound " + name);
  std::optional<Samples> made = std::exchange(maker, nullptr)();
  if (!made) {
    LogError("The sound {} cannot be decoded", name);
    made.emplace().values.resize(sampleCount);
    if (rate != 0) made->rate = rate;
  }
  rate = made->rate;
  sampleCount = Count(made->values);
  samples = std::make_shared<const Samples>(std::move(*made));
  encoded = nullptr;
  return samples;
}

void AudioClip::SetSamples(Samples replacement) {
  maker = nullptr;
  encoded = nullptr;
  rate = replacement.rate;
  sampleCount = Count(replacement.values);
  samples = std::make_shared<const Samples>(std::move(replacement));
}

}  // namespace brinko
