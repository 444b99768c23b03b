#include "games/pets/dog_row/dog_row.h"

#include <algorithm>
#include <optional>

#include "challenges/kit/board.h"
#include "core/texts.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

constexpr std::string_view kSwapped = "swapped";
/// Of the screen's height, where the row's feet stand, clear of the bar under it.
constexpr float kFeetAt = 0.4f;
/// The dogs face the child, turned a little towards the big end.
constexpr float kTurn = 195;
/// Of a slot: the share of its width that a dog's box takes, so that a dog swaps with another
/// only once it is well over it, and the share that the widest dog of the row takes, as it
/// stands turned to the child.
constexpr float kBoxShare = 0.7f;
constexpr float kFigureShare = 0.85f;
/// The largest scale that a row of few dogs may give them.
constexpr float kMostScale = 3;
/// How far the row stands from the camera, on the plane that a dragged dog moves in.
constexpr float kRowDepth = 10;
/// Of the screen's width, the least that each side keeps clear of the row's outer dogs.
constexpr float kSideClear = 0.065f;
/// How far past the clear sides, as a share of what lies within them, the boxes of a row's parts
/// may reach while the rounded parts themselves still paint clear of the sides, as seen over
/// every dog at either end of rows of three, four and five on the phone and the tablet.
constexpr float kBoxesOver = 1.08f;

struct RowLayout {
  float slot = 1;
  float scale = 1;
  float feetY = 0;
};

/// The row fills most of the screen's width, whatever the screen and the camera's view, and leaves
/// a margin at either side that reads as clear of the edge: its widest dog, `widest` across at
/// scale 1, as wide as most of its slot, and the others to scale.
RowLayout LayoutFor(const Camera& camera, int count, float widest) {
  const Vec2 seen = camera.ViewSizeAt(kRowDepth);
  RowLayout layout;
  layout.slot = seen.x * 0.88f / static_cast<float>(std::max(count, 1));
  layout.scale = std::min(layout.slot * kFigureShare / widest, kMostScale);
  layout.slot = std::min(layout.slot, layout.scale * widest / kFigureShare * 1.15f);
  layout.feetY = (kFeetAt - 0.5f) * seen.y;
  return layout;
}

RowDog& DogOf(Object& child) {
  return *child.Get<RowDog>();
}

}  // namespace

Object& DogSize::CreateDog(const VFS& vfs, Object& parent) const {
  const Asset<ObjectTemplate> model = vfs.Require<ObjectTemplate>(dogId);
  Object& dog = model ? model->Instantiate(parent) : parent.AddChild(dogId);
  dog.name = dogId;
  return dog;
}

std::span<const DogSize> Dogs() {
  static const std::vector<DogSize> dogs = {
      {1, "dog_toy_terrier"},  {1, "dog_pug"},      {1, "dog_jr_terrier"},  {2, "dog_corgi"},
      {3, "dog_bull_terrier"}, {4, "dog_pitbull"},  {4, "dog_collie"},      {4, "dog_akita"},
      {4, "dog_dalmatian"},    {4, "dog_labrador"}, {4, "dog_g_retriever"}, {4, "dog_husky"},
      {4, "dog_shepherd"},     {5, "dog_doberman"}};
  return dogs;
}

std::vector<DogSize> ChooseDogs(std::span<const DogSize> dogs, int count, int passes) {
  std::vector<DogSize> chosen;
  for (int pass = 0; pass < passes && Count(chosen) < count; ++pass) {
    const auto next = std::ranges::find_if(dogs, [&](const DogSize& dog) {
      return std::ranges::none_of(chosen, [&](const DogSize& taken) {
        return taken.dogId == dog.dogId || taken.size == dog.size;
      });
    });
    if (next != dogs.end()) chosen.push_back(*next);
  }
  std::ranges::stable_sort(chosen, {}, &DogSize::size);
  return chosen;
}

float SlotX(int index, int count, float width) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * width;
}

void RowDog::Set(int newOrder, std::string dogId) {
  order = newOrder;
  id = std::move(dogId);
  firstPos = object->Position();
  Rigidbody& body = object->GetOrAdd<Rigidbody>();
  body.useGravity = false;
  body.Freeze();
}

void RowDog::SwapDogsPositions(RowDog& otherDog, bool sound) {
  if (sound) mainScript->PlaySoundSwap();
  std::swap(firstPos, otherDog.firstPos);
  std::swap(order, otherDog.order);
  otherDog.SetFirstPos();
}

void RowDog::SetFirstPos() {
  object->SetPosition(firstPos);
}

void RowDog::OnPress() {
  if (!mainScript || mainScript->blockInteraction) return;
  mainScript->PlaySoundPick();
  mainScript->OnDogPressed(*this);
  if (!dragging) return;
  const Ref<Camera> camera = Camera::Main();
  grip = object->Position() -
         camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->object->Position().z));
}

