#pragma once
// The user's settings, read from the preferences file at start-up and written whenever
// they or a best score change, with the best scores, the test options and the language. The file's bytes are
// prefs_file.h's business.

#include <QString>

namespace ThePreferences {

extern bool likeSound;
extern bool likeToolbar;
extern bool likeSpeech;
// The flags window is wanted; not stored.
extern bool LikeFlags;
// The user's choice of names for the disputed places: true takes the language's own name.
extern bool preferIsrael;
extern bool preferBurma;
extern bool preferJapanSea;
// Field 0 of the file as read.
extern QString version;

// Restores the settings, test options and best scores (defaults without a file or with an
// empty one), selects the world map and switches to the stored language. A file that is
// there but cannot be read is told once and never replaced in this run; leftovers of a
// save cut short are removed.
void ReadPrefs();
// Writes the settings and best scores anew at quit; SaveChange does so while the program
// runs, after a test that changed a best score, after each change in the Preferences
// window and after Reset Scores. What this run has not changed since it last read or
// saved the file is taken from the file as it is, so that what a second copy on the same
// file saved meanwhile stays; the saves of two copies take turns, from that read to the
// rename that puts the new file in place. A file that has become one this program does
// not know since the start (or cannot be read whole) is not written over: the save fails.
// A failed save leaves the old file whole and is told once per run; at an end asked from
// outside it is told on stderr whatever was told before, or was still on screen as the
// end came, and the program's exit code is 1. A quit after a run that has changed nothing
// and saved without a failure loses nothing, and is silent where the system refuses its
// save.
void WritePrefs();
void SaveChange();
// The older layout: takes over an older scores file once and deletes it. True when
// there was one (it has then switched the language itself).
bool OldPrefs();

}  // namespace ThePreferences
