/*
 * Runs the placing part: on each of four landscapes the child reads how strong each source is and
 * drags a plant onto the scene. A drop goes from ButtonPlantIcon to OnDrop, which lets the battery
 * charge to the source's strength; when that ends, Evaluate judges the plant. An ideal plant is
 * built on the landscape and wins the stage, while another brings an explanation and then
 * TryAgainCR. Buttons and battery reach the game through the static instance, and they keep
 * pointers into powerPlantStages, so those lists must stay in place during a stage.
 */
#include "games/nature/energy/power_plants.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {
namespace {

using Game = Challenge_NAT_VIS_Sources_Energy_p2_1;
using enum EnergyPlant::energyType;

// Indexed by a power from 0 to 5; the names become part of the "amount_" clips' names.
constexpr std::string_view kPowerNames[] = {"null",     "very_low", "low",
                                            "moderate", "high",     "very_high"};
constexpr float kFillSeconds = 3;
constexpr float kPlantsSeconds = 10;

}  // namespace

// Picks one of the icon's possible powers and remembers it, so that the gauge, the spoken amount
// and the battery all tell the same value.
int EnergyIcon::GetPower() {
  lastPower = power[Random::Range(0, Count(power))];
  return lastPower;
}

std::string EnergyIcon::GetPowerName() const {
  return std::string(kPowerNames[lastPower]);
}

// Each stage lists its sources with the powers they may show, then its plants with their points
// and how well they fit. In the meadow, wind reads 4 or 5 and its plant is ideal for 3 points. A
// plant need not have an icon of its own source: crude_oil in the meadow has none.
std::vector<PowerPlantStage> PowerPlantStages() {
  return {
      {1,
       "meadow_and_hills",
       {1.5f, 0.8f},
       {{"wind", {4, 5}}, {"solar", {1, 2}}, {"rainfall", {4, 5}}},
       {{"wind", 3, ideal}, {"solar", 1, acceptable}, {"crude_oil", -2, none}}},
      {2,
       "desert",
       {0, -0.45f},
       {{"rainfall", {0, 1}}, {"coal", {0}}, {"solar", {4, 5}}},
       {{"solar", 3, ideal}, {"coal", -2, none}, {"wave", -2, none}}},
      {3,
       "cannon_and_river",
       {0, -0.35f},
       {{"rainfall", {3, 4}}, {"crude_oil", {2, 3}}, {"hydroelectric", {3, 4}}},
       {{"hydroelectric", 3, ideal}, {"crude_oil", -1, none}, {"gas", -2, none}}},
      {4,
       "beach_coast",
       {0, -0.75f},
       {{"wind", {4, 5}}, {"gas", {4, 5}}, {"wave", {4, 5}}},
       {{"wind", 1.5f, ideal}, {"gas", -2, none}, {"wave", 1.5f, ideal}}},
  };
}

// Meant for plants that are not ideal, as Evaluate returns before this for the ideal ones. The
// narrower test of a place comes before its general one: in the desert, wave is caught first and
// coal falls through to the next answer. The last return serves the beach.
Feedback FeedbackFor(const PowerPlantStage& stage, const EnergyPlant& plant) {
  const std::string& place = stage.enviroment;
  const std::string& source = plant.idRaw;
  if (place == "meadow_and_hills" && plant.type == acceptable)
    return {"sources_energy_there_is_a_better_option", "sources_energy_low_solar",
            "black-rain-abstract-dark-power"};
  if (place == "meadow_and_hills")
    return {"sources_energy_not_sustainable", "sources_energy_low_crude_oil",
            "smoke-from-smoke-stack-representing-pollution"};
  if (place == "desert" && source == "wave")
    return {"companion_try_again", "sources_energy_resource_not_available",
            "lights-sea-background-waves"};
  if (place == "desert")
    return {"sources_energy_not_sustainable", "sources_energy_low_coal",
            "coal-power-plant-high-pipes-with-black-smoke-moving-up-polluting-atmosphere"};
  if (place == "cannon_and_river" && source == "crude_oil")
    return {"sources_energy_not_sustainable", "sources_energy_high_crude_oil",
            "crude-oil-hand-due-crude-oil-leak-oil-ans-gas-process"};
  if (place == "cannon_and_river")
    return {"sources_energy_not_sustainable", "sources_energy_resource_not_available",
            "huge-gas-oil-processing-plant-with-burning-torches-pipes-distillation-complex"};
  return {"sources_energy_not_sustainable", "sources_energy_high_gas",
          "huge-gas-oil-processing-plant-with-burning-torches-pipes-distillation-complex"};
}

