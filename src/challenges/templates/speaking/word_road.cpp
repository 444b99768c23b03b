#include "challenges/templates/speaking/word_road.h"

#include "challenges/templates/parts/solid.h"
#include "challenges/templates/parts/toy_word.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "content/word_assets.h"
#include "platform/scene/time.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {
namespace {

constexpr float kRoadWidth = 2.4f;
/// How far beside the road a word stands, and how large its letters are.
constexpr float kWordSide = 1.7f;
constexpr float kWordScale = 1.4f;
/// The longest that a word may be beside the road.
constexpr float kWordRoom = 5.2f;
constexpr float kReachedScale = 1.2f;
constexpr float kCarSize = 1.8f;
/// Between the road and the line of sight: the road climbs up the view, and runs a little away.
constexpr float kRoadSlope = 35 * kDegToRad;

Object& AddBlock(Object& parent, std::string name, Color color, Vec3 at, Vec3 size) {
  return AddSolid(parent, std::move(name), Primitive::Cube, color, at, size);
}

}  // namespace

void WordRoad::PutCar(float place) {
  carObject->SetLocalPosition({place * roadSeparation, 0, 0});
  // A cut-out, which stands up facing the child as the words do.
  carObject->SetRotation(Quat(1, 0, 0, 0));
}

void WordRoad::LayRoad(int words) {
  surface->DestroyChildren();
  const float length = roadSeparation * static_cast<float>(words + 1);
  AddBlock(*surface, "Asphalt", theme::kSoftInk, {length / 2 - 1, -0.05f, 0},
           {length + 2, 0.1f, kRoadWidth});
  for (float dash = 0.5f; dash < length; dash += 1.2f) {
    AddBlock(*surface, "Dash", kWhite, {dash, 0.01f, 0}, {0.6f, 0.02f, 0.1f});
  }
}

void WordRoad::Build(const std::vector<Text>& words) {
  StopPlay();
  for (const Ref<Object>& marker : std::exchange(rwords, {})) {
    marker->Destroy();
  }
  for (int word = 0; word < Count(words); ++word) {
    Object& marker = object->AddChild("RoadWord");
    marker.SetLocalPosition({roadSeparation * static_cast<float>(word + 1), 0, 0});
    Object& letters = SpellInToyLetters(words[word]);
    const float width = MathUtils::ComputeBounds(letters).Size().x;
    letters.SetParent(marker, Keep::Local);
    letters.SetLocalScale(std::min(kWordScale, kWordRoom / std::max(width, 0.01f)));
    // Upright and facing the child, beside the road.
    letters.SetRotation(Quat(1, 0, 0, 0));
    letters.SetPosition(marker.Position() + Vec3(kWordSide, 0, 0));
    rwords.emplace_back(marker);
  }
  endRoad->SetLocalPosition({roadSeparation * static_cast<float>(words.size()), 0, 0});
  LayRoad(Count(words));
  // Less than all of the view, as the nearest words are larger than the middle of the road.
  view->FrameStage(0.86f);
}

void WordRoad::HoldReady(const std::vector<Text>& words) {
  Text characters;
  for (const Text& word : words) {
    for (const Text& character : word.ToUpper().Characters()) {
      if (!characters.Contains(character)) characters += character;
    }
  }
  Object& held = object->AddChild("Held Ready");
  held.SetActive(false);
  SpellInToyLetters(characters).SetParent(held, Keep::Local);
}

TaskHandle WordRoad::StartPlay(Callbacks callbacks) {
  StopPlay();
  return playCR = Run(Play(std::move(callbacks)));
}

void WordRoad::StopPlay() {
  playCR.Stop();
  playCR = {};
  SourceOf(*carObject).Stop();
  PutCar(0);
  for (const Ref<Object>& marker : rwords) {
    marker->SetLocalScale(1);
  }
}

Task WordRoad::Play(Callbacks callbacks) {
  PutCar(0);
  SourceOf(*carObject).Play();
  for (int word = 0; word < Count(rwords); ++word) {
    for (float t = 0; t < 1; t += Time::Delta() * speed) {
      PutCar(static_cast<float>(word) + std::min(1.0f, t));
      co_await NextFrame();
    }
    PutCar(static_cast<float>(word + 1));
    rwords[word]->SetLocalScale(kReachedScale);
    if (callbacks.onWord) callbacks.onWord(word);
  }
  if (callbacks.onGoal) callbacks.onGoal();
  SourceOf(*carObject).Stop();
  co_await Seconds(speed);
  PutCar(0);
  playCR = {};
  if (callbacks.onEnd) callbacks.onEnd();
}

WordRoad& AddWordRoad(Object& parent, const theme::Place& place) {
  using namespace theme;
  AddPanel(parent, "RoadBackdrop", place, {.color = Lighter(kGreen, 0.7f)});
  View3D& view = AddView3D(parent, "WordRoadView", place);
  Object& root = view.Stage().AddChild("WordRoad");
  // Its x runs up the view and away, its y leans towards the camera, and its z points left.
  const Vec3 along{0, std::sin(kRoadSlope), std::cos(kRoadSlope)};
  const Vec3 up{0, std::cos(kRoadSlope), -std::sin(kRoadSlope)};
  root.SetLocalRotation(glm::quat_cast(glm::mat3(along, up, glm::cross(along, up))));
  auto& road = root.Add<WordRoad>();
  road.view = view;
  road.surface = root.AddChild("Surface");

  Object& goal = root.AddChild("EndRoad");
  AddBlock(goal, "PostLeft", kWhite, {0, 0.6f, -kRoadWidth / 2}, {0.15f, 1.2f, 0.15f});
  AddBlock(goal, "PostRight", kWhite, {0, 0.6f, kRoadWidth / 2}, {0.15f, 1.2f, 0.15f});
  AddBlock(goal, "Banner", kYellow, {0, 1.2f, 0}, {0.15f, 0.35f, kRoadWidth + 0.15f});
  road.endRoad = goal;

  Object& car = root.AddChild("Car");
  if (const Asset<ObjectTemplate> model = WordAssets::GetExperiencePrefab("car")) {
    Object& body = model->Instantiate(car);
    MathUtils::FixObjectIntoSphere(body, kCarSize);
  }
  AudioSource& engine = SourceOf(car);
  engine.clip = BuiltInClip("Sounds/Templates/car");
  engine.volume = 0.2f;
  road.carObject = car;
  road.Build({});
  return road;
}

}  // namespace brinko
