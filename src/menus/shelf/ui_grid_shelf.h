#pragma once

#include <string>
#include <vector>

#include "menus/shelf/shelf_items.h"
#include "platform/scene/object.h"

namespace brinko {

class AudioSource;
class Label;
class ScrollView;
class UIGridCover;

/// The full-screen chooser of the printed product to scan.
class UIGridShelf final : public ProductShelf {
 public:
  /// Fills the main scene's cover for the shelf.
  static void Build(Object& root);

  /// Emitted each time the panel `pets` opens.
  Signal<> petsOpening;

  void BuildGrid(Line line) override;
  void BuildGridPetsSelection() override;
  Asset<AudioClip> IntroClip(Line line) override;
  bool OpenLinkedBook(const std::string& book, const std::string& marker) override;

  /// Confirms the product that is selected and closes the shelf. With none it asks for one.
  Task TouchButtonBack();

 private:
  void AddCategory(const ShelfCategroyInfo& category);
  void TouchCover(Ref<UIGridCover> cover);
  /// Gives the seconds for which the name holds the shelf.
  float PlayAudioNameItem(const ItemShelfInfo& item);
  Task SelectOwnProduct(Ref<UIGridCover> cover, float timeTitle);
  Task SelectBook(Ref<UIGridCover> cover, float timeTitle);
  Task SelectArtProduct(Ref<UIGridCover> cover, float timeTitle);
  Async<bool> FetchDatasets(Ref<UIGridCover> cover, std::vector<std::string> ids);
  void Mark(const UIGridCover& selected);

  Ref<Label> title;
  Ref<ScrollView> list;
  Ref<AudioSource> audio;
  std::vector<Ref<UIGridCover>> covers;
  /// The cards take no touch while a name is said or a choice is carried out.
  TaskHandle naming;
  TaskHandle selecting;
};

}  // namespace brinko
