/*
 * Leads the child through five steps of a pet's bath, one question each with one right card of
 * three. Ask shows the bathroom at the first question, sets the pet's mood and speaks the
 * question; a right card runs CorrectAnswer, which plays out the step. In step three that hands
 * over to Update, which moves the sponge with the pointer and waits until no dirt is left. The
 * steps all end in OnTouchCorrectCardContinueCR, the one place that counts the answer and either
 * wins or gives the board back.
 */
#include "games/pets/home_shower/home_shower.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/pets/topic_intro/topic_intro.h"
#include "hubs/pets/pet_realistic.h"
#include "hubs/pets/pet_realistic_bath.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object_template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::pets {
namespace {

using Game = Challenge_INTER_NAT_Home_Shower_1;
using Effect = PetRealistic::PetEffect;
using Action = PetRealistic::PetAnimations;

constexpr std::string_view kWelcome = "companion_pet_shower_steps_intro";
constexpr std::string_view kShowerIntro = "companion_pet_shower_intro";
// The same order as the right answers in Questions, from faucet to hair_comb.
const std::vector<std::string> kTopics{"faucet", "shampoo", "sponge", "towel", "hair_comb"};

constexpr CardSet kCards{
    "CAC_HOME_SHOWER",
    {{"UAC_ALLA", 1}, {"UAC_AESB", 1}, {"UAC_LEPE", 1}, {"UAC_SELP", 1}, {"UAC_PPLM", 1}}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  AddPetQuizBoard(board, game, {.y = 0.2f, .w = 176, .h = 76},
                  {.cell = {56, 76}, .columns = 3, .spacing = 6});
  Object& eye = *board.camera.object;
  // The pet in its tub over the cards.
  eye.SetPosition({0, -0.02f, -1.35f});
  eye.SetEuler({6, 0, 0});
  board.camera.nearClip = 0.05f;
  game.container3d->SetPosition({0, 0, 0.05f});
  // The sponge that the finger holds while it scrubs; it takes no touch.
  game.m_cursor =
      theme::AddPicture(*board.canvas.object, "Sponge", {}, {.x = 0, .y = 0, .w = 30, .h = 30})
          .object;
  // Hidden until step three. Its active state is the sign that the sponge is out: Update moves it
  // only then, and Scrubbing is false without it.
  game.m_cursor->SetActive(false);
}

/// Water from the shower head, falling onto the pet.
ParticleSystem& AddShower(Object& head) {
  Object& spray = head.AddChild("water");
  // Down from the head.
  spray.SetLocalEuler({90, 0, 0});
  ParticleSystem& water = spray.Add<ParticleSystem>();
  // The bathroom is switched on at the first question, but the water has to wait for the right
  // card, when CorrectAnswer calls Play.
  water.playOnEnable = false;
  water.loop = true;
  water.shape = ParticleSystem::Shape::Cone;
  water.radius = 0.04f;
  water.coneAngle = 14;
  // At 90 drops a second that live 0.5 to 0.7 seconds, about 45 to 63 are in the air at once.
  water.rate = 90;
  water.lifetime = ParticleSystem::Range(0.5f, 0.7f);
  water.speed = ParticleSystem::Range(0.3f, 0.45f);
  water.startSize = ParticleSystem::Range(0.008f, 0.014f);
  water.gravity = {0, -0.9f, 0};
  water.palette = {Color::Hex(0x8FD3FF), Color::Hex(0xD7F0FD), kWhite};
  // Drops in the shape of the pets' own tear, which the pet has sent ahead with its effects.
  water.SetMaterial(
      Material::Unlit(kWhite, Resources::Load<Texture>("Images/Pets/effect_sad"), BlendMode::Fade));
  return water;
}

}  // namespace

std::span<const Game::Variant> Game::Variants() {
  static const std::vector<Variant> variants = {
      {"INTER_NAT_Home_Shower_1",
       {"dog_collie", "dog_corgi", "dog_dalmatian", "dog_g_retriever", "dog_husky",
        "dog_jr_terrier", "dog_labrador", "dog_pug", "dog_shepherd", "dog_toy_terrier"}},
      {"INTER_NAT_Home_Shower_2",
       {"cat_black", "cat_calico", "cat_gray", "cat_tabby", "cat_tabby_orange", "cat_tuxedo",
        "cat_white"}},
  };
  return variants;
}

const std::vector<std::vector<PetCareOption>>& Game::Questions() {
  // Built once, on the first call. The first icon of a row becomes the right one (n is 0), so the
  // order within a row matters; Deal shuffles only a copy.
  static const std::vector<std::vector<PetCareOption>> questions = [] {
    const std::pair<std::string_view, std::array<std::string_view, 3>> rows[] = {
        {"UAC_ALLA", {"faucet", "sponge", "hair_comb"}},
        {"UAC_AESB", {"shampoo", "hair_comb", "towel"}},
        {"UAC_LEPE", {"sponge", "towel", "faucet"}},
        {"UAC_SELP", {"towel", "hair_comb", "shampoo"}},
        {"UAC_PPLM", {"hair_comb", "sponge", "faucet"}},
    };
    std::vector<std::vector<PetCareOption>> all;
    for (const auto& [card, icons] : rows) {
      std::vector<PetCareOption>& options = all.emplace_back();
      for (int n = 0; n < 3; ++n) {
        options.push_back({.number = n + 1,
                           .icon = fmt::format("icon_outline_{}", icons[n]),
                           .correct = n == 0,
                           .AC = std::string(card)});
      }
    }
    return all;
  }();
  return questions;
}