void ButtonEnergyIcon::Set(EnergyIcon& e, Asset<Sprite> spr) {
  m_energyIcon = &e;
  iconImage->sprite = std::move(spr);
  for (Object* bar : gauge->Children())
    bar->SetActive(true);
}

// Draws a new power, so calling it again would change the reading. The bars run from top to bottom
// and the upper ones turn transparent: a power of 4 hides the first and leaves four.
void ButtonEnergyIcon::DisableVerticalLayout() {
  const int hidden = 5 - m_energyIcon->GetPower();
  for (int k = 0; k < gauge->ChildCount(); ++k)
    gauge->Child(k).Get<Image>()->color.a = k < hidden ? 0 : 1;
}

void ButtonEnergyIcon::OnClick() {
  if (Game::instance && m_energyIcon) Game::instance->OnClickIcon(*m_energyIcon);
}

// Takes the card's present position as its home, so the card must be laid out before this call.
void ButtonPlantIcon::Set(const EnergyPlant& e) {
  m_energyPlant = &e;
  home = object->Rect().AnchoredPosition();
}

void ButtonPlantIcon::ComeBack() {
  object->Rect().SetAnchoredPosition(home);
  object->SetActive(true);
}

void ButtonPlantIcon::OnDropped(kit::Piece&, Object& target) {
  // A drop anywhere but on the landscape's zone is ignored here.
  if (target.name != "DropTarget" || !Game::instance || !m_energyPlant) return;
  const Ref<Image> picture = object->Find("Picture")->Get<Image>();
  Game::instance->OnDrop(*m_energyPlant, picture->sprite);
  // The card stays hidden while its plant is judged; ComeBack shows it again at home for a new
  // try.
  object->SetActive(false);
}

// The plant is stored first because onComplete hands it on, and with no power that happens before
// this method returns.
void BatterySourceEnergy::SetBar(const EnergyPlant& e, int current) {
  m_energyPlant = &e;
  Reset();
  // A fifth of the bar for each step of power: 4 gives 0.8. Coal in the desert gives 0, so its
  // plant is judged at once, with no sound or filling.
  const float target = current * 100.0f / 5 * 0.01f;
  if (target <= 0) return onComplete();
  if (m_audioSource) m_audioSource->Play();
  Run(Fill(target));
}

Task BatterySourceEnergy::Fill(float target) {
  Tween::ScaleAxis(bar, 1, target, kFillSeconds).Easing(Ease::InOutSine);
  // The rocking has no end of its own here; onComplete cancels it.
  Tween::Rotate(object, {0, 0, 2}, 0.1f).PingPong(-1);
  co_await Seconds(kFillSeconds);
  onComplete();
}

void BatterySourceEnergy::onComplete() {
  if (m_audioSource) m_audioSource->Stop();
  Tween::Cancel(object);
  // Cancelling can leave the battery at an angle, so it is set upright again.
  object->SetLocalEuler(Vec3(0));
  if (Game::instance && m_energyPlant) Game::instance->OnBatteryAnimationComplete(*m_energyPlant);
}

void BatterySourceEnergy::Reset() {
  // A fill still running would go on scaling the bar after it was emptied.
  Tween::Cancel(bar);
  bar->SetLocalScale({1, 0, 1});
}

// Drains the bar in one second while the battery swings between -6 and 6 degrees, and sets it
// upright after two.
void BatterySourceEnergy::Shake() {
  Tween::ScaleAxis(bar, 1, 0, 1).Easing(Ease::InOutSine);
  object->SetLocalEuler({0, 0, -6});
  Tween::Rotate(object, {0, 0, 6}, 0.2f).PingPong(5);
  After(2, [this] { object->SetLocalEuler(Vec3(0)); });
}

