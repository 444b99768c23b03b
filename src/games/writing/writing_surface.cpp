/*
 * Runs one writing surface: it loads the picture, voice and strokes of an item, plays the strokes
 * as an example, then follows the finger and judges it stroke by stroke. Init must run first,
 * since it makes the canvases; SetLetter then fills points, and Update moves between example,
 * judging and the pause that follows a result. Stroke points and pointer positions share one
 * scale, in which 1 is the shorter side of the surface. The stroke being written lives on
 * draw_canvas and is copied to base_canvas when accepted, so draw_canvas can be cleared after each
 * try. The level hears of results through the callbacks.
 */
#include "games/writing/writing_surface.h"

#include <algorithm>
#include <stdexcept>

#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/palette.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "drawing/engine/drawer.h"
#include "drawing/surfaces/render_texture_canvas.h"
#include "games/writing/challenge_c2.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr char kUppercasePictures[] = "AssetBundle/Letters/Normal/Uppercase/";
constexpr char kLowercasePictures[] = "AssetBundle/Letters/Normal/Lowercase/";

}  // namespace

// The slug chooses the folder and the name the file, with capitals as the fallback: A gives a in
// the lower-case folder for KIN_LIN_2_Lowercase. StrokeText tests in the same order, and the two
// must change together or the picture would not match the strokes.
Asset<Texture> Challenge_C2_Draw::ModelPicture(std::string_view slug, const std::string& name) {
  if (Contains(slug, "Numbers"))
    return LoadContent<Texture>("Numbers/Tracing/" + name, Need::Optional);
  if (Contains(slug, "Shapes")) return LoadContent<Texture>("Shapes/" + name, Need::Optional);
  // "Lower" alone marks a lower-case activity too: those of the script workbooks say only that.
  if (Challenge_C2::WritesLowercase(slug)) {
    return WordAssets::GetLetterImageVariant(Text(name).ToLower().Utf8(), kLowercasePictures,
                                             Need::Optional);
  }
  return WordAssets::GetLetterImageVariant(Text(name).ToUpper().Utf8(), kUppercasePictures,
                                           Need::Optional);
}

Asset<TextAsset> Challenge_C2_Draw::StrokeText(std::string_view slug, const std::string& name) {
  if (Contains(slug, "Numbers"))
    return Resources::Load<TextAsset>(Glyphs::kNumbersPatternsPath + name);
  if (Contains(slug, "Shapes"))
    return Resources::Load<TextAsset>(Glyphs::kShapesPatternsPath + name);
  if (Challenge_C2::WritesLowercase(slug)) {
    return WordAssets::GetLetterPatternVariant(
        Glyphs::kLettersPatternsLowercasePath + Text(name).ToLower().Utf8(), Need::Optional);
  }
  return WordAssets::GetLetterPatternVariant(
      Glyphs::kLettersPatternsUppercasePath + Text(name).ToUpper().Utf8(), Need::Optional);
}

// Measures the element afresh on each call, so conversions follow a resize or a move. A surface of
// 200 by 100 gives ax 2 and ay 1, and its right edge lies at x = 2. Holding m at 1 or more keeps
// the two divisions defined while the element has no size.
void Challenge_C2_Draw::ComputeRE() {
  const ElementBounds bounds = MeasureElement(*object);
  world_rec = bounds.world;
  screen_rec = bounds.screen;
  const float sw = std::trunc(screen_rec.size.x);
  const float sh = std::trunc(screen_rec.size.y);
  const float m = std::max(std::min(sw, sh), 1.0f);
  ww = m;
  ax = sw / m;
  ay = sh / m;
  if (letter_image) letter_image->uv = {{0, 0}, {1, 1}};
}

Vec2 Challenge_C2_Draw::cvt(Vec2 s) {
  ComputeRE();
  return screen_rec.ShareOf(s) * Vec2(ax, ay);
}

Vec3 Challenge_C2_Draw::cvtw(Vec2 p, float z) {
  ComputeRE();
  return Vec3(world_rec.At(p / Vec2(ax, ay)), z);
}

// Gives the same scale as cvt in the other direction, but leaves the stored rectangles alone so
// that it can be const. With a corner at (50, 20) and a size of 300 by 200, the point (0.5, 0.5)
// lands on (150, 120).
Vec2 Challenge_C2_Draw::ScreenPoint(Vec2 p) const {
  const Rect rect = MeasureElement(*object).screen;
  const float m = std::max(std::min(std::trunc(rect.size.x), std::trunc(rect.size.y)), 1.0f);
  return {rect.min.x + p.x * m, rect.min.y + p.y * m};
}

