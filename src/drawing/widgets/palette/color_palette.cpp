/*
 * Deals a row of colour buttons, one of them right, and carries each press back to the row.
 * `GenerateColors` clears the previous row, picks the colours, and gives every new button its
 * colour, its spoken name and a reference to the palette. `OnClick` uses that reference to report
 * to the palette, which plays a sound and runs the callback stored by the latest deal. Between
 * presses the buttons move by a damped spring towards `target_pos`, which a shake or `MoveTo`
 * changes.
 */
#include "drawing/widgets/palette/color_palette.h"

#include <fmt/format.h>

#include "content/clips.h"
#include "core/country.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::Challenge_VIS_NAT_1 {

void ColorButton::Start() {
  // Without this the target would stay at zero and the spring would drag the button to the world
  // origin.
  MoveTo(object->Position());
}

void ColorButton::OnClick(const PointerEvent&) {
  if (!enabledB || !parent) return;
  if (correct) {
    parent->OnCorrectColorPressed();
    if (check_mark) check_mark->SetActive(true);
  } else {
    // Another wrong press during a shake starts the full time again.
    shake = shake_time;
    parent->OnIncorrectColorPressed();
  }
  // The colour is named after a right or a wrong press, delayed so that it follows the feedback
  // sound.
  if (Ref<AudioSource> voice = object->Get<AudioSource>())
    voice->PlayDelayed(parent->color_sound_delay);
}

void ColorButton::SetColor(Color c) {
  if (image) image->color = c;
}

void ColorButton::SetAudio(Asset<AudioClip> a) {
  AudioSource& voice = object->GetOrAdd<AudioSource>();
  voice.playOnWake = false;
  voice.clip = std::move(a);
}

void ColorButton::MoveTo(Vec3 p) {
  init_pos = p;
  target_pos = p;
}

// Velocity is derived from the distance really moved, so the pull of one step carries into the
// next. At rest strength, a button 100 away moves 5 in the first step, then 5 * 0.85 plus 5% of
// the remaining 90.75, and stands near 13.8.
void ColorButton::FixedUpdate() {
  const float dt = Time::kPhysicsStep;
  float pull = spring_strength;
  if (shake > 0) {
    pull = shake_strength;
    shake -= dt;
    if (shake <= 0) {
      target_pos = init_pos;
    } else {
      period -= dt;
      if (period < 0) {
        // Offsets start from the rest position, not the current one, so repeated jolts don't make
        // the button drift away.
        target_pos = init_pos + Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                     Random::Range(-1.0f, 1.0f)) *
                                    shake_amount;
        period = shake_wave_preiod;
      }
    }
  }
  V *= 1 - damping;
  const Vec3 position = object->Position();
  Vec3 q = position + V * dt;
  q += (target_pos - q) * pull;
  V = (q - position) / dt;
  object->SetPosition(q);
}

void ColorPalette::Start() {
  LoadColorNames();
}

void ColorPalette::LoadColorNames() {
  // Only the first call loads, so `colors` must be filled before it; `Start` and `GenerateColors`
  // may come in either order.
  if (std::exchange(namesLoaded, true)) return;
  for (ColorDef& def : colors) {
    if (def.color_name == "Pink" && !Country::FromChile()) {
      def.setAudioClip(Clips::GetExperienceNameAudio("rose"));
    } else {
      def.setAudioClip(
          Clips::GetAudioClip(fmt::format("C1/Colour/{}", def.color_name), ClipKind::ALL));
    }
  }
}

