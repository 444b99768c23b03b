/*
 * Registers an activity for each entry of the lesson index and builds the one scene that they all
 * share. The scene finds its lesson when it opens, from the current language and the running
 * activity's slug. That shared scene name is also how IsLesson recognises them.
 */
#include "games/banks/lessons.h"

#include <map>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/base_game.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "core/language.h"
#include "games/banks/lesson_builder.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/scenes.h"
#include "theme/art.h"

namespace brinko {
namespace {

constexpr std::string_view kScene = "Challenge_Lesson";

const std::map<std::string, theme::Backdrop> kBackdrops = {
    {"beach", theme::Backdrop::Beach},   {"classroom", theme::Backdrop::Classroom},
    {"farm", theme::Backdrop::Farm},     {"forest", theme::Backdrop::Forest},
    {"home", theme::Backdrop::Home},     {"library", theme::Backdrop::Library},
    {"meadow", theme::Backdrop::Meadow}, {"party", theme::Backdrop::Party},
    {"sky", theme::Backdrop::Sky},       {"town", theme::Backdrop::Town}};

const std::map<std::string, DynamicChallenge::CompanionType> kCompanions = {
    {"brinko", DynamicChallenge::CompanionType::BRINKO},
    {"quelu", DynamicChallenge::CompanionType::QUELU},
    {"pumbi", DynamicChallenge::CompanionType::PUMBI}};

void BuildScene(Scene& scene) {
  // With the code "en" and the slug "animals" this is "Lessons/en/animals", so each language has
  // its own copy of a lesson.
  const std::string path = fmt::format("Lessons/{}/{}", Language::Code(), kit::BaseGame::Slug());
  const Json lesson = Json::Parse(Resources::Load<TextAsset>(path)->text).value();
  // The lesson's backdrop and companion must be keys of the tables above: at() throws on any other
  // name.
  const kit::Board board(scene, kBackdrops.at(lesson["backdrop"].AsString()));
  DynamicChallenge& challenge = board.Add<DynamicChallenge>();
  challenge.companionType = kCompanions.at(lesson["companion"].AsString());
  challenge.pictures = PicturesOf(lesson);
  BuildLesson(lesson, board.area);
}

}  // namespace

void RegisterLessons() {
  Scenes::Register(std::string(kScene), BuildScene);
  // The index is read at registration, while the lessons themselves wait until their scene is
  // built.
  for (const Asset<TextAsset>& file : Resources::LoadAll<TextAsset>("Lessons/Index")) {
    const Json entry = Json::Parse(file->text).value();
    const std::string slug = entry["slug"].AsString();
    const std::string home = fmt::format("AssetBundle/Challenges/{}/", slug);
    Activity activity{.slug = slug,
                      .languages = {},
                      .scene = std::string(kScene),
                      .cards = OneCard(entry["card"].AsString(), entry["questions"].AsInt())};
    // The list starts empty, so the activity gets exactly the languages that its entry names.
    for (const Json& code : entry["languages"].Items()) {
      activity.languages.push_back(Language::GetLanguageEnumByIsocode(code.AsString()));
    }
    Activities::Register(std::move(activity));
  }
}

const Activities::Registration kRegistration(RegisterLessons);

bool IsLesson(std::string_view slug) {
  // An unknown slug finds no activity, which counts as not being a lesson.
  const Activity* activity = Activities::Find(slug);
  return activity && activity->scene == kScene;
}

}  // namespace brinko
