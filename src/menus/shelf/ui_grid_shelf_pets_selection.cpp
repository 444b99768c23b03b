/*
 * Offers the pets in a grid and shows the chosen one on a detail page with stars, a 3D model and
 * spoken facts. Both views are built on the first opening and then kept, with one of them active
 * at a time. `chosen` is set from the touch on a card until the page is left, and the page's tasks
 * read it, so HideShelfView2 stops them before clearing it. From the page the user returns to the
 * grid or goes on to the camera; leaving the grid closes the shelf through
 * UIGridShelf::TouchButtonBack.
 */
#include "menus/shelf/ui_grid_shelf_pets_selection.h"

#include "ar/brinko_data_trackable.h"
#include "ar/content_choices.h"
#include "challenges/framework/ui_companion_message.h"
#include "content/async_experience_loader.h"
#include "core/brinko_info.h"
#include "core/hosts.h"
#include "core/texts.h"
#include "hubs/pets/pet_realistic.h"
#include "menus/shelf/lazy_picture.h"
#include "menus/shelf/ui_grid_shelf.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/fitters.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/companion_lines.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;
using Self = UIGridShelfPetsSelection;
using Texts::GetTextUI;

constexpr int kStars = 5;
constexpr float kBannerRoom = 68;

// The name is at once the row's object name, by which ShowStars finds it, and the end of its text
// id, as in "ui_pet_energy".
struct Feature {
  const char* name;
  int MorviPetInfo::Parameters::* stars;
};
constexpr Feature kFeatures[] = {{"friendliness", &MorviPetInfo::Parameters::friendliness},
                                 {"trainability", &MorviPetInfo::Parameters::trainability},
                                 {"energy", &MorviPetInfo::Parameters::energy},
                                 {"care", &MorviPetInfo::Parameters::care}};

// The kind ends the button's text id and stands in the clip's name, as in "pet_info_weight_2"; the
// count is the number of such clips.
struct Fact {
  const char* kind;
  int MorviPetInfo::Audios::* count;
};
constexpr Fact kFacts[] = {{"height", &MorviPetInfo::Audios::numHeight},
                           {"weight", &MorviPetInfo::Audios::numWeight},
                           {"health", &MorviPetInfo::Audios::numHealth}};

}  // namespace

void Self::AddTo(UIGridShelf& shelf) {
  Self& pets = shelf.pets->Add<Self>();
  pets.shelf = shelf;
  pets.audio = shelf.pets->Add<AudioSource>();
  shelf.petsOpening.Connect(pets, [&pets] { pets.Open(); });
}

void Self::BuildGrid() {
  view1 = AddBox(*object, "Grid");
  const ScrollView& list = AddList(*view1, "List", {.h = -kBannerRoom, .dy = -kBannerRoom / 2});
  Object& grid = *AddGrid(*list.content, "Cards", {.w = 1, .h = 1},
                          {.cell = {52, 64}, .columns = 3, .spacing = 5})
                      .object;
  grid.Add<ContentFitter>(kVertical);
  for (int index = 0; index < Count(MorviPets()); ++index) {
    const std::string& slug = MorviPets()[index].slugPet;
    const Card card = AddCaptionedCard(grid, slug, {}, {}, Texts::GetTextNameCharacter(slug));
    card.caption->fontSize = Units(7.5f);
    LazyPicture::AddTo(card.picture, Hosts::URL_PETS_MORVI_IMGS(), fmt::format("img_{}.png", slug));
    card.object.Add<Button>().onClick.Bind(*this, &Self::TouchPetCover, index);
  }
}