void ColorPalette::GenerateColors(int correct_color_index, int n, const std::vector<int>& cols,
                                  VoidCallback c, VoidCallback ic) {
  LogInfo("<challenge> - GenerateColors()");
  LoadColorNames();
  if (correct_button) correct_button->object->Destroy();
  for (const Ref<ColorButton>& wrong : incorrect_buttons) {
    if (wrong) wrong->object->Destroy();
  }
  correct_button = {};
  correct_callb = std::move(c);
  incorrect_callb = std::move(ic);
  incorrect_buttons.clear();
  incorrect_buttons.reserve(std::max(0, n - 1));

  std::vector<int> shuffled = cols;
  for (size_t swap = 0; swap < shuffled.size(); ++swap) {
    std::swap(shuffled[Random::Range(0, Count(shuffled))],
              shuffled[Random::Range(0, Count(shuffled))]);
  }
  // `b` is the slot of the right colour among the first `n`. If the shuffle left it further back,
  // it replaces a random one: for `n` = 3, {4, 1, 0, 2, 3} with 2 right may become {4, 2, 0}.
  // `cols` needs at least `n` distinct ids.
  int b = -1;
  for (int j = 0; j < n && j < Count(shuffled); ++j) {
    if (shuffled[j] == correct_color_index) b = j;
  }
  if (b < 0 && n > 0) {
    b = Random::Range(0, n);
    shuffled[b] = correct_color_index;
  }
  if (n < 1) return;

  const Vec2 canvasSize = canvas ? canvas->Rect().Size() : object->Rect().Size();
  const bool portrait = canvasSize.x < canvasSize.y;
  const float s = portrait ? canvasSize.x : canvasSize.y;
  for (int j = 0; j < n; ++j) {
    Object& made = button_prefab ? button_prefab->Instantiate(object)
                                 : ColorButtonTemplate().Instantiate(object);
    // Centres the row on the palette: three buttons on a short side of 1000 stand at -300, 0 and
    // 300.
    made.SetLocalPosition(Vec3((j - (n - 1) * 0.5f) * button_sep * s, 0, 0));
    const Vec2 own = made.Rect().Size();
    const float side = portrait ? own.x : own.y;
    // Scales any prefab to the same share of the short side: with 1000, a button 40 wide gets 100
    // / 40 = 2.5.
    made.SetLocalScale(Vec3(button_size * s / side));
    ColorButton& button = *made.Get<ColorButton>();
    const ColorDef& def = colors.at(shuffled[j]);
    if (j == b) {
      button.correct = true;
      correct_button = button;
      colorNameCorrect = def.getAudioClip();
    } else {
      incorrect_buttons.push_back(button);
    }
    button.parent = *this;
    button.SetColor(def.color);
    button.SetAudio(def.getAudioClip());
  }
}

Color ColorPalette::GetColor(int id) const {
  return colors.at(id).color;
}

void ColorPalette::OnCorrectColorPressed() {
  for (const Ref<ColorButton>& wrong : incorrect_buttons) {
    if (wrong) wrong->object->Destroy();
  }
  incorrect_buttons.clear();
  correct_button->MoveTo(object->Position());
  if (good_audio) good_audio->Play();
  // Disabled before the callback runs, so a second press can't report the answer again.
  correct_button->enabledB = false;
  if (correct_callb) correct_callb();
}

void ColorPalette::OnIncorrectColorPressed() {
  if (bad_audio) bad_audio->Play();
  if (incorrect_callb) incorrect_callb();
}

ObjectTemplate ColorButtonTemplate() {
  return ObjectTemplate("ColorButton", [](Object& root) {
    root.MakeRect().SetSize(Vec2(theme::Units(40)));
    Image& ring = root.Add<Image>(kWhite);
    ring.SetRadius(theme::kRound);
    Image& swatch = theme::AddPanel(root, "Color", {.w = -7, .h = -7},
                                    {.radius = theme::kRound, .shadow = false});
    // Touches pass through to the root, which holds the `ColorButton`.
    swatch.takesTouches = false;
    Image& check = theme::AddIcon(root, "check", {.w = -16, .h = -16});
    check.object->name = "CheckMark";
    check.object->SetActive(false);
    ColorButton& button = root.Add<ColorButton>();
    button.image = swatch;
    button.check_mark = check.object;
    root.Add<theme::PressEffect>();
  });
}

}  // namespace brinko::Challenge_VIS_NAT_1
