/*
 * Runs the clay game from a grid of models through a product window to a tutorial or the camera,
 * and ends in a window with the finished model turning. Touching a card stores the choice in
 * itemSelected and objectSelected, which the later windows read instead of being handed the model.
 * MakeReady must fill the lookups and the grid before these are used. The view count rises when
 * the product window opens the tutorial or the camera, and TouchButtonBack returns to the grid
 * only while it is above 0.
 */
#include "games/art/modeling_clay/modeling_clay.h"

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "experiences/content_ahead.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/storage/json_record.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "theme/filmed_loop.h"
#include "theme/palette.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Modeling_Clay_1;

// The ladybug's spoken name is stored as "ladybug_cl"; the other slugs name their clip directly.
// Both players of a model's name go through here, so they ask for the same clip.
std::string NameClip(std::string id) {
  return id == "ladybug" ? id + "_cl" : id;
}

}  // namespace

void AskForWhatTheCameraBrings() {
  std::vector<ExperienceRequest> overTheMarker;
  std::vector<MORVIMODE> products;
  for (const UIMorviItemObject3DInfo& model : ClayModels()) {
    // A model without a request adds no content, yet its product still counts below, so the marker
    // is read all the same.
    if (auto request = BrinkoDataTrackable::ModelingClayRequest(model.slugObject3D))
      overTheMarker.push_back(std::move(*request));
    // Models can share a product: the three in ClayModels give one entry here, so that product's
    // markers are read once.
    if (std::ranges::count(products, model.product) == 0) products.push_back(model.product);
  }
  ContentAhead::Want(std::move(overTheMarker));
  for (const MORVIMODE product : products)
    BrinkoARController::ReadMarkersAhead(product);
}

const std::vector<UIMorviItemObject3DInfo>& ClayModels() {
  // The order is the order of the cards. A slug is also part of the keys for the prefab, the
  // sticker, the spoken name and the saved mark, so renaming one means renaming its assets, and
  // marks saved under the old name no longer count.
  static const std::vector<UIMorviItemObject3DInfo> models = {
      {"ladybug", MORVIMODE::MKOR1, {"red", "black", "white"}},
      {"snowman", MORVIMODE::MKOR1, {"white", "orange", "black"}},
      {"caterpillar", MORVIMODE::MKOR1, {"green", "yellow", "red", "black"}},
  };
  return models;
}

// Each slug doubles as the key of the clip that ClayStick::Set requires, and the models above
// refer to colours by the same words.
const std::vector<UIMorviItemObjectColor>& ClayColours() {
  static const std::vector<UIMorviItemObjectColor> colours = {
      {"red", Color::Hex(0xE63946)},   {"black", Color::Hex(0x2B2D3A)},
      {"white", Color::Hex(0xF7F7F2)}, {"orange", Color::Hex(0xFF8C2B)},
      {"green", Color::Hex(0x2DB36F)}, {"yellow", Color::Hex(0xFFC83D)},
  };
  return colours;
}

void JsonClay::Fields(JsonFields& field) {
  field("text", text);
  field("model", model);
  field("frames", frames);
}

void JsonClayRootObject::Fields(JsonFields& field) {
  field("data", data);
}

// The sticks

