/*
 * Turns note text into timed MIDI keys and plays them through FluidSynth into mono samples.
 * ParseScore picks a bank and program by instrument name, and Append adds notes with score.seconds
 * as the write position, so repeated calls follow one another. RenderScore sorts presses and
 * releases, has the synthesiser write audio up to each in turn, then mixes, centres and trims the
 * result.
 */
#include "tools/pack/sounds/score.h"

#include <fluidsynth.h>

#include <mutex>

#include "platform/base/strings.h"

namespace brinko::pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kDrumBank = 128;
constexpr int kVelocity = 80;
constexpr float kRingSeconds = 1.5f;

struct Instrument {
  std::string_view name;
  int program;
  int bank = 0;
};

// Programs count from 0, so a General MIDI table that counts from 1 shows them one higher: piano
// is 1 there.
constexpr Instrument kInstruments[] = {
    {"piano", 0},        {"electric_piano", 4},   {"celesta", 8},
    {"glockenspiel", 9}, {"music_box", 10},       {"vibraphone", 11},
    {"marimba", 12},     {"xylophone", 13},       {"bells", 14},
    {"organ", 19},       {"accordion", 21},       {"harmonica", 22},
    {"guitar", 24},      {"electric_guitar", 27}, {"bass", 32},
    {"violin", 40},      {"viola", 41},           {"cello", 42},
    {"double_bass", 43}, {"pizzicato", 45},       {"harp", 46},
    {"timpani", 47},     {"strings", 49},         {"choir", 52},
    {"trumpet", 56},     {"trombone", 57},        {"tuba", 58},
    {"horn", 60},        {"saxophone", 65},       {"oboe", 68},
    {"bassoon", 70},     {"clarinet", 71},        {"flute", 73},
    {"recorder", 74},    {"pan_flute", 75},       {"whistle", 78},
    {"ocarina", 79},     {"square", 80},          {"pad", 89},
    {"banjo", 105},      {"kalimba", 108},        {"bagpipe", 109},
    {"steel_drum", 114}, {"woodblock", 115},      {"seashore", 122},
    {"bird", 123},       {"telephone", 124},      {"helicopter", 125},
    {"applause", 126},   {"drums", 0, kDrumBank}};

[[noreturn]] void Reject(std::string_view what, std::string_view token) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", token, what));
}

/// "F#4", "Bb3", or a MIDI key, which is how drums are named.
int ParseKey(std::string_view token) {
  if (const auto key = ParseInt(token)) return *key;
  // The blanks stand for the black keys, so a letter's position is its semitone above C: F is
  // found at 5. "Bb3" gives 12 * 4 + 11 - 1 = 58.
  const size_t step = std::string_view("C D EF G A B").find(token.front());
  if (step == token.npos || token.size() < 2) Reject("a pitch", token);
  const int accidental = token[1] == '#' ? 1 : (token[1] == 'b' ? -1 : 0);
  const auto octave = ParseInt(token.substr(accidental == 0 ? 1 : 2));
  if (!octave) Reject("a pitch", token);
  return 12 * (*octave + 1) + static_cast<int>(step) + accidental;
}

// The root is the chord without its final m, which affects only the third. Step 3 of "A2m" is 45 +
// 3 = 48, and of "A2" 45 + 4 = 49.
int ChordKey(std::string_view chord, std::string_view token) {
  const bool minor = chord.size() > 1 && chord.ends_with('m');
  const int third = minor ? 3 : 4;
  const std::map<std::string_view, int> steps = {{"1", 0},  {"3", third},       {"5", 7},
                                                 {"8", 12}, {"10", 12 + third}, {"12", 19}};
  const auto step = steps.find(token);
  if (step == steps.end()) Reject("a step of a chord (1, 3, 5, 8, 10, 12)", token);
  return ParseKey(chord.substr(0, chord.size() - (minor ? 1 : 0))) + step->second;
}

