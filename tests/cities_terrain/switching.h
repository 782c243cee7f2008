/*
 * Runs the capital and terrain part of a language switch by calling the static fillers of
 * TheCities and TheTerrain in a fixed order. CreateTables has to run before any switch, because
 * the fillers write into tables that already exist. SwitchTo first sets the grammar flags and
 * writes the English base into both tables. It then overlays the chosen language and sets the
 * capital dot flags last.
 */
#pragma once
// The part of a language switch that concerns capitals and features, in the order the
// language engine runs it.

#include "places/the_cities.h"
#include "places/the_terrain.h"

namespace test_switching {

// These values are the codes SwitchTo accepts, and tests step through them from English to Swedish
// in this order.
enum Language {
  English = 0,
  French,
  German,
  Italian,
  Japanese,
  Danish,
  Dutch,
  Spanish,
  Norwegian,
  Chinese,
  Russian,
  Swedish
};

inline void CreateTables() {
  TheCities::CreateArrays();
  TheTerrain::CreateArrays();
}

// A code that is none of these cases reaches the default branch, so the tables keep only the
// English base.
inline void SwitchTo(int code) {
  TheTerrain::SetGrammarFlags();
  // The English base is written first on every switch so that an overlay only needs to write the
  // cells it translates. Whatever an earlier language left behind is overwritten here.
  TheCities::SetAllEnglish();
  TheTerrain::SetAllEnglish();
  switch (code) {
    case French:
      TheCities::SetAllFrench();
      TheTerrain::SetAllFrench();
      break;
    case German:
      TheCities::SetAllGerman();
      TheTerrain::SetAllGerman();
      break;
    case Italian:
      TheCities::SetAllItalian();
      TheTerrain::SetAllItalian();
      break;
    case Japanese:
      TheCities::SetAllJapanese();
      TheTerrain::SetAllJapanese();
      break;
    case Danish:
      TheCities::SetAllDanish();
      TheTerrain::SetAllDanish();
      break;
    case Dutch:
      TheCities::SetAllDutch();
      TheTerrain::SetAllDutch();
      break;
    case Spanish:
      TheCities::SetAllSpanish();
      TheTerrain::SetAllSpanish();
      break;
    case Norwegian:
      TheCities::SetAllNorway();
      TheTerrain::SetAllNorway();
      break;
    // Chinese, Russian and Swedish have no terrain overlay, so the terrain table keeps the English
    // base.
    case Chinese:
      TheCities::SetAllChinese();
      TheTerrain::SetAllEnglish();
      break;
    case Russian:
      TheCities::SetAllRussian();
      TheTerrain::SetAllEnglish();
      break;
    case Swedish:
      TheCities::SetAllSwedish();
      TheTerrain::SetAllEnglish();
      break;
    default:
      break;
  }
  // Runs after every overlay, so the dot flags do not depend on which language was chosen.
  TheCities::SetDotFlags();
}

}  // namespace test_switching
