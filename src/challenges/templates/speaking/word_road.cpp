#include "challenges/templates/speaking/word_road.h"

#include "challenges/kit/board.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/sound/sound_effects.h"

namespace brinko {

namespace {

constexpr float kLaneX = 0.17f;

}  // namespace

float WordRoad::HeightOf(float place) const {
  return 0.9f - 0.8f * place / static_cast<float>(std::max(1, Count(rwords)));
}

void WordRoad::PutCar(float place) {
  theme::PlaceAt(*carObject, {.x = kLaneX, .y = HeightOf(place), .w = 34, .h = 34});
}

void WordRoad::Build(const std::vector<Text>& words) {
  signs->DestroyChildren();
  rwords.resize(words.size());
  for (int word = 0; word < Count(words); ++word) {
    const theme::Place place{
        .x = 0.66f, .y = HeightOf(static_cast<float>(word + 1)), .w = 104, .h = 28};
    rwords[word] =
        theme::AddPill(*signs, "Sign", words[word], place, {.color = kWhite, .size = 16}).object;
  }
  StopPlay();
}

TaskHandle WordRoad::StartPlay(Callbacks callbacks) {
  StopPlay();
  return playCR = Run(Play(std::move(callbacks)));
}

void WordRoad::StopPlay() {
  playCR.Stop();
  SourceOf(*carObject).Stop();
  PutCar(0);
  for (const Ref<Object>& sign : rwords) {
    kit::SetColor(*sign, kWhite);
  }
}

Task WordRoad::Play(Callbacks callbacks) {
  SourceOf(*carObject).Play();
  for (int word = 0; word < Count(rwords); ++word) {
    co_await OverTime(1 / speed,
                      [this, word](float share) { PutCar(static_cast<float>(word) + share); });
    kit::SetColor(*rwords[word], theme::kYellow);
    if (callbacks.onWord) callbacks.onWord(word);
  }
  if (callbacks.onGoal) callbacks.onGoal();
  SourceOf(*carObject).Stop();
  co_await Seconds(1 / speed);
  PutCar(0);
  if (callbacks.onEnd) callbacks.onEnd();
}

WordRoad& AddWordRoad(Object& parent, const theme::Place& place) {
  using namespace theme;
  constexpr int kDashes = 8;
  auto& road = AddBox(parent, "WordRoad", place).Add<WordRoad>();
  Object& lane =
      *AddPanel(*road.object, "Lane", {.x = kLaneX, .w = 44}, {.color = kSoftInk}).object;
  for (int dash = 0; dash < kDashes; ++dash) {
    AddPanel(lane, "Dash", {.y = (static_cast<float>(dash) + 0.5f) / kDashes, .w = 2, .h = 11},
             {.shadow = false});
  }
  AddPicture(lane, "Goal", Picture("Images/Templates/goal"), {.y = 0.08f, .w = 28, .h = 28});
  road.signs = AddBox(*road.object, "Signs");
  road.carObject = AddPicture(*road.object, "Car", Picture("Images/Templates/car")).object;
  AudioSource& engine = SourceOf(*road.carObject);
  engine.clip = BuiltInClip("Sounds/Templates/car");
  engine.volume = 0.2f;
  road.Build({});
  return road;
}

}  // namespace brinko