void ClayStick::Set(const UIMorviTutorialModeling& view, const UIMorviItemObjectColor& color) {
  // Touches do nothing until the stick is made interactable again from outside, which keeps it
  // silent while it is set up.
  interactable = false;
  const Game& game = *view.mainScript;
  theme::View3D& stage = *object->Get<theme::View3D>();
  // Set may be called again on the same view: the former 3D stick goes first, and its sparkles
  // with it, as they are its child.
  if (stick) stick->Destroy();
  stick = game.vfs.Require<ObjectTemplate>("prefabs/clay_stick")->Instantiate(stage.Stage());
  // A little turned, so that two of its sides catch the light.
  stick->SetLocalEuler(Vec3(0, 30, 0));
  // Taken from the fresh stick before it has grown, because Animate stretches from this scale and
  // returns to it.
  initialScale = stick->LocalScale();
  slugId = color.slugColor;
  // The clay takes the colour; its shadow stays as it is.
  for (const Ref<MeshRenderer>& clay : stick->FindDeep("stick")->GetAllInChildren<MeshRenderer>()) {
    for (const Asset<Material>& material : clay->GetMaterials())
      material->color = color.color;
  }
  // Framed as it stands at its tallest, so that it never grows out of its view.
  const Vec3 at = stage.Stage().Position();
  // The box is given around the stage's own position, so the framing holds wherever the stage
  // stands.
  stage.FrameBounds({Vec3(-0.3f, 0, -0.3f) + at, Vec3(0.3f, 1.6f, 0.3f) + at}, 0.95f);
  m_audioSource = object->GetOrAdd<AudioSource>();
  m_audioSource->playOnWake = false;
  m_audioSource->clip = game.soundsVfs.Require<AudioClip>(color.slugColor);
  psTouch = AddClayHighlight(*stick, color.color);
}

float ClayStick::Animate() {
  // While the name is still playing, another touch starts neither a second growth nor a second
  // sound. The length is returned either way, and 0 without a clip.
  if (!m_audioSource->IsPlaying()) {
    Tween::ScaleAxis(stick, 1, initialScale.y + 0.3f, 0.4f)
        .Easing(Ease::InOutSine)
        .PingPong(1)
        .Then(*this, [this] { stick->SetLocalScale(initialScale); });
    psTouch->Emit(16);
    m_audioSource->Play();
  }
  return m_audioSource->clip ? m_audioSource->clip->Length() : 0;
}

ParticleSystem& AddClayHighlight(Object& stick, Color color) {
  Object& sparkle = stick.AddChild("clayHighlight");
  sparkle.SetLocalPosition(Vec3(0, 1.05f, 0));
  ParticleSystem& particles = sparkle.Add<ParticleSystem>();
  particles.playOnEnable = false;
  particles.loop = false;
  // With emission, looping and play on enable all off, the sparkles appear only when Animate emits
  // its 16.
  particles.emission = false;
  particles.shape = ParticleSystem::Shape::Sphere;
  particles.radius = 0.2f;
  particles.speed = {0.5f, 1.1f};
  particles.lifetime = {0.4f, 0.8f};
  particles.startSize = {0.06f, 0.12f};
  particles.palette = {color, kWhite, theme::kYellow};
  return particles;
}

void ClayExperienceSteps::HideAll() {
  for (const ClayGroup& step : steps) {
    for (const Ref<Object>& part : step.group) {
      if (part) part->SetActive(false);
    }
  }
}

void ClayExperienceSteps::Show(int step) {
  // The step is held within the list: with four groups, 9 shows groups 0 to 3 and -1 shows group
  // 0. Parts are only switched on here, so going back a step needs HideAll first.
  const int last = std::clamp(step, 0, Count(steps) - 1);
  for (int index = 0; index <= last; ++index) {
    for (const Ref<Object>& part : steps[static_cast<size_t>(index)].group) {
      if (part) part->SetActive(true);
    }
  }
}

// The grid

void UIMorviItemGridOptionModeling::Touch() {
  if (!mainScript->canTouch) return;
  // Closed at the first touch and opened again at the end of Select, so a second card cannot be
  // chosen during the half second of waiting.
  mainScript->canTouch = false;
  mainScript->PlayGridOptionAudio(info.slugObject3D);
  Run(Select());
}

