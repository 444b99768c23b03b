/*
 * Deals the answer cards of a pet quiz, takes the taps on them, and records and celebrates the
 * answers. AddPetQuizBoard builds one inactive template card, and DealCards copies it for each
 * option. A tap reaches DCCard::OnClick, which finds the open game through PetQuizGame::instance
 * and either has the card read aloud or hands its answer to OnTouchCorrectCard or
 * OnTouchIncorrectCard. Cards and game share currentAC, set just before an answer is handed over,
 * sounds[0], whose playing holds answers back, and blockInteraction, which shuts the cards
 * together.
 */
#include "games/pets/pet_quiz/pet_quiz.h"

#include "challenges/kit/board.h"
#include "challenges/kit/record.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "core/texts.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

using Effect = PetRealistic::PetEffect;

/// The card of an answer: its picture over its text, and the marks of a right and a wrong answer.
void MakeOptionCard(PetQuizGame& game, Object& grid, Vec2 cell) {
  const theme::Card card = theme::AddCard(grid, "OptionCard");
  card.picture.object->name = "Icon";
  // The picture is a square that must fit the cell both ways: a cell 60 wide and 100 high gives
  // min(44, 55) = 44.
  const float side = std::min(cell.x - 16, cell.y * 0.55f);
  theme::PlaceAt(*card.picture.object, {.y = 0.68f, .w = side, .h = side});
  Label& text = theme::AddLabel(card.object, "Text", {}, {.y = 0.2f, .w = -8, .h = cell.y * 0.38f},
                                {.size = 9, .font = Typeface::PrintBold});
  const theme::Place corner{.x = 1, .y = 1, .w = 20, .h = 20, .dx = -10, .dy = -10};
  Image& check = theme::AddIcon(card.object, "check", corner, theme::kGreen);
  Image& cross = theme::AddIcon(card.object, "close", corner, theme::kRed);
  DCCard& option = card.object.Add<DCCard>();
  option.icon = card.picture;
  option.tx = text;
  option.checkmark = check.object;
  option.wrongmark = cross.object;
  option.m_button = card.object.Add<Button>();
  option.m_button->onClick.Bind(option, &DCCard::OnClick);
  option.RestoreMarks();
  // The template stays inactive, which is how ClearGame tells it from the dealt copies and spares
  // it.
  card.object.SetActive(false);
  game.optionCardPrefab = card.object;
}

}  // namespace

Ref<PetQuizGame> PetQuizGame::instance;

void DCCard::Set(std::string i, Text t, Asset<Sprite> s, bool c, std::string ac) {
  id = std::move(i);
  icon->sprite = std::move(s);
  tx->text = std::move(t);
  correct = c;
  AC = std::move(ac);
}

void DCCard::RestoreMarks() {
  checkmark->SetActive(false);
  wrongmark->SetActive(false);
}

void DCCard::Update() {
  const PetQuizGame* game = PetQuizGame::instance.Get();
  m_button->interactable = game && !game->blockInteraction;
}

void DCCard::OnClick() {
  PetQuizGame* game = PetQuizGame::instance.Get();
  // A card that shows its check mark takes no more taps, so one right card can't be counted twice.
  if (!game || game->blockInteraction || checkmark->IsActiveSelf()) return;
  if (!touched) {
    game->PlayVoice(id);
    touched = true;
    return;
  }
  // The second tap counts only after the reading has ended; until then it is dropped, and touched
  // stays set for the next one.
  if (game->VoicePlaying()) return;
  game->currentAC = AC;
  if (correct) {
    checkmark->SetActive(true);
    game->OnTouchCorrectCard(id);
  } else {
    wrongmark->SetActive(true);
    game->OnTouchIncorrectCard();
    After(1, [this] { RestoreMarks(); });
  }
}

void PetQuizGame::Wake() {
  instance = this;
}

bool PetQuizGame::VoicePlaying() const {
  return sounds[0]->IsPlaying();
}

