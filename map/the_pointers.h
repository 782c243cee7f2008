#pragma once
// References to the current map's controls and per-place data, published at every map
// entry so the rest of the program can act on the current map without knowing its
// window. Entries above the current map's count are left over from earlier maps.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <memory>

#include "framework/color.h"
#include "framework/control.h"
#include "framework/picture.h"
#include "framework/ref.h"

class WallyTheWindow;

namespace ThePointers {

inline constexpr int kSlots = 101;  // place indices 0 to 100

extern std::array<fw::Ref<fw::StaticText>, kSlots> CountryText;
extern std::array<fw::Ref<fw::StaticText>, kSlots> CityText;
extern std::array<QString, kSlots> TerrainName;
extern std::array<fw::Color, kSlots> CurrentTerrainColor;
extern std::array<fw::Ref<fw::Picture>, kSlots> CurrentFlags;
extern std::array<fw::Ref<fw::RoundRectangle>, kSlots> RoundRectangleLink;
extern QStringList TestCategoryNames;
extern QStringList TestCategoryNumbers;
extern fw::Ref<fw::StaticText> TheAskingText;
extern fw::Ref<fw::RoundRectangle> TheRoundRectangle;
extern fw::Ref<fw::StaticText> Watermark;
extern fw::Ref<WallyTheWindow> CurrentWindow;
extern fw::Ref<fw::Control> ContextualClickedText;

// Empties every slot (program start; tests).
void CreateArrays();

// The label context menu for ContextualClickedText: look the text up on the reference
// site, show the place's flag, speak the text, or hide the label.
void ShowContextualMenu();

// The context menu's first item and the page it opens for a label's text.
inline constexpr const char* kLookUpCaption = "Look Up on Wikipedia";
QUrl ReferenceUrl(const QString& text);

}  // namespace ThePointers