// The reach comes from the screen's shorter side, not the surface's, so a small digit surface
// gives the finger as much room as a large one. guide_point must be set.
bool Challenge_C2_Draw::inGuide(Vec2 p) {
  const float limit =
      guide_radius * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  return glm::distance(Vec2(cvtw(p, 0)), Vec2(guide_point->Position())) < limit;
}

void Challenge_C2_Draw::setGuidePoint(Vec2 p) {
  const Vec3 at = cvtw(p, 0);
  // The guide keeps its own depth; only its place on the surface changes.
  guide_point->SetPosition({at.x, at.y, guide_point->Position().z});
}

void Challenge_C2_Draw::ShowPoint(bool show) {
  if (guide_point) guide_point->SetActive(show);
  // The star of the item before stands over the middle of the tile, where the next start may be.
  if (show && good_job && good_job->IsActiveSelf()) good_job->SetActive(false);
}

void Challenge_C2_Draw::MakeCanvases() {
  if (draw_canvas->started && base_canvas->started) return;
  ComputeRE();
  const int sw = static_cast<int>(screen_rec.size.x);
  const int sh = static_cast<int>(screen_rec.size.y);
  const int m = std::max(std::min(sw, sh), 1);
  ax = static_cast<float>(sw) / static_cast<float>(m);
  ay = static_cast<float>(sh) / static_cast<float>(m);
  // The shorter side is capped at 256 and the longer follows in proportion: 600 by 400 gives
  // canvases of 384 by 256. Judging does not depend on this, because the tester receives shares
  // and not pixels.
  ww = static_cast<float>(std::min(m, 256));
  w = static_cast<int>(ww * ax);
  h = static_cast<int>(ww * ay);
  draw_canvas->Init(w, h);
  base_canvas->Init(w, h);
}

void Challenge_C2_Draw::Init() {
  // A second call throws. Everything SetLetter uses, from the canvases to the game's sounds and
  // the tile, has to be found before the call to it below.
  if (started) throw std::logic_error("why are you starting this again?");
  started = true;
  MakeCanvases();
  ComputeRE();
  tester = DStrokeTester();
  if (letter_image) letter_image->uv = {{0, 0}, {1, 1}};
  challengeC2 = FindComponent<Challenge_C2>();
  if (displayBackgroundColor) {
    // The surface's own tile: another level may still be on its way out.
    if (const Ref<Object> tile = object->Parent()->FindDeep("Background Letter")) {
      backgroundLetter = tile->Get<Image>();
    }
  }
  if (!letter.empty()) SetLetter(letter);
  base_canvas->SetColor(base_color);
}

void Challenge_C2_Draw::SetLetter(std::string name) {
  const std::string& slug = Challenge_C2::Slug();
  LogWarning("<challenge><draw> - SetLetter() {} for {}", name, slug);
  completedDraw = false;
  // If drawing is disabled now, this makes the next EnableDraw show the guide for the new item.
  last_gp_active = true;
  ShowPoint(draw_enabled);
  name = ItemName(std::move(name));
  letter = name;
  SetSoundLetter(name);
  PlaySoundElement();

  const Asset<Texture> picture = ModelPicture(slug, name);
  const Asset<TextAsset> text = StrokeText(slug, name);
  if (letter_image) letter_image->texture = picture;
  if (!picture) LogError("<challenge><draw> - SetLetter letter_image.texture is null");
  // A missing picture is logged and the item goes on, but missing strokes end the method here,
  // before the base canvas, the points and the tile's colour are touched.
  if (!text) {
    LogError("<challenge><draw> - SetLetter textFile is null");
    return;
  }
  base_canvas->Clear();
  SetStroke(readStroke(text->text));

  if (!backgroundLetter) return;
  if (Contains(slug, "Numbers")) {
    if (displayBackgroundColor) {
      // The first digit picks the colour, so 15 would be coloured as 1.
      backgroundLetter->color = Palette::GetNumberColorInCube(name.empty() ? 0 : name[0] - '0');
    }
  } else if (Contains(slug, "Shape")) {
    const int sides = Glyphs::GetNumberSegmentShape(std::atoi(name.c_str())).value_or(0);
    backgroundLetter->color = Palette::GetNumberColorInCube(sides);
  } else {
    backgroundLetter->color = Palette::GetLetterColorInCube(Text(name)[0]);
  }
}

std::string Challenge_C2_Draw::ItemName(std::string name) {
  // NN stands in for Ñ in the names of pictures and strokes; VoiceOf turns it back where the sound
  // needs the real letter. A lower-case ñ passes unchanged.
  return Language::Is(LANGUAGE::ES) && name == "Ñ" ? "NN" : name;
}