std::string Game::CardId(const PetCareOption& option) {
  constexpr std::string_view kPrefix = "icon_outline_";
  // icon_outline_hair_comb gives hair_comb, and a name without the prefix is kept whole. The id
  // also names the explanation clip, here hair_comb_correct.
  return option.icon.starts_with(kPrefix) ? option.icon.substr(kPrefix.size()) : option.icon;
}

bool Game::Scrubbing() const {
  return m_cursor->IsActiveSelf() && obj3dPetBath && obj3dPetBath->active && !bathCompleted;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {Count(Questions())};
  intro->sounds = soundsVfs;
  intro->SetTopics(kTopics, vfs);
  m_cursor->Get<Image>()->sprite = Picture("sponge");
  world = vfs.Require<ObjectTemplate>("world_bath")->Instantiate();
  m_psShower = AddShower(*world->Find("shower"));
  world->SetActive(false);
  world->SetPosition(Vec3(0));
  // The pet is made behind the loader, and shows with its bathroom at the first question.
  SpawnPet(variant->pets, 220);
  obj3dPet->PrepareEffects();
  // The bath component sits on the pet's own object, so it can be added only after SpawnPet.
  obj3dPetBath = obj3dPet->object->Add<PetRealisticBath>();
  container3d->SetActive(false);
}

void Game::Deal() {
  // Wins count from 0 and questions from 1: after two wins this is question 3, read from index 2.
  // After the fifth win nothing is left to deal.
  question = levels[0].wins + 1;
  if (question > Count(Questions())) return;
  std::vector<PetCareOption> options = Questions()[question - 1];
  MathUtils::Shuffle(options);
  DealCards(options, &Game::CardId);
}

Task Game::Ask() {
  co_await IntroduceOnce(kWelcome);
  blockInteraction = true;
  // The world that Prepare hid doubles as the sign that no question has been shown yet.
  if (!world->IsActiveSelf()) {
    world->SetActive(true);
    container3d->SetActive(true);
  }
  m_cursor->SetActive(false);
  ShowBoard();
  switch (question) {
    case 1: {
      // Only the first question has this extra clip; waiting for its length keeps the question
      // below from being spoken over it.
      const float t = Instruct(kShowerIntro);
      obj3dPet->PlayEffect(Effect::Dirt);
      obj3dPet->PlayVoice(1);
      obj3dPet->Animate(Action::Sit, true);
      co_await Seconds(t);
      break;
    }
    case 2:
    case 5:
      obj3dPet->PlayEffect(Effect::Love, false);
      obj3dPet->PlayVoice(1);
      break;
    case 3:
      obj3dPet->PlayEffect(Effect::Tick, false);
      break;
    case 4:
      obj3dPet->PlayEffect(Effect::Happy);
      break;
    default:
      break;
  }
  co_await Seconds(Instruct(fmt::format("companion_pet_shower_{}", question)));
  ShowHand();
  blockInteraction = false;
  Unlock();
}

void Game::OnTouchCorrectCard(const std::string& id) {
  // Kept for Update, which finishes step three on a later frame and has no id of its own.
  lastCorrectId = id;
  Run(CorrectAnswer(id));
}

Task Game::CorrectAnswer(std::string id) {
  co_await Seconds(CelebrateRight());
  switch (question) {
    case 1:
      m_psShower->Play();
      sounds[0]->PlayOneShot(Sound("bath_water"));
      co_await Seconds(2);
      Run(OnTouchCorrectCardContinueCR(id, false));
      break;
    case 2:
      obj3dPet->PlayEffect(Effect::Bubbles, false);
      Run(OnTouchCorrectCardContinueCR(id, false));
      break;
    case 3:
      // The sponge is out: the strokes of the finger on the pet go on from here.
      m_cursor->SetActive(true);
      // No continuation runs here, so the answer is not counted until Update sees the dirt at 0.
      obj3dPetBath->active = true;
      break;
    default:
      Run(OnTouchCorrectCardContinueCR(id, false));
      break;
  }
}

void Game::Update() {
  if (m_cursor->IsActiveSelf()) m_cursor->SetPosition(Vec3(Input::PointerPosition(), 0));
  // Waiting for active keeps a dirt of 0 from ending the step before the sponge is out. The flag
  // is set before Run, so that later frames do not start a second continuation and count the
  // answer twice.
  if (!bathCompleted && obj3dPetBath && obj3dPetBath->active && obj3dPetBath->petDirtPercent == 0) {
    bathCompleted = true;
    Run(OnTouchCorrectCardContinueCR(lastCorrectId, true));
  }
}

Task Game::OnTouchCorrectCardContinueCR(std::string id, bool showLove) {
  const std::string explanation = id + "_correct";
  // The clip starts before the sponge is put away. With showLove the answer is therefore counted
  // about t + 0.6 seconds later: 0.1 before the effect, then t + 0.5.
  const float t = Instruct(explanation, true);
  if (showLove) {
    obj3dPetBath->active = false;
    m_cursor->SetActive(false);
    co_await Seconds(0.1f);
    obj3dPet->PlayEffect(Effect::Love);
  }
  co_await Seconds(t + 0.5f);
  if (++correctsByLevelCount == correctsByLevelTotal) {
    Win(0.5f);
  } else {
    blockInteraction = false;
  }
}

namespace {

void Register() {
  // Dogs and cats share one card set here, so it is given once for both variants.
  kit::RegisterVariants(Game::Variants(), &Game::Variant::slug,
                        {.build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::pets
