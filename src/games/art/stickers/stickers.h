#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "games/art/painting/painting_frame.h"
#include "platform/render/sprite.h"
#include "platform/ui/scroll_view.h"

namespace brinko::art {

/// A collage: the child picks a place, paints over it, decorates it with stickers, makes them
/// dance, and may save it to the album. Three activities: places with mixed stickers, and pet
/// places with dogs or with cats, whose animals bark or meow now and then.
class Challenge_VIS_NAT_Stickers_Histories_1 final : public PaintingFrame {
 public:
  enum class ActivitySlug {
    VIS_NAT_Stickers_Histories_1 = 0,
    VIS_NAT_Stickers_Histories_2 = 1,
    VIS_NAT_Stickers_Histories_3 = 2
  };
  enum class cards { UAC_PMSH = 0, UAC_STIDP = 1, UAC_STIDG = 2 };

  /// The sticker objects reach the game through it.
  static inline Ref<Challenge_VIS_NAT_Stickers_Histories_1> instance;

  ActivitySlug slug = ActivitySlug::VIS_NAT_Stickers_Histories_1;
  UniqueCard currentAC;
  /// 0 on the selector, 1 once a place is painted.
  int location = 0;
  VFS soundsVfs;
  Ref<Object> buttonSound;
  Ref<Object> buttonReset;
  Ref<Object> buttonPlayStickers;
  Ref<Image> soundBtn;
  Asset<Sprite> uiSpriteSoundOn;
  Asset<Sprite> uiSpriteSoundOff;
  bool soundMute = false;
  std::vector<Ref<Object>> hideForScreenshot;
  Ref<CanvasGroup> exitWindowContainer;
  bool firstTime = true;
  bool animating = false;

  // The stickers.
  std::vector<std::string> stickers;
  std::vector<Ref<Image>> stickersUsed;
  bool stickerMode = false;
  Asset<AudioClip> stickerAudioOpen;
  Asset<AudioClip> stickerAudioClose;
  Asset<AudioClip> stickerAudioDelete;
  Ref<ScrollView> stickersScroll;
  Ref<Object> stickersContainer;
  Ref<Object> stickerPrefab;
  Ref<Object> stickerElement;
  Ref<Object> sticketGlow;
  float stickerSize = 40;
  Ref<Object> stickerToolbarButtonAlt;
  bool first = true;
  bool firstAnim = false;
  float stickerAutoAnimationDelay = 0;

  void Wake() override;
  void Update() override;

  UniqueCard CurrentCard() const override { return currentAC; }
  void BeginPlace(const std::string& idImage) override;
  void SetTool(const std::string& name) override;
  void UnsetTool(const std::string& name) override;

  void PlayTemplateName(const std::string& place);
  Task PlayRememberSave();
  void GoBackSelector(bool goback);
  void HideExitWindows();
  void SetMute();
  /// From the exit window: save the picture, then leave the canvas.
  void TakePictureAndLeave();
  void ResetCanvas();

  void PutSticker(std::string sticker);
  void ToggleStickers();
  void AnimateStickers();
  void StickerMode(bool active);
  void StickersInteractables(bool active);
  void ShowStickers(bool visibility);
  void PlayStickerName(const std::string& name);
  void PlayOpenSound();
  void PlayCloseSound();
  void RemoveStickerFromPool(const Ref<Image>& im);
  bool PanelShown() const { return stickersScroll->object->IsActiveSelf(); }

  /// "sticker_cat_calico_2" is called "cat_calico"; the bed and the bowl are "bed" and "milk".
  static std::string NameOf(std::string_view sticker);
  static const std::vector<std::string>& Stickers(ActivitySlug slug);
  static std::vector<TemplateInfo> Places(ActivitySlug slug);

 protected:
  void Prepare() override;
  void AfterSetUp() override;
  const std::vector<FolderRow>& Folders() const override;
  std::vector<std::string> InstructionIds() const override;
  std::string_view GameKey() const override { return "VIS_NAT_Stickers_Histories_1"; }
  std::optional<Text> CaptionOf(const TemplateInfo& info) const override;
  void BeforePicture() override;
  void AfterPicture() override;

 private:
  Task PlayBG(bool playMode);
  Task PlaySelectSticker();
  Task PlayAnimateStickers();
  bool IsPets() const { return slug != ActivitySlug::VIS_NAT_Stickers_Histories_1; }
  void PetCalls();
  void BuildPanel();
  /// The objects that the last picture hid.
  std::vector<Ref<Object>> hidden;
  bool leaveAfterPicture = false;
};

/// One of the game's three activities.
struct StickersVariant {
  std::string_view slug;
  Challenge_VIS_NAT_Stickers_Histories_1::ActivitySlug activity;
  CardCode card;
};
/// In the order of `ActivitySlug`.
std::span<const StickersVariant> StickersVariants();

}  // namespace brinko::art
