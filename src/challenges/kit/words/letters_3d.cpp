/*
 * Supplies the 3D characters that words are spelt with, their pop-up animations and the measures
 * for laying them out. CodeOf turns a character into the last part of its model's name, and Make
 * instantiates that model; a hyphen is built in code instead.
 */
#include "challenges/kit/words/letters_3d.h"

#include <map>

#include "content/word_assets.h"
#include "platform/animation/animator_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "theme/palette.h"

namespace brinko::Letters3D {
namespace {

void RegisterPopUp(std::string_view path, const std::string& kind) {
  AnimatorControllers::Register(path, [kind](AnimatorController& controller) {
    const auto intro = MakeAsset<AnimationClip>(kind + "_popup_intro");
    intro->Scale("", {{0, Vec3(0.01f)}, {0.25f, Vec3(1.3f)}, {0.4f, Vec3(1)}}).Relative();
    const auto bounce = MakeAsset<AnimationClip>(kind + "_popup_standby");
    bounce->Scale("", {{0, Vec3(1)}, {0.18f, Vec3(1.45f)}, {0.4f, Vec3(1)}}).Relative();
    // The intro passes into standby by itself, and a bounce starts only from standby, so `play`
    // has no transition to take during the intro.
    controller.AddLayer()
        .State(intro->name, intro)
        .State("standby")
        .State(bounce->name, bounce)
        .After(intro->name, "standby")
        .When("play == true", "standby", bounce->name)
        .After(bounce->name, "standby");
  });
}

Object& MakeHyphen() {
  MeshData bar;
  // The bar's proportions are baked into the mesh, so the object's own scale is not needed for
  // them.
  bar.Append(PrimitiveMesh(Primitive::Cube)->Data(),
             ComposeMatrix(Vec3(0), kNoRotation, {0.36f, 0.14f, 0.22f}));
  Object& hyphen = Object::Create("-");
  hyphen.Add<MeshRenderer>(MakeAsset<Mesh>(std::move(bar)), Material::Lit(theme::kBlue));
  return hyphen;
}

}  // namespace

void RegisterAnimations() {
  RegisterPopUp(kPopUpLetter, "letter");
  RegisterPopUp(kPopUpCharacter, "character");
}

std::string CodeOf(const Text& character) {
  static const std::map<std::string, std::string> codes = {
      {"á", "aa"},    {"é", "ee"},    {"í", "ii"},          {"ó", "oo"},
      {"ú", "uu"},    {"ñ", "nn"},    {"ü", "u_diaeresis"}, {"ã", "pt_ac"},
      {"õ", "pt_oc"}, {"ç", "pt_cc"}, {"ô", "pt_op"},       {"ê", "pt_ep"}};
  // Lower case comes first, so "Ñ" and "ñ" both give "nn"; a character outside the table, such as
  // "B" or "7", gives "b" or "7".
  const std::string lower = character.ToLower().Utf8();
  const auto found = codes.find(lower);
  return found == codes.end() ? lower : found->second;
}

Ref<Object> Make(const Text& character) {
  if (character == "-") return MakeHyphen();
  const std::string code = CodeOf(character);
  const Asset<ObjectTemplate> model =
      WordAssets::GetLetterPrefab((character.IsDigit() ? "number_" : "letter_") + code);
  if (!model) return {};
  Object& letter = model->Instantiate();
  letter.name = code;
  letter.SetLocalEuler({0, -180, 0});
  return letter;
}

float WidthOf(const Text& word) {
  // One letter, then a gap and a letter for each further one: "sol" is 0.62 + 2 * 0.87 = 2.36. The
  // word needs at least one character.
  return SIZE_LETTER + (SIZE_LETTER + SPACE_LETTER) * static_cast<float>(word.Length() - 1);
}

std::pair<Text, Text> SplitInTwoLines(const Text& text) {
  constexpr int LIMIT_LINE_ONE = 10;
  const std::vector<Text> parts = text.Split(" ");
  if (parts.size() == 2) return {parts[0], parts[1]};
  std::vector<Text> first;
  std::vector<Text> second;
  // The line is measured before the part is added, so it may pass the limit: "uno dos tres cuatro"
  // gives "uno dos tres", 12 long, and "cuatro". A single word leaves the second line empty.
  for (const Text& part : parts)
    (Text::Join(first, " ").Length() < LIMIT_LINE_ONE ? first : second).push_back(part);
  return {Text::Join(first, " "), Text::Join(second, " ")};
}

}  // namespace brinko::Letters3D
