/*
 * Runs two scenes: a search for a letter among cubes on a table, and a chair taken up a ramp. In
 * the first, GenCubes poses the cubes and draws the letter from those lying on top, Start queues
 * the looks and the request, and taps count only after PlayAudioOfLetterToFind has set `playing`.
 * A tapped BrinkoFCube compares its visible faces with `correctLetter` and reports to the level,
 * which closes the search through `finished`. In the second, the callback of each movement starts
 * the next step, and the child's answer comes between the chair's two paths.
 */
#include "games/social/magic_words/level2.h"

#include <algorithm>
#include <map>

#include "challenges/kit/scene_chain.h"
#include "content/clips.h"
#include "core/language.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/scene_audio.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

// A face square to the view gives a product of zero but for rounding, so only a product above this
// margin counts as looking at the camera.
constexpr float kFacing = 0.0001f;

Vec3 Turned(const Quat& rotation, int face) {
  return glm::normalize(rotation * BrinkoFCube::face_normals[face]);
}

/// The letters that template i shows on its faces, read from a copy made for the purpose.
const std::array<BrinkoFCube::Face, 6>& FacesOf(const Asset<ObjectTemplate>& cube) {
  // Each template is copied once: its letters are kept under its address for later calls. They are
  // taken out by value because the copy is destroyed at once, and a map's entries stay in place as
  // it grows, so references handed out earlier stay valid.
  static std::map<const ObjectTemplate*, std::array<BrinkoFCube::Face, 6>> read;
  const auto found = read.find(&*cube);
  if (found != read.end()) return found->second;
  Object& copy = cube->Instantiate();
  const std::array<BrinkoFCube::Face, 6> faces = copy.Get<BrinkoFCube>()->faces;
  copy.Destroy();
  return read.emplace(&*cube, faces).first->second;
}

}  // namespace

Vec3 BrinkoFCube::WorldNormal(int face) const {
  return Turned(object->Rotation(), face);
}

// A face is seen when its normal points against the camera's forward. With forward (0, 0, 1) and
// an unturned cube, face 4 gives -1 and is visible, face 5 gives 1 and is not, and the four others
// give 0 and are not. The result is stored, so a turn calls for a new computation; the hop does
// not.
void BrinkoFCube::computeVisiblity() {
  const Vec3 forward = Camera::Main()->object->Forward();
  for (int i = 0; i < 6; ++i)
    faces[i].visible = glm::dot(forward, WorldNormal(i)) < 0;
}

void BrinkoFCube::Start() {
  spos = object->Position();
}

void BrinkoFCube::Update() {
  if (jump <= 0) return;
  // `jump` falls from 1 to 0 in a quarter of a second, and h is 0 at 1, 1 at 0.5 and 0 again at 0.
  // The clamp ends on exactly 0, so the cube lands back on `spos`.
  jump = std::max(0.0f, jump - 4 * Time::Delta());
  const float h = jump > 0.5f ? 2 - 2 * jump : 2 * jump;
  object->SetPosition(spos + Vec3(0, h * js, 0));
}

void BrinkoFCube::OnPressClick() {
  // Once the letter is found the table is done with: a second tap on it records nothing more.
  if (lev && (!lev->playing || lev->finished)) return;
  jump = 1;
  if (!lev) return;
  // Any visible face with the letter will do, a side one too. A wrong tap leaves `finished` alone,
  // so the child may try again.
  for (const Face& face : faces) {
    if (face.visible && face.word == lev->correctLetter) {
      lev->CorrectSelected(*object);
      lev->CallSetOption();
      return;
    }
  }
  lev->IncorrectSelected();
}

bool Holds(const Quat& rotation, const PoseRule& rule) {
  if (rule.forbidden && glm::dot(Turned(rotation, *rule.forbidden), rule.toward) > kFacing) {
    return false;
  }
  // At 0.5 the blank face is 60 degrees from straight up. GenCubes collects top letters above the
  // same limit, and the highest face of a cube always has a y of at least 0.577, so a cube with
  // one blank face that keeps this rule offers at least one letter.
  return rule.blank < 0 || Turned(rotation, rule.blank).y <= 0.5f;
}

Quat Settle(Quat rotation, const PoseRule& rule, int turns) {
  // The pose is tested before each turn, so one that already holds comes back untouched.
  for (int turn = 0; turn < turns && !Holds(rotation, rule); ++turn) {
    const Vec3 axis = Random::Value() > 0.5f ? kRight : kUp;
    rotation = rotation * glm::angleAxis(glm::radians(90.0f), axis);
  }
  if (Holds(rotation, rule)) return rotation;
  // The random turns may go on for ever in the worst case: one of the square poses always holds.
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      for (int z = 0; z < 4; ++z) {
        // The 64 combinations cover the square poses, some more than once, beginning with the
        // rotation as it stands.
        const Quat square = rotation * FromEuler({90.0f * x, 90.0f * y, 90.0f * z});
        if (Holds(square, rule)) return square;
      }
    }
  }
  return rotation;
}

std::vector<int> Level2a::GenPerm(int n) {
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i)
    order[i] = i;
  return Shuffle(std::move(order));
}