void RowDog::Update() {
  if (!dragging || !mainScript || mainScript->blockInteraction) return;
  const Ref<Camera> camera = Camera::Main();
  object->SetPosition(
      camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->object->Position().z)) + grip);
}

void RowDog::OnRelease() {
  if (!dragging || !mainScript || mainScript->blockInteraction) return;
  SetFirstPos();
  dragging = false;
  mainScript->PlaySoundDrop();
  mainScript->OnDogReleased(*this);
}

void RowDog::OnCollisionEnter(const Collision& collision) {
  if (!dragging) return;
  const Ref<RowDog> other = collision.other->object->Get<RowDog>();
  if (other && other != Ref<RowDog>(this)) SwapDogsPositions(*other, true);
}

std::vector<Ref<RowDog>> DogRowGame::RowDogs() const {
  std::vector<Ref<RowDog>> dogs;
  for (Object* child : container3d->Children()) {
    if (!child->IsDoomed()) dogs.push_back(child->Get<RowDog>());
  }
  return dogs;
}

bool DogRowGame::IsSorted() const {
  const std::vector<Ref<RowDog>> dogs = RowDogs();
  for (int i = 0; i < Count(dogs); ++i) {
    if (dogs[i]->order != i) return false;
  }
  return true;
}

void DogRowGame::PlaySoundPick() {
  sounds[0]->PlayOneShot(audioClips[2]);
}

void DogRowGame::PlaySoundDrop() {
  sounds[0]->PlayOneShot(audioClips[1]);
}

void DogRowGame::PlaySoundSwap() {
  sounds[0]->PlayOneShot(audioClips[0]);
}

void DogRowGame::PutDogs(const std::vector<DogSize>& chosen, float fieldOfView) {
  if (audioClips.empty()) audioClips = {Sound("swap"), Sound("drop"), Sound("pick")};
  Camera& camera = *Camera::Main();
  camera.fieldOfView = fieldOfView;
  if (!kennel) {
    // Every dog is made once, behind the loader, and waits here unseen for the rows that want it.
    kennel = Object::Create("kennel");
    for (const DogSize& dog : Dogs()) {
      if (const Ref<PetRealistic> pet = dog.CreateDog(vfs, *kennel).Get<PetRealistic>())
        pet->PrepareEffects();
    }
    kennel->SetActive(false);
  }
  std::vector<DogSize> bySize = chosen;
  std::ranges::stable_sort(bySize, {}, &DogSize::size);
  // How wide the widest of them stands at scale 1, turned as it will be, and each part of each,
  // from the dog's place.
  float widest = 0;
  std::vector<Bounds> parts;
  for (const DogSize& chosenDog : bySize) {
    Object& dog = *kennel->Find(chosenDog.dogId);
    dog.SetLocalPosition({});
    dog.SetLocalEuler({0, kTurn, 0});
    dog.SetLocalScale(1);
    // The figure is its trunk with all that hangs from it, not its shadow or its hidden mud:
    // its head, tail and legs together, which stand wider than any one of them.
    const Ref<Object> trunk = dog.FindDeep("trunk");
    std::optional<Bounds> figure;
    for (const Ref<Renderer>& renderer :
         (trunk ? *trunk : dog).GetAllInChildren<Renderer>(Search::All)) {
      if (!renderer->object->IsActiveSelf()) continue;
      const Bounds part = renderer->WorldBounds();
      parts.push_back({part.min - dog.Position(), part.max - dog.Position()});
      if (figure) {
        figure->Include(renderer->WorldBounds());
      } else {
        figure = renderer->WorldBounds();
      }
    }
    if (figure) widest = std::max(widest, figure->Size().x);
  }
  RowLayout layout = LayoutFor(camera, Count(chosen), widest > 0 ? widest : 1);
  // The slots leave the sides clear for a row of dogs as wide as each other; but any dog may be
  // shuffled to either end, and a wide one there may reach past that in a short row: then the
  // row is made smaller as a whole.
  // Seen through the camera, where a big dog's nearer parts look the wider.
  const float end = SlotX(Count(bySize) - 1, Count(bySize), layout.slot);
  const float middle = Screen::Size().x / 2;
  float reaches = 0;
  for (const Bounds& part : parts) {
    for (int bits = 0; bits < 8; ++bits) {
      const Vec3 corner{bits & 1 ? part.max.x : part.min.x, bits & 2 ? part.max.y : part.min.y,
                        bits & 4 ? part.max.z : part.min.z};
      for (const float at : {-end, end}) {
        const Vec3 seen = camera.WorldToScreen(Vec3(at, layout.feetY, 0) + corner * layout.scale);
        reaches = std::max(reaches, std::abs(seen.x - middle));
      }
    }
  }
  const float over = reaches / (middle * (1 - 2 * kSideClear) * kBoxesOver);
  if (over > 1) {
    layout.slot /= over;
    layout.scale /= over;
  }
  container3d->SetPosition({0, layout.feetY, 0});
  ++rowsDealt;
  for (int i = 0; i < Count(bySize); ++i) {
    Object& dog = *kennel->Find(bySize[i].dogId);
    dog.SetParent(container3d, Keep::Local);
    dog.name = bySize[i].dogId;
    dog.SetLocalPosition({SlotX(i, Count(bySize), layout.slot), 0, 0});
    dog.SetLocalEuler({0, kTurn, 0});
    dog.SetLocalScale(layout.scale);
    // Every dog is as easy to take as the largest, and as wide as most of its slot.
    BoxCollider& box = dog.GetOrAdd<BoxCollider>();
    box.size =
        Vec3(layout.slot * kBoxShare / layout.scale, 1, layout.slot * kBoxShare / layout.scale);
    box.center = {0, 0.5f, 0};
    RowDog& row = dog.GetOrAdd<RowDog>();
    row.dragging = false;
    row.size = bySize[i].size;
    row.mainScript = Ref<DogRowGame>(this);
    row.Set(i, dog.name);
  }
}