// Two sources have models under another name. The result is used for both the prefab and the
// looping sound, so the two must be named alike.
std::string Game::ModelOf(const EnergyPlant& plant) {
  return plant.idRaw == "wave" ? "tilda" : plant.idRaw == "hydroelectric" ? "dam" : plant.idRaw;
}

void Game::Wake() {
  instance = *this;
}

void Game::Prepare() {
  // One level of four rounds, one for each entry of PowerPlantStages.
  levels = {4};
  powerPlantStages = PowerPlantStages();
  m_batterySourceEnergy->m_audioSource->clip = Sound("dial_up");
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  done = false;
  dropImageGood->SetActive(false);
  dropImageBad->SetActive(false);
  dropImage->object->SetActive(false);
  msgBox->SetActive(false);
  DisableIcons();
  m_batterySourceEnergy->Reset();
  iconsButtonsContainer->DestroyChildren();
  containerPlants->DestroyChildren();
  beiList.clear();
  bpiList.clear();
  // The plants built by PutPowerPlants are children of the landscape, so they go with it.
  if (landscape) landscape->Destroy();
  dropZone->SetActive(true);
  plantLoop->Stop();
}

void Game::Deal() {
  // count goes up here, so in Ask it is already 1 during the first stage.
  pps = &powerPlantStages[count++];
  dropZone->Rect().SetAnchoredPosition(theme::Units(pps->dropTargetPosition * 33.0f));
  landscape = vfs.Require<ObjectTemplate>("prefabs/" + pps->enviroment)->Instantiate(stage3d);
  powerPlace = landscape->FindDeep("power_place");
  powerPlaceAlt = landscape->FindDeep("power_place_alt");
  landscapeView->Get<theme::View3D>()->FrameThing(0.95f);
  // Must come before the buttons are made: they point at elements of this list, and a later
  // shuffle would put other icons behind those pointers.
  MathUtils::Shuffle(pps->icons);
  // Each source's card and its gauge share a third of the row; on the phone the card is smaller,
  // so that the gauge stays in sight beside it.
  constexpr float kGauge = 8;
  constexpr float kGap = 6;
  const float column = iconsButtonsContainer->Rect().Width() / theme::Units(1.0f) / 3;
  // What is left of a third of the row after gauge, gap and margin: a row of 150 units gives 50 -
  // 8 - 6 - 3 = 33. A row of 120 would give 23 and is raised to 28; one of 180 would give 43 and
  // is cut to 40.
  const float side = std::clamp(column - kGauge - kGap - 3, 28.0f, 40.0f);
  for (EnergyIcon& icon : pps->icons) {
    // The button joins beiList at the end of each pass, so the count is this card's index: centres
    // fall at 1/6, 1/2 and 5/6.
    const float x = (Count(beiList) + 0.5f) / 3;
    theme::Card card = theme::AddCard(*iconsButtonsContainer, icon.id,
                                      {.x = x, .w = side, .h = side, .dx = -(kGauge + kGap) / 2},
                                      Picture(icon.id));
    Object& gauge = theme::AddBox(
        card.object, "Gauge", {.x = 1, .y = 0.5f, .w = kGauge, .h = -8, .dx = kGap + kGauge / 2});
    for (int k = 0; k < 5; ++k) {
      theme::AddPanel(
          gauge, fmt::format("Bar_{}", k + 1),
          {.y = 1 - (k + 0.5f) / 5, .w = kGauge, .h = -1.5f, .spanY = 0.2f},
          {.color = Color::Hex(k < 2 ? 0xF5B324 : 0x4CB84F), .radius = 2, .shadow = false});
    }
    ButtonEnergyIcon& button = card.object.Add<ButtonEnergyIcon>();
    button.iconImage = card.picture;
    button.gauge = gauge;
    button.Set(icon, Picture(icon.id));
    card.object.GetOrAdd<Button>().onClick.Bind(button, &ButtonEnergyIcon::OnClick);
    // Needs both the icon and the five bars, so it comes after Set and the loop that builds the
    // gauge.
    button.DisableVerticalLayout();
    beiList.emplace_back(button);
  }
  // The plants that a right choice puts on the landscape, held hidden, so that they are made
  // ready with the board.
  Object& plantsAhead = landscape->AddChild("Plants Ahead");
  plantsAhead.SetActive(false);
  {
    // What making them draws by chance is drawn again after, as if they had not been made.
    const Random::Kept chance;
    for (const EnergyPlant& plant : pps->plants) {
      if (plant.type == ideal)
        vfs.Require<ObjectTemplate>("prefabs/power_" + ModelOf(plant))->Instantiate(plantsAhead);
    }
  }
  // As with the icons, shuffled before the cards take pointers to the plants.
  MathUtils::Shuffle(pps->plants);
  for (const EnergyPlant& plant : pps->plants) {
    const float x = (Count(bpiList) + 0.5f) / 3;
    theme::Card card = theme::AddCard(*containerPlants, plant.idRaw, {.x = x, .w = 52, .h = 52},
                                      Picture(plant.id));
    ButtonPlantIcon& button = card.object.Add<ButtonPlantIcon>();
    button.Set(plant);
    button.piece = kit::MakePiece(card.object);
    button.piece->onDrop.Bind(button, &ButtonPlantIcon::OnDropped);
    bpiList.emplace_back(button);
  }
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  // Plants can be dragged from here on, while the message is still being shown.
  SetInteractionEnabled(true);
  // The first stage waits for the whole message and a second more; later ones show the text for a
  // fixed three seconds.
  if (count == 1) {
    co_await Seconds(ShowCompanionMessage("sources_energy_take_a_look") + 1);
  } else {
    Banner().SetLinesByLeght(Texts::GetTextActivities("sources_energy_take_a_look"));
    Banner().ShowMessage(0);
    co_await Seconds(3);
  }
  EnableIcons();
}

