#include "prefs/the_preferences.h"

#include "app/app.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"

namespace ThePreferences {

bool likeSound = true;
bool likeToolbar = true;
bool likeSpeech = false;
bool LikeFlags = false;

// Until the preferences file is read: the defaults, the world map, English.
void ReadPrefs() {
  app().Moris->JustWorld = true;
  app().Lucy->CheckLanguage(0);
}

void WritePrefs() {}

}  // namespace ThePreferences