Asset<AudioClip> Challenge_C2_Draw::VoiceOf(std::string_view slug, const std::string& l) {
  if (Contains(slug, "Shapes")) {
    const std::optional<ShapeInfo> shape = Challenge_C2::GetShapeInfo(std::atoi(l.c_str()));
    return shape ? Clips::GetAudioClipTeacherShape(shape->nameAudio) : nullptr;
  }
  if (Contains(slug, "Numbers")) return Clips::GetAudioClipTeacherNumber(l);
  const Text letterText(l == "NN" ? "Ñ" : l);
  // Vowels get the letter's clip in every mode. A consonant gets it in cube mode, or in normal
  // mode outside a school; otherwise its phonetic sound is used, so B in a school's normal mode
  // looks up the sound of b.
  if ((AppModes::IsNormalMode() && !DataController::IsASchool()) || AppModes::IsCubeMode() ||
      !Clips::IsAConsonant(letterText)) {
    return Clips::GetAudioClipTeacherLetter(Text(l).ToUpper().Utf8());
  }
  return Clips::GetAudioClipAlphabetPhonetic(
      Clips::ReviewConsonantString(letterText.ToLower()).Utf8());
}

void Challenge_C2_Draw::SetSoundLetter(const std::string& l) {
  if (!challengeC2 || challengeC2->sounds.empty()) return;
  AudioSource& voice = *challengeC2->sounds[0];
  const std::string& slug = Challenge_C2::Slug();
  if (Contains(slug, "Numbers") && !Contains(slug, "Shapes")) {
    const bool twoDigits = !AppModes::IsNormalMode() || DataController::IsASchool()
                               ? UIGridGenericCard::cardTwoObjects
                               : Challenge_C2::numLv > 1;
    if (twoDigits) {
      // Both digits announce the whole number, so 15 is not read as 1 and 5. While the voice is
      // speaking its clip is left alone, so setting the second surface does not cut off the first.
      if (!voice.IsPlaying()) voice.clip = Clips::GetAudioClipTeacherNumber(numCaseNumber);
      return;
    }
  } else if (!Contains(slug, "Shapes") && challengeC2->uIButtonFoneticSound) {
    challengeC2->uIButtonFoneticSound->SetLetterSound(l);
  }
  voice.clip = VoiceOf(slug, l);
}

void Challenge_C2_Draw::PlaySoundElement() {
  if (!challengeC2 || challengeC2->sounds.empty()) return;
  AudioSource& voice = *challengeC2->sounds[0];
  if (!voice.IsPlaying()) voice.Play();
}

void Challenge_C2_Draw::PlaySoundResult(bool correct) {
  if (!challengeC2 || challengeC2->sounds.size() < 2) return;
  AudioSource& buttons = *challengeC2->sounds[1];
  // A sound still playing is left to finish and the new one is dropped.
  if (buttons.IsPlaying()) return;
  buttons.clip =
      Clips::GetAudioClip(correct ? "Touch/card_success" : "Touch/card_wrong", ClipKind::EN);
  buttons.Play();
}

Pattern Challenge_C2_Draw::readStroke(std::string_view text) {
  return DStrokes::readStroke(text);
}

void Challenge_C2_Draw::SetStroke(Pattern pattern) {
  points = std::move(pattern);
  s_i = s_j = 0;
  t = 0;
  if (points.empty() || points[0].empty()) return;
  aps = points[0][0];
  // Difficulty sets how much is shown. From 3 up there is no example; below that the whole item is
  // played first. At 0 or 1 a rejected stroke is shown again, and at 0 the next stroke is also
  // shown before it is written. At 2 a rejected stroke just puts the guide back.
  if (difficulty > 2) {
    setGuidePoint(points[0][0]);
  } else {
    play_all_sample = playing_sample = true;
  }
  tester.SetStroke(points[0]);
  draw_canvas->SetColor(draw_color);
}

void Challenge_C2_Draw::EnableDraw(bool onlySamples) {
  onlyAllTraces = onlySamples;
  draw_enabled = true;
  if (last_gp_active) ShowPoint(true);
}

void Challenge_C2_Draw::DisableDraw() {
  draw_enabled = false;
  // Read before the guide is hidden, or EnableDraw could not tell whether to bring it back.
  last_gp_active = IsGuideShown();
  ShowPoint(false);
}

void Challenge_C2_Draw::restartSegment() {
  // s_i must name an existing stroke with at least one point, so this is not to be called once the
  // last stroke is written.
  setGuidePoint(points[static_cast<size_t>(s_i)][0]);
}

