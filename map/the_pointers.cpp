/*
 * Defines the shared current-map references and the label context menu that acts on them.
 * CreateArrays sets every global empty. ShowContextualMenu reads ContextualClickedText,
 * app().Moris's CurrentNumber and the clicked label's text, so the clicked control must be stored
 * before the menu is shown.
 */
#include "map/the_pointers.h"

#include <algorithm>

#include "app/app.h"
#include "app/contact.h"
#include "framework/services.h"
#include "map/moris_the_map.h"
#include "map/the_values.h"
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

// Leaves every global in the same empty state as at static start-up: null references, empty
// strings and lists, and black colours. The arrays keep their 101 slots.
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

QUrl ReferenceUrl(const QString& text) {
  // Every character but the unreserved ones is escaped, so no text (a slash, "..",
  // "?", "#", "@", a second address) can leave the reference site's article path.
  static const QByteArray kBase = "https://en.wikipedia.org/wiki/";
  // The text is lowercased before it is escaped, so "La Rioja" becomes the path la%20rioja after
  // the base. StrictMode makes a malformed result an invalid URL instead of a repaired one.
  return QUrl::fromEncoded(kBase + QUrl::toPercentEncoding(text.toLower()), QUrl::StrictMode);
}

void ShowContextualMenu() {
  static const QStringList kItems{kLookUpCaption, "Show Flag", "Speak Name", "-", "Hide Name"};
  const auto chosen = fw::dialogs().PopupMenu(kItems, fw::pointer().ScreenPosition());
  // Stops when nothing is chosen or the index lies outside the five items. Choosing the "-" item
  // matches none of the branches below, so it does nothing.
  if (!chosen || *chosen < 0 || *chosen >= kItems.size()) return;
  const QString& item = kItems[*chosen];
  auto control = ContextualClickedText;
  const auto label = control.As<fw::StaticText>();
  // A control that is not a static text gives an empty text, and each branch below still uses that
  // text.
  const QString text = label ? label->Text() : QString();
  if (item == "Speak Name") {
    fw::speech().Speak(text, false);
  } else if (item == "Show Flag") {
    // Only a place of the current map has a flag slot; a label outside any label
    // array has none.
    const int place = control->Index();
    // With CurrentNumber 44, index 50 is refused. Any index above 100 is refused whatever the
    // count, because kSlots is 101.
    if (place >= 0 && place <= std::min(app().Moris->CurrentNumber, kSlots - 1))
      app().Moris->ShowFlag(TheValues::VoidUselessClick, true, place, text);
  } else if (item == kLookUpCaption) {
    contact::OpenWebPage(ReferenceUrl(text));
  } else if (item == "Hide Name") {
    control->SetVisible(false);
  }
}

}  // namespace ThePointers