void Append(Score& score, std::string_view notes, std::string_view chord, float beatSeconds) {
  for (const std::string_view token : SplitNonEmpty(notes, ' ')) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    const auto beats = colon == token.npos ? 1 : ParseFloat(token.substr(colon + 1));
    // Written as a negated comparison so that NaN is refused along with zero and negative beats.
    if (!beats || !(*beats > 0)) Reject("a note with its beats", token);
    const float seconds = *beats * beatSeconds;
    for (const std::string_view pitch : SplitNonEmpty(token.substr(0, colon), '+')) {
      if (pitch == "r") continue;
      const int key = chord.empty() ? ParseKey(pitch) : ChordKey(chord, pitch);
      if (key < 0 || key > 127) Reject("a playable pitch", pitch);
      score.notes.push_back({key, score.seconds, seconds});
    }
    score.seconds += seconds;
  }
}

// The field order is the sort order. At one sample false sorts before true, so a key is released
// before it is pressed again; the other way round, the release would end the new note.
struct KeyEvent {
  size_t sample;
  bool down;
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Score& score, int rate) {
  const auto sampleAt = [rate](float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(rate));
  };
  std::vector<KeyEvent> events;
  for (const Note& note : score.notes) {
    events.push_back({sampleAt(note.start), true, note.key});
    // Letting go at 97% of the length leaves a gap before the next note: half a second at 48000 is
    // released near sample 23280, and the next press is at 24000.
    events.push_back({sampleAt(note.start + 0.97f * note.seconds), false, note.key});
  }
  std::ranges::sort(events);
  return events;
}

/// Some of the soundfont's instruments sit off zero, which would count as loudness.
void RemoveOffset(std::vector<float>& values) {
  float offset = 0;
  for (float& value : values) {
    // The offset follows the running mean, closing 1/256 of the distance per sample, so a steady
    // level falls to about a third after 256 samples.
    offset += (value - offset) / 256;
    value -= offset;
  }
}

}  // namespace

Score ParseScore(std::string_view instrument, std::string_view notes, std::string_view chords,
                 float beatSeconds) {
  const auto* found = std::ranges::find(kInstruments, instrument, &Instrument::name);
  if (found == std::end(kInstruments)) Reject("an instrument", instrument);
  Score score{.bank = found->bank, .program = found->program};
  if (chords.empty()) Append(score, notes, {}, beatSeconds);
  // The notes are replayed whole for each chord, from where the last ended: two beats of 0.5
  // seconds over "C3 A2m" start the second chord at 1 second and end at 2.
  for (const std::string_view chord : SplitNonEmpty(chords, ' ')) {
    if (chord != "|") Append(score, notes, chord, beatSeconds);
  }
  return score;
}

Samples RenderScore(const Score& score, int rate) {
  // The library sets itself up on first use and shares loaded samples, neither of them safely.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

  // Declared before the synthesiser and so destroyed after it, as the synthesiser needs its
  // settings while it lives.
  const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(
      new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(
      new_fluid_synth(settings.get()), delete_fluid_synth);
  const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
  // A font that failed to load also ends here, since its id matches no font.
  if (fluid_synth_program_select(synth.get(), 0, font, score.bank, score.program) != FLUID_OK) {
    throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
  }

  const auto total = static_cast<size_t>((score.seconds + kRingSeconds) * static_cast<float>(rate));
  std::vector<float> left(total);
  std::vector<float> right(total);
  size_t written = 0;
  const auto playUntil = [&](size_t sample) {
    // The difference is unsigned, so calls must come in rising order, which the sorted events
    // give. Releases fall before score.seconds ends, so total comes last.
    fluid_synth_write_float(synth.get(), static_cast<int>(sample - written), left.data() + written,
                            0, 1, right.data() + written, 0, 1);
    written = sample;
  };
  for (const KeyEvent& event : KeyEvents(score, rate)) {
    playUntil(event.sample);
    // In MIDI a press with velocity 0 is a release.
    fluid_synth_noteon(synth.get(), 0, event.key, event.down ? kVelocity : 0);
  }
  playUntil(total);
  std::ranges::transform(left, right, left.begin(), std::plus());
  RemoveOffset(left);

  // Trailing samples up to 1/300 of the highest count as silence: with a peak of 0.6, those within
  // 0.002. A score without sound has a floor of 0 and ends up empty.
  const float floor = std::ranges::max(left) / 300;
  while (!left.empty() && std::abs(left.back()) <= floor)
    left.pop_back();
  return {std::move(left), rate};
}

}  // namespace brinko::pack