Task UIMorviItemGridOptionModeling::Select() {
  co_await Seconds(0.5f);
  Game& game = *mainScript;
  game.ResetOptionGrid();
  checkmark->SetActive(true);
  // The static slug picks the finished model and its saved mark, while itemSelected gives the
  // product window and the camera their product. They are set together so that the windows agree
  // on one model.
  Game::objectSelected = info.slugObject3D;
  // The camera's view then looks for this product's marker alone.
  BrinkoARController::Shared().specificModeMorvi = info.product;
  ContentChoices::Instance().clayObjectSelected = info.slugObject3D;
  game.itemSelected = info;
  game.windowsProcess->DisplayWindows(Text(std::string(NameOf(info.product))).ToLower().Utf8());
  kit::Record(info.slugObject3D, true, Game::kCard.Unique());
  game.canTouch = true;
}

// Gives the centre of a card. With a width of 1000, cards of 262.4 and gaps of 53.2, the row takes
// 893.6 and starts at 53.2, so the columns stand at 184.4, 500 and 815.6. A single card stands in
// the middle, but two keep the first two columns.
float Game::CardX(int column, int count, float width, float cardWidth, float gap) {
  if (count == 1) return width / 2;
  // Three columns that never overlap, on a phone as on a tablet.
  const float row = 3 * cardWidth + 2 * gap;
  return (width - row) / 2 + cardWidth / 2 + static_cast<float>(column) * (cardWidth + gap);
}

void Game::BuildGridOptions() {
  objects = ClayModels();
  colors = ClayColours();
  const float width = contenScrollView->Rect().Width();
  const bool tablet = BrinkoInfo::IsTablet();
  const float h = width * (tablet ? 0.4f : 0.41f);
  const float cardHeight = 0.8f * h;
  const float cardWidth = std::min(0.64f * h, width * 0.3f);
  const float gap = (width - 3 * cardWidth) / 4;
  // Rounded up, so that a last row that is not full still gets its height: 3 models make 1 row, 4
  // make 2.
  const int rows = (Count(objects) + 2) / 3;
  LogInfo("<ui><grid> = BuildGridOptions() {} {}", rows, Count(objects));
  const float top = 0.45f * h;
  // Rows are h plus gap apart while a card is only 0.8 of h tall, which leaves room between rows.
  // The content grows with the rows so that the last one can be scrolled to.
  contenScrollView->Rect().SetSize(Vec2(width, top + static_cast<float>(rows) * (h + gap)));
  for (int index = 0; index < Count(objects); ++index) {
    const int row = index / 3;
    const int column = index % 3;
    Object& card = uiMorviItemGridOption->Copy(contenScrollView);
    card.name = fmt::format("Template_{}", column + 1);
    card.SetActive(true);
    card.Rect().SetAnchor({0, 1}).SetSize(Vec2(cardWidth, cardHeight));
    // Cards hang from the top left corner, so lower rows have a more negative y.
    card.Rect().SetAnchoredPosition({CardX(column, Count(objects), width, cardWidth, gap),
                                     -top - static_cast<float>(row) * (h + gap)});
    auto& option = *card.Get<UIMorviItemGridOptionModeling>();
    option.mainScript = *this;
    option.info = objects[static_cast<size_t>(index)];
    const std::string& slug = option.info.slugObject3D;
    option.textObject->text = Texts::GetTextNameCharacter(slug).Capitalized();
    option.imgObject->sprite = vfs.Require<Sprite>(fmt::format("sticker_{}_1", slug));
    option.SetEnabled(redColor);
    // The mark is the 1 that the finish window saves under the same DoneKey. It is read as the
    // grid is built.
    if (Settings::GetInt(DoneKey(slug)) == 1) option.SetCompleted(greenColor);
    gridOptions.push_back(option);
  }
  canTouch = true;
}

void Game::ResetOptionGrid() {
  LogInfo("<ui><grid> = ResetOptionGrid()");
  for (const Ref<UIMorviItemGridOptionModeling>& card : gridOptions)
    card->SetUnselected();
}

// The game

