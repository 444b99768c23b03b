#include "platform/audio/speech.h"

#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/audio/synthesizer_stack.h"
#include "platform/base/errors.h"

namespace brinko {
namespace {

constexpr std::string_view kSignature = "speech";
/// A pause between words, in tens of milliseconds. Without one, the synthesiser joins most words of
/// an instruction (a gap of 30 ms at only 15% of Spanish word boundaries); with it a child hears
/// each word apart (57% of Spanish boundaries, 92% of English ones), and lines grow 15% longer.
constexpr int kWordGap = 3;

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

/// The synthesiser holds one voice at a time.
std::mutex& SynthesizerLock() {
  static std::mutex mutex;
  return mutex;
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

struct SpeechAhead::State {
  SpokenLine line;
  bool begun = false;
  bool made = false;
  std::optional<Samples> samples;
};

namespace {

/// One thread, as the synthesiser holds one voice at a time.
class SpeechThread {
 public:
  /// Never destroyed: the thread may be waiting for work while the process ends.
  static SpeechThread& Get() {
    static SpeechThread& thread = *new SpeechThread;
    return thread;
  }

  void Ask(const std::shared_ptr<SpeechAhead::State>& state) {
    const std::scoped_lock lock(mutex);
    queue.push_back(state);
    changed.notify_all();
  }

  bool Made(const SpeechAhead::State& state) {
    const std::scoped_lock lock(mutex);
    return state.made;
  }

  std::optional<Samples> Take(const std::shared_ptr<SpeechAhead::State>& state) {
    std::unique_lock lock(mutex);
    if (!state->begun) {
      std::erase_if(queue, [&](const std::weak_ptr<SpeechAhead::State>& queued) {
        return queued.lock() == state;
      });
      queue.push_front(state);
      changed.notify_all();
    }
    changed.wait(lock, [&] { return state->made; });
    return std::exchange(state->samples, std::nullopt);
  }

 private:
  SpeechThread() {
    std::thread([this] { Run(); }).detach();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return !queue.empty(); });
      const std::shared_ptr<SpeechAhead::State> state = queue.front().lock();
      queue.pop_front();
      if (!state) continue;
      state->begun = true;
      lock.unlock();
      std::optional<Samples> samples = Synthesize(state->line);
      lock.lock();
      state->samples = std::move(samples);
      state->made = true;
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::weak_ptr<SpeechAhead::State>> queue;
};

}  // namespace

bool SpeechAhead::Made() const {
  return SpeechThread::Get().Made(*state);
}

std::optional<Samples> SpeechAhead::Take() {
  return SpeechThread::Get().Take(state);
}

std::shared_ptr<SpeechAhead> SynthesizeAhead(SpokenLine line) {
  auto state = std::make_shared<SpeechAhead::State>(SpeechAhead::State{.line = std::move(line)});
  SpeechThread::Get().Ask(state);
  return std::shared_ptr<SpeechAhead>(new SpeechAhead(std::move(state)));
}

std::string SpokenLine::Encode() const {
  if (sampleCount > 0) {
    return fmt::format("{} {} {} {} {} {} {}\n{}", kSignature, voice, wordsPerMinute, pitch, range,
                       rate, sampleCount, text);
  }
  return fmt::format("{} {} {} {} {}\n{}", kSignature, voice, wordsPerMinute, pitch, range, text);
}

std::optional<SpokenLine> SpokenLine::Parse(std::string_view bytes) {
  const size_t headerEnd = bytes.find('\n');
  if (!bytes.starts_with(kSignature) || headerEnd == bytes.npos) return std::nullopt;
  SpokenLine line{.text = std::string(bytes.substr(headerEnd + 1))};
  std::istringstream header(std::string(bytes.substr(0, headerEnd).substr(kSignature.size())));
  if (!(header >> line.voice >> line.wordsPerMinute >> line.pitch >> line.range))
    return std::nullopt;
  // A packed line also tells what it comes to; an older one does not.
  if (!(header >> std::ws).eof() &&
      (!(header >> line.rate >> line.sampleCount) || !(header >> std::ws).eof() ||
       line.rate < 8000 || line.rate > 96000 || line.sampleCount <= 0 ||
       line.sampleCount > line.rate * 600)) {
    return std::nullopt;
  }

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
  const std::scoped_lock lock(SynthesizerLock());
  static const int rate = StartSynthesizer();
  if (rate <= 0 || espeak_SetVoiceByName(line.voice.c_str()) != EE_OK) return std::nullopt;
  espeak_SetParameter(espeakRATE, line.wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, line.pitch, 0);
  espeak_SetParameter(espeakRANGE, line.range, 0);
  espeak_SetParameter(espeakWORDGAP, kWordGap, 0);
  // Some variants clip at full volume.
  espeak_SetParameter(espeakVOLUME, 60, 0);

  Samples samples{.rate = rate};
  const std::string text = Speakable(line.text);
  const espeak_ERROR error = AboveSpaces([&] {
    return espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                        espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &samples.values);
  });
  if (error != EE_OK) return std::nullopt;
  SetLoudness(samples);

  // The synthesiser's pitch wavers from one line into the next, which moves the end by a few
  // samples. Rounding up hides that, except for a line that ends right on a tenth.
  const size_t tenth = rate / 10;
  samples.values.resize((samples.values.size() / tenth + 1) * tenth);
  // A packed line keeps the length it was packed with, which the game may already have counted on;
  // the few samples gained or lost are the silence at its end.
  if (line.sampleCount > 0 && line.rate == rate) samples.values.resize(line.sampleCount);
  return samples;
}

std::optional<std::string> Phonemes(const SpokenLine& line) {
  const std::scoped_lock lock(SynthesizerLock());
  static const int rate = StartSynthesizer();
  if (rate <= 0 || espeak_SetVoiceByName(line.voice.c_str()) != EE_OK) return std::nullopt;
  std::string result;
  const auto add = [&result](std::string_view phonemes) {
    if (!result.empty() && !phonemes.empty()) result += ' ';
    result += phonemes;
  };
  std::string_view rest = line.text;
  while (!rest.empty()) {
    const size_t open = rest.find("[[");
    const std::string text = Speakable(rest.substr(0, open));
    const void* next = text.c_str();
    while (next) {
      const char* clause =
          AboveSpaces([&] { return espeak_TextToPhonemes(&next, espeakCHARS_UTF8, 0); });
      if (clause) add(clause);
    }
    if (open == rest.npos) break;
    const size_t close = rest.find("]]", open);
    add(rest.substr(open + 2, close == rest.npos ? rest.npos : close - open - 2));
    rest.remove_prefix(close == rest.npos ? rest.size() : close + 2);
  }
  return result;
}

SpokenLine Measured(SpokenLine line) {
  line.rate = line.sampleCount = 0;
  if (const std::optional<Samples> samples = Synthesize(line)) {
    line.rate = samples->rate;
    line.sampleCount = Count(samples->values);
  }
  return line;
}

}  // namespace brinko
