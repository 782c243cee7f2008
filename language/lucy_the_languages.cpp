#include "language/lucy_the_languages.h"

#include "app/app.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "places/the_cities.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "windows/world.h"

void LucyTheLanguages::CheckLanguage(int code) {
  LanguageChoice = code;
  TheCountries::SetAllEnglish();
  TheCountries::SetGrammarFlags();
  TheCities::SetAllEnglish();
  TheTerrain::SetAllEnglish();
  TheTerrain::SetGrammarFlags();
  TheConstants::SetConstantsEnglish();
  TheMenus();
  app().Moris->GoInto(false);
}

void LucyTheLanguages::Controvertials() {}
void LucyTheLanguages::TheMenus() {}

void LucyTheLanguages::SetTextsOnWorld() {
  auto& moris = *app().Moris;
  if (moris.JustWorld) World::Instance()->StaticText12()->SetText(TheConstants::constants[75]);
}

void LucyTheLanguages::SetWordsForWindow(int) {}