std::vector<int> Level2a::Shuffle(std::vector<int> perm_v) {
  const int n = static_cast<int>(perm_v.size());
  // When both draws agree, b moves to the next place and wraps at the end: with n at 6, a draw of
  // 5 and 5 swaps places 5 and 0.
  for (int k = 0; k < 6 && n > 1; ++k) {
    const int a = Random::Range(0, n);
    int b = Random::Range(0, n);
    if (b == a) b = (a + 1) % n;
    std::swap(perm_v[a], perm_v[b]);
  }
  return perm_v;
}

void Level2a::GenCubes() {
  // The layout below is three rows of two, and `order` names five fixed templates and one extra,
  // so no other count fits.
  if (num_cubes != 6) {
    LogError("num_cubes is not 6");
    return;
  }
  const int templates = static_cast<int>(cubes.size());
  int extra = Random::Range(0, 5);
  std::vector<int> blank(templates, -1);
  struct Where {
    int cube = -1;
    int face = -1;
  };
  // Turned half round, an M reads as a W; turned a quarter, a Z reads as an N. The cube and face
  // of each are noted here, and -1 means that no template has the letter.
  std::map<std::string, Where> pairs{{"W", {}}, {"M", {}}, {"Z", {}}, {"N", {}}};
  for (int i = 0; i < templates; ++i) {
    const auto& faces = FacesOf(cubes[i]);
    for (int j = 0; j < 6; ++j) {
      if (faces[j].word.empty()) blank[i] = j;
      if (pairs.contains(faces[j].word)) pairs[faces[j].word] = {i, j};
    }
  }
  LogInfo("C:{},{};{},{}", pairs["M"].cube, pairs["M"].face, pairs["W"].cube, pairs["W"].face);
  const auto paired = [&](int i) {
    return std::ranges::any_of(pairs, [i](const auto& pair) { return pair.second.cube == i; });
  };
  // A template with one of these letters is not chosen for repeating, since a second copy takes
  // its pose from the first and not from the pair rule. The search wraps round, and `guard` ends
  // it when every template has such a letter.
  for (int guard = 0; paired(extra) && guard < templates; ++guard)
    extra = (extra + 1) % templates;
  const std::vector<int> order = Shuffle({0, 1, 2, 3, 4, extra});
  const Vec3 toward = -glm::normalize(cam->object->Forward());
  std::set<std::string> facing;
  std::optional<Quat> firstExtra;
  gen_cubes.clear();
  pos_w.clear();
  for (int k = 0; k < 6; ++k) {
    const int r = k / 2;
    const int c = k % 2;
    const float u = Random::Range(-randp, randp);
    const float w = Random::Range(-randp, randp);
    // With a separation of 0.3 and `randp` at 0.1, k = 3 is row 1, column 1: (0, 0, 0.15) from the
    // centre, then shifted by up to 0.03 along x and z.
    const Vec3 at = cubes_cen->Position() + Vec3((r - 1) * cube_sep, 0, (c - 0.5f) * cube_sep) +
                    Vec3(u, 0, w) * cube_sep;
    const int i = order[k];
    Object& copy = cubes[i]->Instantiate(cubesParent);
    const int p = Random::Range(0, 6);
    const float yaw = Random::Range(-180.0f, 180.0f);
    const int q = Random::Range(0, 6);
    Quat rotation = FromEuler({90.0f * p, yaw, 90.0f * q});
    PoseRule rule{.blank = blank[i], .toward = toward};
    // `facing` holds the letters of the cubes already laid, so the later cube of a pair gives way:
    // if a W already looks at the camera, the M must turn away.
    const auto forbid = [&](std::string_view mine, std::string_view other) {
      if (pairs[std::string(mine)].cube == i && facing.contains(std::string(other))) {
        rule.forbidden = pairs[std::string(mine)].face;
      }
    };
    forbid("M", "W");
    forbid("W", "M");
    forbid("Z", "N");
    forbid("N", "Z");
    rotation = Settle(rotation, rule);
    if (i == extra) {
      if (firstExtra) {
        // Every side of the second copy shows a different face from the same side of the first:
        // the y faces change places, and the x and z faces take each other's.
        rotation = *firstExtra * FromEuler({180, 90, 0});
      } else {
        firstExtra = rotation;
      }
    }
    copy.SetRotation(rotation);
    copy.SetPosition(at);
    BrinkoFCube& cube = *copy.Get<BrinkoFCube>();
    cube.lev = *this;
    gen_cubes.push_back(cube);
    for (int j = 0; j < 6; ++j) {
      if (cube.faces[j].word.empty()) continue;
      const Vec3 normal = cube.WorldNormal(j);
      if (normal.y > 0.5f) pos_w.insert(cube.faces[j].word);
      if (glm::dot(normal, toward) > 0) facing.insert(cube.faces[j].word);
    }
    cube.computeVisiblity();
  }
  if (pos_w.empty()) return;
  auto chosen = pos_w.begin();
  std::advance(chosen, Random::Range(0, static_cast<int>(pos_w.size())));
  correctLetter = *chosen;
  const char first = correctLetter.front();
  letter_aso->clip = first == 'V' || first == 'B'
                         ? Resources::Load<AudioClip>("Sounds/" + Language::Code() +
                                                      "/Text 3D/Examples/" + correctLetter)
                         : Clips::GetAudioClipTeacherLetter(correctLetter);
}