void Game::MakeReady() {
  const std::string language = Language::Code();
  vfs = VFS::InBundles({fmt::format("/{}/", language), "/"});
  soundsVfs = VFS::InBundles({fmt::format("/{}/Sounds/", language), fmt::format("/{}/", language)});
  GetSizesCanvas(*object->GetInParents<Canvas>()->object);
  // Needs the canvas width that GetSizesCanvas has just measured. The finish window takes its text
  // size from this.
  blockSize = widthCanvas / 6;
  if (viewAR)
    viewAR->audioScanThisSymbol =
        soundsVfs.Get<AudioClip>("Instructions/companion_scan_this_symbol");
  // Comes before the views are held, because it fills the list of models that HoldWhatTheViewsShow
  // goes through.
  BuildGridOptions();
  HoldWhatTheViewsShow();
  if (imgCompanionTop) imgCompanionTop->FilmIdle();
}

void Game::HoldWhatTheViewsShow() {
  const Random::Kept chance;
  Object& held = kit::HeldReady(*object);
  // The sticks of the colours, and each model, as the tutorial and the finished window show it.
  if (const auto stick = vfs.Require<ObjectTemplate>("prefabs/clay_stick"))
    stick->Instantiate(held);
  std::vector<MORVIMODE> products;
  for (const UIMorviItemObject3DInfo& model : objects) {
    if (const auto made = vfs.Require<ObjectTemplate>("prefabs/experiences/" + model.slugObject3D))
      made->Instantiate(held);
    if (std::ranges::count(products, model.product) == 0) products.push_back(model.product);
  }
  // What the product's marker brings in the camera's view, made behind the loader.
  ContentAhead::Hold(held);
  // The product whose clay a model needs, and the marker that the camera's view asks for.
  std::vector<Asset<Sprite>> pictures;
  for (const MORVIMODE product : products) {
    const std::string name = Text(std::string(NameOf(product))).ToLower().Utf8();
    // These keys must match those built in SetProductImage and SetImageTrackableTarget; otherwise
    // the pictures held are not the ones shown.
    for (const std::string& key : {"morvi_product_" + name, "Images/Markers/marker_morvi_" + name})
      pictures.push_back(vfs.Get<Sprite>(key));
  }
  kit::HoldPictures(*object, pictures);
}

void Game::Start() {
  complexity = Complexity::Moderate;
  PlayChooseTemplate();
  // The music has a source of its own, so stopping the effects does not stop it.
  sounds = AddAudioSources(*object, 1);
  sounds.front()->clip = kit::Effect("Background/babys_adventure");
  sounds.front()->loop = true;
  sounds.front()->volume = 0.2f;
  sounds.front()->Play();
  ChallengeSession::PlayTimer();
}

float Game::Say(std::string_view id, bool hideWhenDone) {
  const Asset<AudioClip> clip = soundsVfs.Get<AudioClip>(fmt::format("Instructions/{}", id));
  if (!clip) LogInfo("<challenge> - NULL clip");
  Banner().ShowMessageWithAudio(Texts::GetTextActivities(id), clip, hideWhenDone);
  // A missing clip still shows the text and counts as 1 second, so a caller that waits for the
  // line goes on.
  return clip ? clip->Length() : 1;
}

void Game::PlayChooseTemplate() {
  // The line stays on the banner when its sound ends, as the child still has to choose.
  Say("companion_choose_model_morvina", false);
  ShowCompanionInTop();
}

void Game::ShowCompanionInTop() {
  if (imgCompanionTop) imgCompanionTop->filmedIdle->view->object->SetActive(true);
}

void Game::HideCompanion() {
  if (imgCompanionTop) imgCompanionTop->filmedIdle->view->object->SetActive(false);
}

float Game::PlayBeforeStart() {
  return Say("companion_before_start_morvina", true);
}

float Game::PlayBeforeStartTwo() {
  return Say("companion_before_start_two_morvina", true);
}

void Game::PlayYouHadChoosen() {
  Run(PlayYouHadChoosenCR());
}

