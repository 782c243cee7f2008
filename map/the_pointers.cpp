#include "map/the_pointers.h"

#include "map/wally_the_window.h"

namespace ThePointers {

std::array<fw::Ref<fw::StaticText>, kSlots> CountryText;
std::array<fw::Ref<fw::StaticText>, kSlots> CityText;
std::array<QString, kSlots> TerrainName;
std::array<fw::Color, kSlots> CurrentTerrainColor;
std::array<fw::Ref<fw::Picture>, kSlots> CurrentFlags;
std::array<fw::Ref<fw::RoundRectangle>, kSlots> RoundRectangleLink;
QStringList TestCategoryNames;
QStringList TestCategoryNumbers;
fw::Ref<fw::StaticText> TheAskingText;
fw::Ref<fw::RoundRectangle> TheRoundRectangle;
fw::Ref<fw::StaticText> Watermark;
fw::Ref<WallyTheWindow> CurrentWindow;
fw::Ref<fw::Control> ContextualClickedText;

void CreateArrays() {
  CountryText.fill(nullptr);
  CityText.fill(nullptr);
  TerrainName.fill(QString());
  CurrentTerrainColor.fill(fw::kBlack);
  CurrentFlags.fill(nullptr);
  RoundRectangleLink.fill(nullptr);
  TestCategoryNames.clear();
  TestCategoryNumbers.clear();
  TheAskingText = nullptr;
  TheRoundRectangle = nullptr;
  Watermark = nullptr;
  CurrentWindow = nullptr;
  ContextualClickedText = nullptr;
}

void ShowContextualMenu() {}

}  // namespace ThePointers