void DogRowGame::ShuffleRow(bool anyCaller) {
  std::vector<Object*> children = container3d->Children();
  // The last row's dogs go only as the frame ends.
  std::erase_if(children, [](const Object* child) { return child->IsDoomed(); });
  const int count = Count(children);
  if (count < 2) return;
  const auto moved = [](const Object* child) { return child->name == kSwapped; };
  for (int pass = 0; pass < 1001 && std::ranges::none_of(children, moved); ++pass) {
    for (Object* child : children) {
      Object* other = children[Random::Range(0, count)];
      if (other == child || moved(other) || (!anyCaller && moved(child))) continue;
      DogOf(*child).SwapDogsPositions(DogOf(*other), false);
      DogOf(*child).SetFirstPos();
      child->name = kSwapped;
    }
  }
}

void DogRowGame::ShowRow() {
  container3d->SetActive(true);
}

void DogRowGame::ClearGame() {
  TurnGame::ClearGame();
  blockInteraction = true;
  // The dogs go back to wait for another row.
  for (Object* dog : container3d->Children()) {
    dog->name = dog->Get<RowDog>()->id;
    dog->SetParent(kennel, Keep::Local);
  }
  container3d->SetActive(false);
}

void AddDogRow(const kit::Board& board, DogRowGame& game) {
  game.container3d = Object::Create("container3d");
  game.container3d->SetActive(false);
  // Paw prints that float up slowly behind the row.
  Object& paws = Object::Create("paws");
  paws.SetPosition({0, -5, kRowDepth + 4});
  paws.SetEuler({-90, 0, 0});
  ParticleSystem& prints = paws.Add<ParticleSystem>();
  prints.shape = ParticleSystem::Shape::Box;
  prints.boxSize = {16, 0.5f, 1};
  prints.rate = 0.9f;
  prints.speed = {0.6f, 1};
  prints.lifetime = {8, 11};
  prints.startSize = {0.8f, 1.2f};
  prints.startRotation = {-30, 30};
  prints.spin = {-10, 10};
  prints.fadeIn = 0.2f;
  prints.fadeOut = 0.4f;
  prints.startColor = kWhite.WithAlpha(0.7f);
  prints.SetMaterial(
      Material::Unlit(kWhite, theme::Picture("Images/Pets/paws")->texture, BlendMode::Fade));
  // A few from the start, so that the board never shows without them.
  prints.Emit(2);
  game.paws = prints;
  Image& bar = theme::AddPanel(board.area, "Arrows", {.y = 0.2f, .w = -12, .h = 56},
                               {.color = kWhite.WithAlpha(0.85f), .radius = 16});
  game.arrowsRect = theme::AddIcon(*bar.object, "next", {.w = 40, .h = 34}, theme::kOrange).object;
  // A small dog over one word and a big one over the other, for a child who does not read yet.
  const Asset<Sprite> dog = theme::Picture("Images/Pets/size_dog");
  theme::AddPicture(*bar.object, "SmallDog", dog,
                    {.x = 0.17f, .y = 0.66f, .w = 18, .h = 18, .dy = -3});
  theme::AddPicture(*bar.object, "BigDog", dog, {.x = 0.83f, .y = 0.66f, .w = 34, .h = 30});
  const theme::LabelStyle style{.size = 11, .font = Typeface::PrintBold};
  game.arrowsTexts[1] =
      &theme::AddLabel(*bar.object, "Small", Texts::GetTextActivities("pets_size_small"),
                       {.x = 0.17f, .y = 0.2f, .w = 56, .h = 18}, style);
  game.arrowsTexts[0] =
      &theme::AddLabel(*bar.object, "Big", Texts::GetTextActivities("pets_size_big"),
                       {.x = 0.83f, .y = 0.2f, .w = 56, .h = 18}, style);
}

}  // namespace brinko::pets