void Challenge_C2_Draw::StartSample() {
  LogWarning("<challenge> - StartSample() ");
  const Vec2 first = points[static_cast<size_t>(s_i)][0];
  setGuidePoint(first);
  // play_all_sample is left as it is. While it is false, this one stroke is played and then wiped,
  // and the child's turn follows.
  playing_sample = true;
  s_j = 0;
  t = 0;
  aps = first;
}

void Challenge_C2_Draw::showObject(Ref<Object> o) {
  if (last_object) last_object->SetActive(false);
  last_object = o;
  ShowPoint(false);
  if (o) o->SetActive(true);
  // Starts the pause during which Update does nothing but count down, so no stroke is played or
  // judged while a mark is up. A null object gives the pause without a mark.
  acc_time = step_time;
}

Vec2 Challenge_C2_Draw::cri(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float time) {
  return DStrokes::cri(a, b, c, d, time);
}

void Challenge_C2_Draw::UpdateStroke() {
  const Stroke& stroke = points[static_cast<size_t>(s_i)];
  const int n = static_cast<int>(stroke.size());
  if (n < 2) {
    // A stroke of one point is a dot: there is nothing to move along.
    s_j = n;
  } else {
    const int j = s_j;
    float chord = glm::distance(stroke[static_cast<size_t>(j)], stroke[static_cast<size_t>(j + 1)]);
    // Two equal points would divide by zero below. With 0.001 and a speed of 0.8, a frame of 1/60
    // s adds about 13 to t, so the pair is passed in one frame.
    if (chord <= 0.000001f) chord = 0.001f;
    // Dividing by the chord keeps the pen's pace even however far apart the points are: at speed
    // 0.8 a chord of 0.4 takes 0.5 s, and one of 0.2 takes 0.25 s.
    t += Time::Delta() * veloc / chord;
    const Vec2 a = stroke[static_cast<size_t>(j == 0 ? j : j - 1)];
    const Vec2 b = stroke[static_cast<size_t>(j)];
    const Vec2 c = stroke[static_cast<size_t>(j + 1)];
    // On the last segment the fourth point is the segment's start, so the pen slows to a stop.
    const Vec2 d = j < n - 2 ? stroke[static_cast<size_t>(j + 2)] : b;
    const Vec2 q = cri(a, b, c, d, t);
    setGuidePoint(q);
    draw_canvas->DrawLineF(Vec3(aps, 0), Vec3(q, 0));
    aps = q;
    if (t >= 1) {
      ++s_j;
      // Any excess over 1 is dropped. The next line still starts from aps, so the ink has no gap.
      t = 0;
    }
  }
  // A stroke of n points has n - 1 segments, so s_j + 1 stays a valid index above. A dot passes
  // this test in the frame it starts.
  if (s_j < n - 1) return;
  // In the whole example the canvas is not cleared between strokes, so they build up into the
  // finished item. A single stroke is wiped when it ends and the guide returns to its start.
  if (play_all_sample) {
    ++s_i;
    s_j = 0;
    if (s_i >= static_cast<int>(points.size())) {
      playing_sample = false;
    } else {
      const Vec2 next = points[static_cast<size_t>(s_i)][0];
      setGuidePoint(next);
      t = 0;
      aps = next;
    }
  } else {
    playing_sample = false;
    draw_canvas->Clear();
    setGuidePoint(stroke[0]);
  }
}

void Challenge_C2_Draw::UpdateExample() {
  if (playing_sample) {
    draw_canvas->SetColor(example_color);
    draw_canvas->Begin();
    UpdateStroke();
    draw_canvas->End();
    if (playing_sample) return;
  }
  // The second surface plays its example after this one, driven from here, while this one waits
  // with play_all_sample still true. The link must run one way: two surfaces naming each other
  // would call one another without end.
  if (sibling && sibling->play_all_sample) {
    ShowPoint(false);
    sibling->UpdateExample();
    sibling->ShowPoint(sibling->play_all_sample);
    return;
  }
  ShowPoint(true);
  play_all_sample = false;
  // The example leaves s_i one past the last stroke, which Judge takes for a finished item.
  s_i = s_j = 0;
  draw_canvas->Clear();
  // An item of one stroke is not shown again, because the whole example was that same stroke.
  if (difficulty == 0 && points.size() > 1 && !onlyAllTraces) {
    StartSample();
  } else {
    setGuidePoint(points[0][0]);
  }
}

bool Challenge_C2_Draw::IsWaitingForStroke() const {
  // Gathers the conditions under which Update would reach Judge and a touch at the guide could
  // begin a stroke.
  return started && draw_enabled && !completedDraw && acc_time <= 0 && !play_all_sample &&
         !playing_sample && !drag && IsGuideShown();
}