void Game::OnClickIcon(const EnergyIcon& e) {
  const kit::Clip name = soundsVfs.Require<AudioClip>(e.id);
  // Spanish says the name first and then the amount, with the "_f" clips; the other languages say
  // the amount first.
  const bool spanish = Language::Code() == "ES";
  const kit::Clip amount = soundsVfs.Require<AudioClip>(
      fmt::format("amount_{}{}", e.GetPowerName(), spanish ? "_f" : ""));
  // Only the sequence that an earlier tap began stops: a new try or a stage start goes on.
  speech.Stop();
  speech =
      Run(PlayAudioSeqCR(spanish ? std::vector{name, amount} : std::vector{amount, name}, 0.5f));
}

Task Game::PlayAudioSeqCR(std::vector<kit::Clip> audio, float pause) {
  for (const kit::Clip& clip : audio) {
    // A missing clip is skipped together with its pause.
    if (!clip) continue;
    co_await Seconds(Say({clip}) + pause);
  }
}

// Sets done before anything else, so that an Ask or TryAgainCR still waiting on its message does
// not turn the icons back on.
void Game::OnDrop(const EnergyPlant& ep, Asset<Sprite> spr) {
  done = true;
  SetInteractionEnabled(false);
  DisableIcons();
  dropImage->sprite = std::move(spr);
  dropImage->object->SetActive(true);
  dropImageGood->SetActive(false);
  dropImageBad->SetActive(false);
  // A plant whose source has no icon, such as gas by the river, has no power to show; the battery
  // is skipped and the plant is judged directly.
  const auto icon = std::ranges::find(pps->icons, ep.idRaw, &EnergyIcon::idRaw);
  if (icon != pps->icons.end()) {
    m_batterySourceEnergy->SetBar(ep, icon->GetLastPower());
  } else {
    OnBatteryAnimationComplete(ep);
  }
}

void Game::OnBatteryAnimationComplete(const EnergyPlant& ep) {
  Run(Evaluate(&ep));
}

// Points count on every try: crude_oil and then wind in the meadow gives -2 + 3 = 1. Each message
// is waited out before the next step, so the voices follow one another.
Task Game::Evaluate(const EnergyPlant* ep) {
  score += ep->points;
  Banner().HideMessageNow();
  if (ep->type == ideal) {
    GoodChoice();
    co_await Seconds(2);
    co_await Seconds(ShowCompanionMessage("sources_energy_high_" + ep->idRaw));
    // Only wind on the beach uses the second set of places.
    PutPowerPlants(*ep, ep->idRaw == "wind" && pps->enviroment == "beach_coast");
    Win(kPlantsSeconds);
    co_return;
  }
  BadChoice();
  const Feedback feedback = FeedbackFor(*pps, *ep);
  co_await Seconds(ShowCompanionMessage(feedback.message));
  co_await Seconds(ShowExplanation(feedback.explanation, feedback.picture));
  retry = Run(TryAgainCR());
}