Task Game::PlayYouHadChoosenCR() {
  const float seconds = Say("companion_you_chosen_morvina", true);
  // The name follows the sentence after a short pause: a line of 2 seconds waits 2.2, and one
  // without its clip 1.2.
  co_await Seconds(seconds + 0.2f);
  if (const Asset<AudioClip> name = soundsVfs.Get<AudioClip>(NameClip(itemSelected.slugObject3D)))
    audioSource->PlayOneShot(name);
}

void Game::PlayGridOptionAudio(std::string id) {
  // Cuts off what the effects source is still playing, so that two names do not overlap.
  effects->Stop();
  if (const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(NameClip(std::move(id))))
    effects->PlayOneShot(clip);
}

void Game::PlayButtonSound(int index) {
  static constexpr std::string_view kButtons[] = {"Effects/ui_confirmation",
                                                  "Effects/effect_click"};
  // Index 0 or below gives the confirmation and 1 or above the click, so no index reads past the
  // table.
  effects->PlayOneShot(kit::Effect(kButtons[static_cast<size_t>(std::clamp(index, 0, 1))]));
}

void Game::ShowExperience3DAnimated() {
  container3dEnd->object->SetActive(true);
  // Removes the model of an earlier showing. Hiding also switches the container off, which is why
  // it is switched on again afterwards.
  HideExperience3DAnimated();
  container3dEnd->object->SetActive(true);
  const Asset<ObjectTemplate> model =
      vfs.Require<ObjectTemplate>("prefabs/experiences/" + objectSelected);
  // Without a prefab the container stays on but empty, and there is nothing to destroy later.
  if (!model) return;
  // Tipped towards the child as it turns, so that its top shows, as it does on the table.
  Object& tipped = container3dEnd->Stage().AddChild("Tipped");
  tipped.SetLocalEuler(Vec3(-25, 0, 0));
  // The tilt is on the parent and the spin on the child, so the model turns about a tilted axis
  // and the turning never undoes the tilt. One turn takes 6 seconds.
  Object& made = model->Instantiate(tipped);
  made.SetLocalEuler(Vec3(0, 180, 0));
  Tween::Spin(made, Vec3(0, 1, 0), 360, 6).Loop();
  // The parent is kept, so destroying it takes the model along.
  expEndAnimated = tipped;
  container3dEnd->FrameThing(0.7f);
}

void Game::HideExperience3DAnimated() {
  if (expEndAnimated) expEndAnimated->Destroy();
  // Cleared so that hiding twice, or before a model was shown, destroys nothing more.
  expEndAnimated = {};
  container3dEnd->object->SetActive(false);
}

void Game::ConfigureLevelBar(const Levels& levels) {
  LevelBar().InitializeLeverBar();
  BeginPlay(levels);
}

void Game::ShowLevelBar() {
  ChallengeSession::ShowUICanvas();
}

void Game::HideLevelBar() {
  ChallengeSession::HideUICanvas();
  LevelBar().ResetLevelBarAll();
  Banner().HideMessageNow();
}

void Game::TouchButtonBack() {
  LogInfo("<ui><challenge> - TouchButtonBack() {}", view);
  // On the grid itself there is nothing to close, so the call ends here.
  if (view <= 0) return;
  if (viewAR->IsShown()) viewAR->HideARView();
  tutorial->HideTutorialView();
  tutorial->m_videoTutorialController->m_audioSource->Stop();
  canvasGroupGrid->SetShown(true);
  finish->HideWindows();
  PlayChooseTemplate();
  // Set to 0 and not counted down, because all the screens above the grid were closed at once.
  view = 0;
}

// The product window

void UIMorviWindowsProcessModeling::DisplayWindows(const std::string& product) {
  SetProductImage(product);
  // Measured once, at the first showing; w stays 0 until then.
  if (w == 0) SetSizeWindows();
  Banner().HideMessageNow();
  canvasGroup->SetShown(true);
}

void UIMorviWindowsProcessModeling::SetSizeWindows() {
  w = BrinkoInfo::Instance().screenWidth * (BrinkoInfo::IsTablet() ? 0.6f : 0.8f);
  // A screen 1000 wide gives a window of 800 by 1120 on a phone and 600 by 840 on a tablet.
  h = 1.4f * w;
  rectWindows->Rect().SetSize(Vec2(w, h));
}