void Self::BuildDetail() {
  view2 = AddBox(*object, "Detail");
  namePet = AddLabel(*view2, "Name", "", {.y = 1, .w = -70, .h = 26, .dy = -20},
                     {.size = 18, .font = Typeface::PrintBold});
  preview = AddView3D(*view2, "Preview", {.y = 0.71f, .w = 160, .h = 124});
  loader = AddSpinner(*view2, "Loader", {.y = 0.71f, .w = 28, .h = 28});

  features = AddPanel(*view2, "Features", {.y = 0.4f, .w = 160, .h = 80}).object;
  for (int index = 0; index < Count(kFeatures); ++index) {
    // Rows 0 to 3 lie at 27, 9, -9 and -27, so that they are centred in the panel.
    Object& row =
        AddBox(*features, kFeatures[index].name, {.w = -16, .h = 18, .dy = 27 - 18.0f * index});
    // The stars go in before the label, because ShowStars takes them as the row's children 0 to 4.
    for (int star = 0; star < kStars; ++star) {
      AddIcon(row, "star", {.x = 1, .w = 15, .h = 15, .dx = 14.0f * star - 63});
    }
    AddLabel(row, "Text", GetTextUI("ui_pet_" + row.name), {.w = -72, .dx = -36},
             {.size = 10, .align = TextAlign::Left});
  }
  Object& facts = *AddRow(*view2, "Facts", {.y = 0.22f, .h = 26}, 4).object;
  for (const Fact& fact : kFacts) {
    const std::string kind = fact.kind;
    AddButton(facts, "Button_" + kind, GetTextUI("ui_pet_" + kind), {.w = 52, .h = 24}, kYellow)
        .button.onClick.Bind(*this, &Self::PlayFact, kind, fact.count);
  }
  AddButton(*view2, "ButtonSeeInAR", "Ver en Realidad\nAumentada", {.y = 0.09f, .w = 130, .h = 36})
      .button.onClick.Bind(*this, &Self::TouchSeeInAR);
  view2->SetActive(false);
}

void Self::Open() {
  if (const Ref<Object> panel = BrinkoDataTrackable::Instance().canvasMorviPetAR) {
    panel->Destroy();
    MainSceneLink::Instance().view->ShowButtonsBottomInARView(true);
  }
  BrinkoReminderPlayChallenge::Shared().reminderPlayChallengeStop = true;
  audio->clip = LoadSpokenLine("Shelf/ui_morvi_grid_select_pet");
  audio->Play();
  UICompanionMessage::Instance().SetBannerBlueColours();
  UICompanionMessage::Instance().SetLinesByLeght(GetTextUI("ui_morvi_grid_select_pet"));
  UICompanionMessage::Instance().ShowMessage();
  if (view1) return;
  BuildGrid();
  BuildDetail();
  AddIconButton(*object, "ButtonBack", "back",
                {.x = 0, .y = 1, .w = 24, .h = 24, .dx = 16, .dy = -16}, kRed)
      .onClick.Bind(*this, &Self::TouchButtonBack);
}

Task Self::TouchPetCover(int index) {
  // A second touch during the half second below is ignored, as the first has set `chosen` by then.
  if (chosen) co_return;
  chosen = &MorviPets()[index];
  Image& card = *view1->FindDeep(chosen->slugPet)->Get<Image>();
  card.color = kMint;
  co_await Seconds(0.5f);
  card.color = kWhite;

  // HideShelfView2 clears `chosen` but not this, so the pet remains recorded when TouchSeeInAR
  // closes the page.
  ContentChoices::Instance().slugPet = chosen->slugPet;
  view1->SetActive(false);
  view2->SetActive(true);
  UICompanionMessage::Instance().HideMessageNow();
  namePet->text = Texts::GetTextNameCharacter(chosen->slugPet);
  audio->clip = Resources::Load<AudioClip>("Sounds/Morvi/Names Pets/ES/" + chosen->slugPet);
  audio->Play();
  Run(ShowStars());
  co_await ShowPet3D();
}