Task Game::TryAgainCR() {
  // Cleared before the wait below, or EnableIcons would return without doing anything.
  done = false;
  dropImage->object->SetActive(false);
  dropImageGood->SetActive(false);
  dropImageBad->SetActive(false);
  msgBox->SetActive(false);
  dropZone->SetActive(true);
  DisableIcons();
  m_batterySourceEnergy->Reset();
  SetInteractionEnabled(true);
  // The wrong plant comes back too and can be chosen again. The gauges keep the powers drawn in
  // Deal.
  for (const Ref<ButtonPlantIcon>& plant : bpiList) {
    if (!plant->object->IsActiveSelf()) plant->ComeBack();
  }
  co_await Seconds(ShowCompanionMessage("sources_energy_take_a_look"));
  EnableIcons();
}

float Game::ShowCompanionMessage(std::string_view i18id) {
  const float seconds = Banner().ShowMessageByID(i18id, soundsVfs, true);
  // At least a second, so that callers still pause when the banner reports no length.
  return seconds > 0 ? seconds : 1;
}

float Game::ShowExplanation(std::string_view i18id, std::string_view imageName) {
  // The zone makes way for the message box; TryAgainCR or ClearGame brings it back.
  dropZone->SetActive(false);
  msgBoxText->text = Texts::GetTextActivities(i18id);
  msgBoxImage->sprite = Picture(fmt::format("textures/{}", imageName));
  msgBox->SetActive(true);
  const kit::Clip clip = soundsVfs.Get<AudioClip>(fmt::format("Instructions/{}", i18id));
  // Without a spoken version, the text stays for five seconds.
  if (!clip) return 5;
  Say({clip});
  return clip->Length();
}

void Game::DisableIcons() {
  iconsEnabled = false;
  iconsButtonsContainer->Get<CanvasGroup>()->interactable = false;
}

void Game::EnableIcons() {
  if (done) return;
  iconsEnabled = true;
  CanvasGroup& group = *iconsButtonsContainer->Get<CanvasGroup>();
  group.alpha = 1;
  group.interactable = true;
}

// Switches the plants' dragging and the icon row together, but leaves iconsEnabled as it was.
void Game::SetInteractionEnabled(bool status) {
  iconsButtonsContainer->Get<CanvasGroup>()->interactable = status;
  for (const Ref<ButtonPlantIcon>& plant : bpiList)
    plant->piece->SetEnabled(status);
}

void Game::GoodChoice() {
  LogInfo("<challenge> - GoodChoice()");
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  dropImageGood->SetActive(true);
  Record(OPTION_NAME, true, SLUG_AC2);
}

void Game::BadChoice() {
  LogInfo("<challenge> - BadChoice()");
  Say({Sound("power_fail")});
  m_batterySourceEnergy->Shake();
  dropImageBad->SetActive(true);
  Record(OPTION_NAME, false, SLUG_AC2);
}

void Game::PutPowerPlants(const EnergyPlant& ep, bool useAlt) {
  dropZone->SetActive(false);
  const std::string model = ModelOf(ep);
  const Ref<Object> places = useAlt ? powerPlaceAlt : powerPlace;
  // Without a place on the landscape, neither the plant nor its sound starts.
  if (!places) return;
  // One plant is built on each child, so the landscape's template decides how many appear.
  for (Object* place : places->Children()) {
    Object& plant = vfs.Require<ObjectTemplate>("prefabs/power_" + model)->Instantiate(*place);
    plant.SetLocalPosition(Vec3(0));
    if (const Ref<Animator> animator = plant.GetInChildren<Animator>(Search::All)) {
      animator->SetInteger("id", 1);
      animator->SetTrigger("go");
    }
  }
  plantLoop->clip = Sound("power_" + model);
  // Loops until ClearGame stops it.
  plantLoop->loop = true;
  plantLoop->Play();
}

}  // namespace brinko::NAT_VIS_Sources_Energy_1