void Challenge_C2_Draw::Update() {
  if (!started || !draw_enabled || points.empty()) return;
  const Vec2 p = cvt(Input::PointerPosition());
  if (acc_time > 0) {
    acc_time -= Time::Delta();
    if (acc_time <= 0) {
      if (last_object) last_object->SetActive(false);
      if (!completedDraw) ShowPoint(true);
      draw_canvas->Clear();
      // new_letter counts down the end of an item. After the last stroke the check stays for one
      // step_time, then the star takes over and restarts the pause, and win_callback follows. With
      // a step_time of 1 s, the win comes about 2 s after the stroke.
      if (new_letter == 1) {
        new_letter = 0;
        Invoke(win_callback);
      } else if (new_letter == 2) {
        new_letter = 1;
        showObject(good_job);
        Invoke(pre_win_callback);
        completedDraw = true;
        LogInfo("<number> - completedDraw");
      }
      // pre_fail_callback ran when the stroke was rejected; this one waits until the mark is gone
      // and the canvas is clear.
      if (fail) {
        fail = false;
        Invoke(post_fail_callback);
      }
    }
    return;
  }
  if (play_all_sample) {
    UpdateExample();
    return;
  }
  if (playing_sample) {
    draw_canvas->SetColor(example_color);
    draw_canvas->Begin();
    UpdateStroke();
    draw_canvas->End();
  } else {
    Judge(p);
  }
  // Judge draws the next piece of ink from here. A drag begins in Judge and passes this line in
  // the same frame, so ap is fresh when the second frame of the drag uses it.
  ap = p;
}

void Challenge_C2_Draw::Judge(Vec2 p) {
  // Once the last stroke is written there is nothing to judge until the next item is set.
  if (s_i < 0 || s_i >= static_cast<int>(points.size())) return;
  const Stroke& stroke = points[static_cast<size_t>(s_i)];
  draw_canvas->SetColor(draw_color);
  draw_canvas->Begin();
  // Handled before a new press, so the first frame of a stroke does not draw a line from where the
  // pointer was before the touch.
  if (drag) {
    draw_canvas->DrawLineF(Vec3(ap, 0), Vec3(p, 0));
    tester.TraceStroke2(p);
    draw_canvas->DrawLineF(Vec3(tester.last_bp, 0), Vec3(tester.last_bp, 0));
  }
  if (Input::PointerPressed() && !completedDraw && inGuide(p)) {
    drag = true;
    // Joins the finger to the stroke's true start, as a touch near the guide is enough, and then
    // moves the guide to the end as the target.
    draw_canvas->DrawLineF(Vec3(p, 0), Vec3(stroke[0], 0));
    setGuidePoint(stroke.back());
    tester.BeginStroke(p);
  }
  draw_canvas->End();
  // A stroke of one point is a dot, which the judge of lines would refuse whatever the finger did:
  // touching it down at the guide writes it.
  const bool dot = stroke.size() == 1;
  // Reaching the end is enough to be judged; the finger need not lift. Lifting early is judged
  // too, and is rejected below because ended is false.
  if (!drag || (!dot && !Input::PointerReleased() && !tester.ended)) return;

  drag = false;
  tester.Evaluate();
  if (dot || (tester.valid && tester.ended)) {
    draw_canvas->Begin();
    draw_canvas->DrawLineF(Vec3(p, 0), Vec3(stroke.back(), 0));
    draw_canvas->End();
    // Copied before the pause ends, since Update then clears draw_canvas and the accepted stroke
    // would be lost.
    base_canvas->Blit(*draw_canvas);
    ++s_i;
    if (s_i >= static_cast<int>(points.size())) {
      new_letter = 2;
      showObject(good_object);
      PlaySoundResult(true);
    } else {
      tester.SetStroke(points[static_cast<size_t>(s_i)]);
      showObject(good_object);
      PlaySoundResult(true);
      if (difficulty != 0) {
        // The guide is hidden by showObject at this point, so it moves unseen and appears at the
        // next start when the pause is over.
        restartSegment();
      } else {
        StartSample();
      }
    }
    draw_canvas->SetColor(good_color);
    Invoke(segment_completed_callback);
    return;
  }
  LogInfo("BAD SEGMENT");
  if (difficulty < 2) {
    // Only sets the example up: the pause started by showObject below holds it back until the red
    // mark is gone.
    StartSample();
  } else {
    restartSegment();
  }
  showObject(bad_object);
  PlaySoundResult(false);
  draw_canvas->SetColor(bad_color);
  fail = true;
  Invoke(pre_fail_callback);
}

}  // namespace brinko