void Level2a::Start() {
  kit::DisplayBarInStart(3);
  playing = false;
  // The scene lays the cubes out as it is made, behind the loader.
  if (gen_cubes.empty()) GenCubes();
  perm = GenPerm(num_cubes);
  float t = 0;
  for (int look = 0; look < 8; ++look, t += 0.3f) {
    a.On(t, [this] {
      // `ccse` moves on before it is used, so the first play looks at entries 1 to 5, then 0, 1
      // and 2, and a replay carries on from there.
      ccse = (ccse + 1) % 6;
      if (perm[ccse] < static_cast<int>(gen_cubes.size()))
        mini->LookTo(gen_cubes[perm[ccse]]->object);
    });
  }
  a.On(2.9f, [this] { mini->LookTo(mini_down); })
      .On(3.9f,
          [this] {
            mini->LookTo(cam->object);
            actionManager->ActivateAction(0);
            companionAudio->PlayAudio(0);
          })
      .On(8.9f, [this] {
        // The letter may be found before this step comes; without the check the button would
        // return after CorrectSelected had hidden it.
        if (!finished) repButton->SetActive(true);
      });
  PlayHelpMe();
}

void Level2a::PlayHelpMe() {
  repButton->SetActive(false);
  PlaySequence(a);
}

void Level2a::PlayAudioOfLetterToFind() {
  // The level is passed as a parameter because a coroutine keeps its parameters in its own frame,
  // while captures would die with the temporary lambda during the wait.
  Run([](Level2a& self) -> Task {
    co_await Seconds(0.5f);
    self.letter_aso->Play();
    self.playing = true;
  }(*this));
}

void Level2a::CorrectSelected(Object& o) {
  if (finished) return;
  finished = true;
  checkmark_rt->SetActive(true);
  checkmark_rt->Rect().SetAnchoredPosition(w2canvas(o.Position()));
  if (helpmeDialog) {
    helpmeDialog->activateBoolParameter("convert");
    helpmeDialog->activateBoolParameter("destroy");
  }
  // The letter asked and the button that says it again go together.
  if (helpBubble) helpBubble->SetActive(false);
  if (repButton) repButton->SetActive(false);
  actionManager->AddTaskCompleted();
  correct_s->Play();
  // This runs inside the tap, before the cube goes on to CallSetOption, so the answer is recorded
  // only once it returns.
  if (onFound) onFound();
}

void Level2a::IncorrectSelected() {
  incorrect_s->Play();
}

void Level2a::CallSetOption() {
  if (const Ref<courtesy::OptionInfo> option = object->Get<courtesy::OptionInfo>()) {
    option->ProcessOption();
  } else {
    LogWarning("Not have OptionInfo added");
  }
}

// Level 2b

void Level2b::WalkaState::Start() {
  if (ch.anim) ch.anim->SetBool("walking", true);
}

void Level2b::WalkaState::End() {
  if (ch.anim) ch.anim->SetBool("walking", false);
}

void Level2b::Start() {
  kit::DisplayBarInStart(7.5f);
  for (const Ref<Object>& shown : answers)
    shown->SetActive(false);
  auto come = std::make_unique<courtesy::PathFollow>(chair, toV3(pre_path), mini_vel);
  // The state sits on `mini`, but what it is given to move is the chair. Its callback is set
  // before the push, as the move leaves `come` empty.
  come->callback = [this] {
    guideVoices->PlayAudio(0);
    actionManager->ActivateAction(0);
    for (const Ref<Object>& shown : answers)
      shown->SetActive(true);
  };
  mini->PushState(std::move(come));
}

void Level2b::QuestionAnswered() {
  please_audio->Play();
  // Emptied first, so that a second call does not add the step twice.
  after.Clear();
  after.On(1.4f, [this] {
    auto walk = std::make_unique<courtesy::PathFollow>(ple->object, toV3(ple_path), ple->vel,
                                                       ple->anim, "walking");
    walk->callback = [this] {
      auto push = std::make_unique<courtesy::PathFollow>(chair, toV3(pre_path2), mini_vel);
      push->callback = [this] {
        actionManager->ActivateAction(1);
        companionVoices->PlayAudio(3);
        ple->PopState();
        if (pushPose) pushPose->deactivateBoolParameter("pushing");
      };
      mini->PushState(std::move(push));
      // From here the companion follows no path of its own: WalkaState only switches the walking
      // animation, and the new parent carries it along.
      ple->PushState(std::make_unique<WalkaState>(*ple));
      ple->object->SetParent(mini->object, Keep::World);
      // Its arms keep to the chair's back as it pushes.
      if (pushPose) pushPose->activateBoolParameter("pushing");
    };
    ple->PushState(std::move(walk));
  });
  PlaySequence(after);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
