/*
 * Loads an experience's bundles into the bank and then picks its prefab, its spoken name and its
 * environment from them. When `LoadBank` gives false, the task ends before any of the three is
 * assigned.
 */
#include "content/async_experience_loader.h"

#include "content/ab_manager.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"

namespace brinko {

TaskHandle AsyncExperienceLoader::BeginLoadExperienceAssets(const std::string& slug,
                                                            const std::string& slugEnv,
                                                            std::vector<std::string> dependencies) {
  // Without a `slugEnv`, "dog_ar" leads to the environment "dog_environment".
  return Run(LoadExperienceAssets(slug, slugEnv.empty() ? NameWithoutAR(slug) : slugEnv,
                                  std::move(dependencies)));
}

std::string AsyncExperienceLoader::NameWithoutAR(std::string_view slug) {
  constexpr std::string_view kEnding = "_ar";
  if (slug.ends_with(kEnding)) slug.remove_suffix(kEnding.size());
  return std::string(slug);
}

Task AsyncExperienceLoader::LoadExperienceAssets(std::string slug, std::string slugEnv,
                                                 std::vector<std::string> dependencies) {
  if (!co_await LoadBank(slug, std::move(dependencies))) co_return;

  ExperienceWishes& wishes = ExperienceWishes::Instance();
  const bool realistic = wishes.needScanPet || wishes.need3DPet;
  // The prefab is looked up by the full slug, with its "_ar", the clip by the name without it.
  prefab = bank.GetAsset<ObjectTemplate>((realistic ? "/Realistic/" : "/Objects/") + slug);

  // Taking the special name also clears it, so it serves this load alone.
  const std::string special = std::exchange(wishes.wordIdSpecialNameAudio, "");
  clip = bank.GetAsset<AudioClip>("/Objects Names/" + Language::Code() + "/" +
                                  (special.empty() ? NameWithoutAR(slug) : special));

  // Cleared first, so that "none" does not leave the last load's environment in place.
  environment = nullptr;
  if (slugEnv != "none")
    environment =
        bank.GetAsset<ObjectTemplate>("/Objects Environments/" + slugEnv + "_environment");
}

Async<Asset<Bundle>> AsyncExperienceLoader::FetchOne(std::string bundleKey) {
  const ABManager::Fetched fetched =
      co_await ABManager::Instance().LoadAssetBundle(std::move(bundleKey));
  // An unknown key gives an absent bundle without an error.
  if (fetched.failed) error = true;
  co_return fetched.bundle;
}

}  // namespace brinko