void PetQuizGame::PlayVoice(const std::string& id) {
  sounds[0]->Stop();
  sounds[0]->clip = Sound(id);
  sounds[0]->Play();
  // Only the card read last may be answered. Going back to an earlier card reads it again first,
  // since its touched flag is cleared here.
  for (const Ref<DCCard>& card : optionsInGame) {
    if (card->touched && card->id != id) card->touched = false;
  }
}

void PetQuizGame::OnTouchIncorrectCard() {
  Record(AsciiLower(currentAC), false, kit::CardNamed(currentAC));
  sounds[0]->Stop();
  PlayWrong();
}

void PetQuizGame::ClearGame() {
  TurnGame::ClearGame();
  correctsByLevelCount = correctsByLevelTotal = 0;
  for (Object* child : gridContainerOptions->Children()) {
    if (child->IsActive()) child->Destroy();
  }
  // The list refers to the cards destroyed above, and PlayVoice walks through it, so it has to be
  // emptied with them.
  optionsInGame.clear();
}

void PetQuizGame::DealCards(const std::vector<PetCareOption>& options,
                            const std::function<std::string(const PetCareOption&)>& idOf) {
  handTarget = {};
  for (const PetCareOption& option : options) {
    Object& card = optionCardPrefab->Copy(gridContainerOptions);
    const std::string id = idOf(option);
    DCCard& dc = *card.Get<DCCard>();
    dc.Set(id, Texts::GetTextActivities(id), Picture(option.icon), option.correct, option.AC);
    card.name = id;
    card.SetActive(true);
    if (option.correct) ++correctsByLevelTotal;
    optionsInGame.push_back(dc);
    // handHint outlives ClearGame, so later questions find it at 1 or 2 and choose no target: the
    // hand is given once in a game.
    if (handHint == 0 && option.correct) {
      handHint = 1;
      handTarget = card.Find("Icon");
    }
  }
}

void PetQuizGame::OnIntroduced() {
  gridContainerOptions->SetActive(true);
}

void PetQuizGame::ShowHand() {
  if (handTarget)
    hand = UIViewsController::ShowHandHint(handTarget, handTarget, 2, 25, true, HHMode::DRAG);
  // Emptied after use, so that a second call shows nothing until DealCards sets a target again.
  handTarget = {};
}

// Leaves blockInteraction set, so the cards stay shut until the game's next step opens them. The
// result is what PlayRight returns. With an empty currentAC the celebration runs but nothing is
// recorded.
float PetQuizGame::CelebrateRight() {
  if (handHint == 1) {
    handHint = 2;
    UIViewsController::HideHandHint(hand);
  }
  if (!currentAC.empty()) Record(AsciiLower(currentAC), true, kit::CardNamed(currentAC));
  if (obj3dPet) obj3dPet->Touch();
  sounds[0]->Stop();
  uiParticles->Play();
  blockInteraction = true;
  if (obj3dPet) obj3dPet->PlayEffect(Effect::Love);
  return PlayRight();
}

void AddPetQuizBoard(const kit::Board& board, PetQuizGame& game, const theme::Place& place,
                     const theme::GridStyle& grid) {
  game.container3d = Object::Create("container3d");
  game.intro = AddTopicIntro(board);
  game.gridContainerOptions = theme::AddGrid(board.area, "Options", place, grid).object;
  MakeOptionCard(game, *game.gridContainerOptions, grid.cell);
  // Only once the topics have been heard.
  game.gridContainerOptions->SetActive(false);
  Object& burst = theme::AddBox(board.area, "uiParticles", {.y = 0.62f, .w = 60, .h = 60});
  game.uiParticles = burst.Add<UIParticleSystemFX>();
  game.uiParticles->particleSprite = theme::Icon("star");
  // The same burst plays again for each right answer, so it must outlast its first run.
  game.uiParticles->destroyOnComplete = false;
  game.uiParticles->colors = {theme::kYellow, theme::kOrange, kWhite};
}

}  // namespace brinko::pets
