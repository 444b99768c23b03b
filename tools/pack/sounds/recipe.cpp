/*
 * Renders a sound from a YAML recipe, which may be a name, a list of layers or a map of settings.
 * Render calls itself through Named, Mixed and Origin until it reaches a score, a sweep or a sound
 * file, then Arrange places the result in time and its loudness is set. A Context goes down by
 * value, so a layer cannot change the tempo or depth of its neighbours. Parts are brought to one
 * sample rate before they are mixed.
 */
#include "tools/pack/sounds/recipe.h"

#include "platform/audio/sound_file.h"
#include "tools/pack/sounds/score.h"
#include "tools/pack/sounds/sweep.h"

namespace brinko::pack {
namespace {

constexpr int kRate = 32000;
constexpr int kDeepestNesting = 8;
// In seconds, for a recording played by its bare name. One taken through "recording" or "file" is
// not cut to this.
constexpr float kLongestRecording = 4;
constexpr const char* kRecordings = "/usr/share/tuxpaint/stamps";
constexpr const char* kLibrary[] = {"effects", "jingles", "ambience", "music"};

struct Track {
  Samples samples{.rate = kRate};
  /// Where its longest score ends, which is where it loops unless it is told otherwise.
  float scoreSeconds = 0;
};

/// What a layer takes over from the recipe around it.
struct Context {
  float tempo = 120;
  int depth = 0;
};

size_t SampleAt(float seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

float NumberIn(const Source& value, float low, float high) {
  const float number = value.Number();
  // Written as a negation so that a NaN, which fails both comparisons, is refused too.
  if (!(number >= low && number <= high)) value.Fail(fmt::format("expected {} to {}", low, high));
  return number;
}

float NumberIn(const Source& value, float low, float high, float fallback) {
  return value ? NumberIn(value, low, high) : fallback;
}

void AddAt(Samples& mix, const Samples& part, size_t start) {
  // The mix grows to hold the part but never shrinks, and a gap before the part is silence.
  mix.values.resize(std::max(mix.values.size(), start + part.values.size()));
  for (size_t i = 0; i < part.values.size(); ++i)
    mix.values[start + i] += part.values[i];
}

void FadeOutAt(Samples& samples, float seconds) {
  // A sound that is already short enough keeps its own ending.
  if (seconds >= samples.Seconds()) return;
  auto& values = samples.values;
  values.resize(SampleAt(seconds));
  // The fade takes the last 0.4 seconds, or a third of a short sound: 0.2 seconds of 0.6. It runs
  // backwards from the last value, which becomes 0.
  const size_t count = std::min(values.size() / 3, SampleAt(0.4f));
  for (size_t i = 0; i < count; ++i) {
    values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

/// What rings past the end is added to the start, so that the joint cannot be heard.
void FoldIntoLoop(Samples& samples, float seconds) {
  const size_t size = SampleAt(seconds);
  // With a size of 100, value 230 is added to value 30. A sound shorter than the period is filled
  // up with silence by the resize.
  for (size_t i = size; i < samples.values.size(); ++i)
    samples.values[i % size] += samples.values[i];
  samples.values.resize(size);
}

std::map<std::string, std::filesystem::path> ListRecordings() {
  std::map<std::string, std::filesystem::path> recordings;
  for (const auto& file : std::filesystem::recursive_directory_iterator(kRecordings)) {
    if (file.path().extension() != ".ogg") continue;
    auto& known = recordings[file.path().stem()];
    // Where folders share a file name, the greatest path wins, so the choice does not depend on
    // the order in which the disk lists them.
    known = std::max(known, file.path());
  }
  return recordings;
}

Samples Decoded(const Source& name, const std::string& bytes) {
  auto samples = DecodeSoundFile(bytes);
  if (!samples) name.Fail("this is not an Ogg or WAV file, or it is damaged");
  TrimSilence(*samples);
  return Resample(*samples, kRate);
}

Samples Recording(Job& job, const Source& name) {
  static const auto recordings = ListRecordings();
  const auto found = recordings.find(name.Text());
  if (found == recordings.end()) name.Fail("there is no sound \"" + name.Text() + "\"");
  return Decoded(name, job.ReadFile(found->second));
}

Track Played(const Source& recipe, float tempo) {
  try {
    // 60 / tempo is the length of a beat in seconds, 0.5 at 120. Mistakes in the score come back
    // as invalid_argument and are reported at the notes.
    const Score score = ParseScore(recipe["instrument"].Text(), recipe["notes"].Text(),
                                   recipe["chords"].Text(""), 60 / tempo);
    return {RenderScore(score, kRate), score.seconds};
  } catch (const std::invalid_argument& mistake) {
    recipe["notes"].Fail(mistake.what());
  }
}

Samples Swept(const Source& recipe) {
  using enum Sweep::Shape;
  static const std::map<std::string, Sweep::Shape> kShapes = {
      {"pluck", Pluck}, {"swell", Swell}, {"steady", Steady}};
  const auto shape = kShapes.find(recipe["shape"].Text("pluck"));
  if (shape == kShapes.end()) recipe["shape"].Fail("the shapes are pluck, swell and steady");

  Sweep sweep{.noise = static_cast<bool>(recipe["noise"]),
              .seconds = NumberIn(recipe["seconds"], 0.01f, 600),
              .shape = shape->second,
              .pulse = NumberIn(recipe["pulse"], 0, 200, 0),
              .buzz = NumberIn(recipe["buzz"], 0, 1, 0)};
  for (const Source& hertz : recipe[sweep.noise ? "noise" : "tone"].OneOrMany()) {
    // Half the sample rate, 16000 Hz, is the highest frequency that the samples can carry.
    sweep.hertz.push_back(NumberIn(hertz, 20, kRate / 2.0f));
  }
  if (sweep.hertz.empty()) recipe.Fail("expected a frequency");
  return RenderSweep(sweep, kRate);
}

Track Render(Job& job, const Source& recipe, Context context);

Track Named(Job& job, const Source& name, Context context) {
  // The first shelf that has the name wins, and a recording is sought when none has.
  for (const char* shelf : kLibrary) {
    const Source recipes = job.ReadYaml(fmt::format("assets/sounds/{}.yaml", shelf));
    if (const Source recipe = recipes[name.Text()])
      return Render(job, recipe, {.depth = context.depth});
  }
  Track track{Recording(job, name)};
  FadeOutAt(track.samples, kLongestRecording);
  SetLoudness(track.samples);
  return track;
}

Track Mixed(Job& job, const Source& layers, Context context) {
  Track mix;
  for (const Source& layer : layers.Items()) {
    const Track track = Render(job, layer, context);
    // Layers begin together, and a later start comes from the layer's own "at".
    AddAt(mix.samples, track.samples, 0);
    mix.scoreSeconds = std::max(mix.scoreSeconds, track.scoreSeconds);
  }
  SetLoudness(mix.samples);
  return mix;
}

// The first key found decides, so the order matters when a recipe has several of them.
Track Origin(Job& job, const Source& recipe, Context context) {
  if (recipe["sound"]) return Render(job, recipe["sound"], context);
  if (recipe["layers"]) return Mixed(job, recipe["layers"], context);
  if (recipe["instrument"]) return Played(recipe, context.tempo);
  if (recipe["tone"] || recipe["noise"]) return {Swept(recipe)};
  if (recipe["recording"]) return {Recording(job, recipe["recording"])};
  if (recipe["file"]) return {Decoded(recipe["file"], job.ReadFile(recipe["file"]))};
  recipe.Fail("a sound needs one of: sound, layers, instrument, tone, noise, recording, file");
}

// Speed comes first, so the times in "at" and "seconds" are real seconds of the result and are not
// scaled by it.
void Arrange(Track& track, const Source& recipe) {
  Samples& samples = track.samples;
  if (recipe["speed"]) {
    const float speed = NumberIn(recipe["speed"], 0.25f, 4);
    // Claiming another rate and resampling to the usual one changes length and pitch together:
    // speed 2 claims 64000, which halves the length and raises the sound by an octave.
    samples.rate = static_cast<int>(kRate * speed);
    samples = Resample(samples, kRate);
    track.scoreSeconds /= speed;
  }
  if (recipe["at"]) {
    // The sound is taken out and laid into an empty mix at each time, and copies that overlap add
    // up.
    const Samples once = std::exchange(samples, {.rate = kRate});
    for (const Source& at : recipe["at"].OneOrMany())
      AddAt(samples, once, SampleAt(NumberIn(at, 0, 600)));
  }

  // A sweep's seconds are those of each time that it sounds.
  const bool isSweep = recipe["tone"] || recipe["noise"];
  const float seconds = isSweep ? 0 : NumberIn(recipe["seconds"], 0.01f, 600, 0);
  if (recipe["loop"].Flag()) {
    // Without "seconds" the loop is as long as the score. When there is no score either, the sound
    // stays as it is.
    const float period = seconds > 0 ? seconds : track.scoreSeconds;
    if (period > 0) FoldIntoLoop(samples, period);
  } else if (seconds > 0) {
    FadeOutAt(samples, seconds);
  }
}

Track Render(Job& job, const Source& recipe, Context context) {
  // Each name, list or map on the way down counts as a level, so a recipe that leads back to
  // itself ends here.
  if (++context.depth > kDeepestNesting) recipe.Fail("this sound is made of itself");
  if (recipe.IsText()) return Named(job, recipe, context);
  if (recipe.IsList()) return Mixed(job, recipe, context);
  recipe.AllowKeys({"sound", "layers", "instrument", "notes", "chords", "tempo", "tone", "noise",
                    "shape", "pulse", "buzz", "recording", "file", "speed", "at", "seconds", "loop",
                    "volume"});
  context.tempo = NumberIn(recipe["tempo"], 20, 2000, context.tempo);

  Track track = Origin(job, recipe, context);
  // A sound made of another is as loud as that one: a tune stays under the voices.
  const float loudness = recipe["sound"] ? Loudness(track.samples) : kStandardLoudness;
  // The loudness is measured before this step, as repeats, gaps and fades would change it.
  Arrange(track, recipe);
  SetLoudness(track.samples, loudness * NumberIn(recipe["volume"], 0.01f, 2, 1));
  return track;
}

}  // namespace

Samples RenderRecipe(Job& job, const Source& recipe) {
  Samples samples = Render(job, recipe, {}).samples;
  if (Loudness(samples) == 0) recipe.Fail("this sound is silent");
  return samples;
}

}  // namespace brinko::pack
