/*
 * Lays out a panel with a companion, topic cards three to a row and a continue button, and runs it
 * once ahead of a pet game. AddTopicIntro builds the panel with an empty grid, which SetTopics
 * must then fill and size. Pressing a card shows its message, while IntroduceOnce waits for the
 * panel's continued flag before it closes the panel and goes on to OnIntroduced.
 */
#include "games/pets/topic_intro/topic_intro.h"

#include <algorithm>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/texts.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::pets {

namespace {

constexpr theme::Place kContinuePlace{.y = 0.1f, .w = 110, .h = 36};
/// Between the companion and the topics, and at least between the topics and the button.
constexpr float kUnderCompanion = 8;
constexpr float kOverButton = 12;

}  // namespace

void TopicIntro::SetTopics(const std::vector<std::string>& topics, const VFS& vfs) {
  // One row leaves the companion large; more rows share the height with a smaller one.
  const int rows = (Count(topics) + 2) / 3;
  float cell = rows == 1 ? 48 : 40;
  float spacing = rows == 1 ? 8 : 6;
  float side = rows == 1 ? 150 : 72;
  // A short screen shrinks the companion and the topics alike, so that the last row stays clear
  // of the button under it.
  const float height = object->Rect().Height() / theme::Units(1);
  const float buttonTop = kContinuePlace.y * height + kContinuePlace.h / 2;
  const float room = height - 2 - kUnderCompanion - kOverButton - buttonTop;
  // Five topics make (5 + 2) / 3 = 2 rows and want 72 + 2 * 46 - 6 = 158. In a panel 200 units
  // high the button's top is at 38, which leaves 140, so everything shrinks by 140 / 158; at 240
  // units there is room for 176 and nothing changes.
  const float wanted = side + static_cast<float>(rows) * (cell + spacing) - spacing;
  if (room < wanted) {
    // A panel too low for even the gaps and the button gives a negative room; the clamp then
    // yields zero sizes, not negative ones.
    const float shrink = std::max(room, 0.0f) / wanted;
    cell *= shrink;
    spacing *= shrink;
    side *= shrink;
  }
  const float gridHeight = static_cast<float>(rows) * (cell + spacing) - spacing;
  GridLayout& layout = *grid->Get<GridLayout>();
  // The sums above are in theme units and are converted only on the way into the layout.
  layout.cellSize = theme::Units(Vec2(cell));
  layout.spacing = theme::Units(Vec2(spacing));
  theme::PlaceAt(*object->Find("CompanionView"),
                 {.y = 1, .w = side, .h = side, .dy = -side / 2 - 2});
  theme::PlaceAt(
      *grid,
      {.y = 1, .w = -12, .h = gridHeight, .dy = -side - 2 - kUnderCompanion - gridHeight / 2});
  // Lets the topics be set again: the old cards go together with the references to their faces.
  grid->DestroyChildren();
  buttonsGridImagesBase.clear();
  for (const std::string& topic : topics) {
    const theme::Card card = theme::AddCard(*grid, topic, {}, vfs.Require<Sprite>("icon_" + topic));
    card.object.Add<Button>().onClick.Bind(*this, &TopicIntro::OnIntroductoryButton, topic);
    buttonsGridImagesBase.push_back(&card.face);
  }
}

void TopicIntro::OnIntroductoryButton(std::string name) {
  // A cat's topic shares the message of the plain one: "feeding_cat" shows "intro_feeding".
  if (name.ends_with("_cat")) name.resize(name.size() - 4);
  Banner().HideMessageNow();
  Banner().ShowMessageByID("intro_" + name, sounds, false);
  for (const Ref<Image>& base : buttonsGridImagesBase) {
    base->color = base->object->name == name ? highlight : kWhite;
  }
}

std::vector<Ref<Object>> TopicIntro::Buttons() const {
  std::vector<Ref<Object>> buttons;
  for (Object* child : grid->Children())
    buttons.emplace_back(child);
  return buttons;
}

TopicIntro& AddTopicIntro(const kit::Board& board) {
  Object& panel = theme::AddBox(board.area, "Introductory");
  TopicIntro& intro = panel.Add<TopicIntro>();
  intro.companion = Companion_In_Canvas::AddView(panel, {.y = 0.62f, .w = 150, .h = 150});
  // Three to a row, so that five topics still fit a phone.
  intro.grid = theme::AddGrid(panel, "Topics", {.y = 0.3f, .w = -12, .h = 104},
                              {.cell = {48, 48}, .columns = 3, .spacing = 8})
                   .object;
  const theme::TextButton next =
      theme::AddButton(panel, "ButtonContinue", Texts::GetTextUI("pets_continue"), kContinuePlace);
  intro.continueButton = next.button;
  next.button.onClick.Bind(intro, &TopicIntro::OnContinue);
  return intro;
}

Task IntroducedPetGame::IntroduceOnce(std::string_view welcome) {
  // The flag is raised before the first wait, so a second call returns at once even while the
  // panel is still open, and does not reach OnIntroduced.
  if (std::exchange(introduced, true)) co_return;
  ShowBoard();
  intro->object->SetActive(true);
  co_await Seconds(0.1f);
  Instruct(welcome);
  intro->companion->SetHello();
  Unlock();
  co_await Until([this] { return intro->continued; });
  intro->object->SetActive(false);
  Banner().HideMessageNow();
  sounds[0]->PlayOneShot(kit::Effect("Effects/water_pick"));
  Lock();
  co_await Seconds(0.5f);
  OnIntroduced();
}

void IntroducedPetGame::SpawnPet(const std::vector<std::string>& pets, float turn) {
  if (obj3dPet) return;
  Object& pet = vfs.Require<ObjectTemplate>(Random::Pick(pets))->Instantiate(container3d);
  SceneUtils::FixObjectIntoSphere(pet, 0.3f);
  pet.SetLocalEuler({0, turn, 0});
  // The template must carry a PetRealistic: this reference is what the check at the top uses to
  // keep a second pet from being made.
  obj3dPet = pet.Get<PetRealistic>();
}

}  // namespace brinko::pets