void UIMorviWindowsProcessModeling::SetProductImage(const std::string& product) {
  const std::string key = "morvi_product_" + product;
  LogInfo("<ui><challenge> - SetProductImage() {}", key);
  // If the product has no picture, the image keeps the one it had.
  if (const Asset<Sprite> picture = mainScript->vfs.Get<Sprite>(key))
    imageProduct->sprite = picture;
}

void UIMorviWindowsProcessModeling::TouchSeeTutorial() {
  LogInfo("<ui><challenge> - TouchSeeTutorial()");
  canvasGroup->SetShown(false);
  mainScript->canvasGroupGrid->SetShown(false);
  mainScript->tutorial->DisplayTutorialView();
  // Counted up for the back action registered below: TouchButtonBack ignores a call while the
  // count is 0, and the tutorial would stay open.
  ++mainScript->view;
  ChallengeSession::OpenView(*mainScript, [game = mainScript] { game->TouchButtonBack(); });
}

void UIMorviWindowsProcessModeling::TouchSeeInAR() {
  ++mainScript->view;
  LogInfo("<ar><ui><challenge>  - TouchSeeInAR()");
  canvasGroup->SetShown(false);
  mainScript->canvasGroupGrid->SetShown(false);
  UIMorviARViewModeling& view = *mainScript->viewAR;
  // The marker is set from the chosen model before the view appears, so the picture of an earlier
  // product is not seen.
  view.SetImageTrackableTarget();
  view.EnableAR();
  view.DisplayARView();
  ChallengeSession::OpenView(*mainScript, [game = mainScript] { game->TouchButtonBack(); });
}

void UIMorviWindowsProcessModeling::HideWindowsProcess() {
  canvasGroup->SetShown(false);
  // Brings back the banner that DisplayWindows hid.
  Banner().ShowMessage();
}

// The finish window

void UIMorviWindowsFinish::DisplayWindows() {
  if (w == 0) SetSizeWindows();
  Game& game = *mainScript;
  game.effects->PlayOneShot(kit::Effect("Touch/card_success"));
  game.effects->PlayOneShot(Congratulations::GetAudioClipRandomCongratulation());
  game.ShowExperience3DAnimated();
  canvasGroup->SetShown(true);
  const std::string key = Game::DoneKey(Game::objectSelected);
  LogWarning("<ar><ui><challenge>  - DisplayWindows() {}", key);
  // Showing this window is what marks the model as made; showing it again writes the same 1.
  Settings::SetInt(key, 1);
}

void UIMorviWindowsFinish::SetSizeWindows() {
  w = BrinkoInfo::Instance().screenWidth * 0.4f;
  // A screen 1000 wide gives a button of 400 by 200. The label is optional, and its text is a
  // quarter of blockSize, rounded: 45 for a block of 180.
  h = 0.5f * w;
  rectButton->Rect().SetSize(Vec2(w, h));
  if (const Ref<Label> text = rectButton->GetInChildren<Label>())
    text->fontSize = static_cast<float>(RoundToInt(mainScript->blockSize * 0.25f));
}

void UIMorviWindowsFinish::OnArButtonPress() {
  Game& game = *mainScript;
  LogInfo("<ar><challenge> - OnArButtonPress - Create AR for {}", game.itemSelected.slugObject3D);
  // Hiding also destroys the turning model. The view count is left alone here, so it must already
  // be above 0 for TouchButtonBack to close the camera.
  HideWindows();
  game.viewAR->SetImageTrackableTarget();
  game.viewAR->EnableAR();
  game.viewAR->DisplayARView();
}

void UIMorviWindowsFinish::HideWindows() {
  mainScript->HideExperience3DAnimated();
  canvasGroup->SetShown(false);
}

}  // namespace brinko::art
