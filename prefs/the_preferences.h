#pragma once
// The user's settings, read from the preferences file at start-up and written at quit.

namespace ThePreferences {

extern bool likeSound;
extern bool likeToolbar;
extern bool likeSpeech;
extern bool LikeFlags;

// Restores the settings and best scores (defaults without a file), selects the world
// map and switches to the stored language.
void ReadPrefs();
// Writes the settings and best scores.
void WritePrefs();

}  // namespace ThePreferences
