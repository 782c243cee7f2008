#include "map/the_sounds.h"

#include "prefs/the_preferences.h"

namespace TheSounds {
namespace {

// By kind: 1 right answer, 2 end of a test, 3 entering a map, 4 a revealed answer,
// 5 a wrong click.
fw::Ref<fw::Sound> sounds[6];
constexpr int kVolume = 70;

}  // namespace

void Initialize() {
  // A sound file that is missing or broken is an install fault: that effect stays
  // silent and the program goes on.
  sounds[Into] = fw::Sound::Named("goInto.aif");
  sounds[Correct] = fw::Sound::Named("yes.aif");
  sounds[Wrong] = fw::Sound::Named("no.aif");
  sounds[Skipped] = fw::Sound::Named("skip.aif");
  sounds[Finished] = fw::Sound::Named("complete.aif");
}

void PlaySound(int kind) {
  if (!ThePreferences::likeSound) return;
  if (kind < 1 || kind > 5) return;
  if (const auto& sound = sounds[kind]) sound->Play(kVolume);
}

}  // namespace TheSounds