Task Self::ShowStars() {
  for (const Ref<Image>& star : features->GetAllInChildren<Image>()) {
    if (star->sprite) star->color = kMist;
  }
  // Fills all rows star by star, one step each 0.3 s. With 3 for energy and 5 for care, both gain
  // a star at 0.3, 0.6 and 0.9 s, and care alone at 1.2 and 1.5 s.
  for (int index = 0; index < kStars; ++index) {
    co_await Seconds(0.3f);
    for (const Feature& feature : kFeatures) {
      if (index >= chosen->parameters.*feature.stars) continue;
      Object& star = features->Find(feature.name)->Child(index);
      star.Get<Image>()->color = kOrange;
      Tween::Scale(star, Vec3(1.5f), 0.4f).Easing(Ease::Punch);
    }
  }
}

Task Self::ShowPet3D() {
  ExperienceWishes::Instance().need3DPet = true;
  loader->SetActive(true);
  AsyncExperienceLoader& download = object->GetOrAdd<AsyncExperienceLoader>();
  co_await download.BeginLoadExperienceAssets(chosen->slugPet, "none",
                                              {"obj/realistic/" + chosen->slugPet});
  loader->SetActive(false);
  ExperienceWishes::Instance().need3DPet = false;
  // The need for internet is announced only if the check finds no connection. In either case
  // currentPet stays null and PlayFact plays nothing.
  if (download.Error() || !download.prefab) {
    if (!BrinkoInfo::CheckInternetFast(false, true)) UIViewsController::PlayNeedInternet();
    co_return;
  }
  Object& pet = download.prefab->Instantiate(preview->Stage());
  pet.SetLocalEuler({0, 215, 0});
  preview->FrameStage(0.95f);
  currentPet = pet.Get<PetRealistic>();
  currentPet->PlayVoiceRandomTime(1);
  currentPet->Animate_Random();
}

void Self::PlayFact(const std::string& kind, int MorviPetInfo::Audios::* count) {
  audio->Stop();
  if (!currentPet) return;
  const int facts = chosen->infoAudios.*count;
  std::string name;
  // Draws again while the name equals the last one recorded, so with three height clips
  // "pet_info_height_2" does not come twice running. With a single clip the loop would never end,
  // hence the count in the condition; such a clip is not recorded either.
  do {
    name = fmt::format("pet_info_{}_{}", kind, Random::Range(1, facts + 1));
  } while (facts > 1 && name == lastAudio);
  if (facts > 1) lastAudio = name;
  audio->clip = currentPet->GetSound(name);
  audio->Play();
}

void Self::TouchSeeInAR() {
  ExperienceWishes::Instance().needScanPet = true;
  // The page goes first: HideShelfView2 brings the message back and HideShelfView1 hides it again.
  HideShelfView2();
  HideShelfView1();
}

void Self::TouchButtonBack() {
  audio->Stop();
  // Between a touch on a card and the page, `chosen` is set while view2 is still hidden, and then
  // only the sound stops.
  if (view2->IsActiveSelf()) {
    HideShelfView2();
  } else if (!chosen) {
    HideShelfView1();
  }
}

void Self::HideShelfView2() {
  // Ends ShowStars and ShowPet3D, which would otherwise read the cleared `chosen` or put a pet on
  // the emptied stage.
  StopAllTasks();
  audio->Stop();
  preview->Stage().DestroyChildren();
  currentPet = nullptr;
  chosen = nullptr;
  // ShowPet3D cannot reset this itself when it is stopped during the download.
  ExperienceWishes::Instance().need3DPet = false;
  view2->SetActive(false);
  view1->SetActive(true);
  UICompanionMessage::Instance().ShowMessageNow();
}

void Self::HideShelfView1() {
  ShelfDoor& door = *MainSceneLink::Instance().shelf;
  door.HideCanvasShelfNow();
  door.ShowShelfPetsSelection(false);
  // Confirms the product in use, just as the shelf's own back button does.
  shelf->Run(shelf->TouchButtonBack());
  UICompanionMessage::Instance().HideMessageNow();
  BrinkoReminderPlayTracking::ResetReminderByObservingUI();
}

}  // namespace brinko
