#include "quiz/asker_timer.h"

#include <algorithm>

#include "app/app.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "quiz/tom_the_test.h"

void AskerTimer::Event_Action() {
  auto& a = app();
  auto& tom = *a.Tom;
  if (tom.TerrainTestCurrent) return;
  auto& areas = tom.AreasToHide;
  auto& flashed = tom.FlashedNames;
  for (auto n = areas.size(); n-- > 0;) {
    const int place = areas[n];
    // An entry left from a larger map names no label of this one: it waits.
    const auto label = tom.FlashedLabel(place);
    if (!label) continue;
    // A place answered right meanwhile keeps its name shown, and its entry.
    if (label->TextColor() == TheColors::CorrectColor) continue;
    // Only a name the flash showed is hidden: one shown already, a missed place in the
    // wrong-answer colour above all, stays as it is to the end of the test.
    if (std::find(flashed.begin(), flashed.end(), place) == flashed.end()) continue;
    label->SetTextColor(TheColors::CorrectColor);
    label->SetVisible(false);
    areas.erase(areas.begin() + std::ptrdiff_t(n));
    std::erase(flashed, place);
  }
}
