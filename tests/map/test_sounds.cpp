// The five sound effects, played by kind through the audio service when the sound
// preference is on.

#include "map_fixture.h"

#include "map/the_sounds.h"
#include "prefs/the_preferences.h"

namespace maptest {
namespace {

TEST_F(MapTest, EachKindPlaysItsSoundAtVolume70) {
  const std::pair<int, QString> kinds[] = {
      {1, "yes.aif"}, {2, "complete.aif"}, {3, "goInto.aif"}, {4, "skip.aif"}, {5, "no.aif"}};
  for (const auto& [kind, file] : kinds) {
    fakes.audio->played.clear();
    TheSounds::PlaySound(kind);
    ASSERT_EQ(fakes.audio->played.size(), 1u) << kind;
    EXPECT_EQ(fakes.audio->played[0].fileName, file);
    EXPECT_EQ(fakes.audio->played[0].volume, 70);
  }
}

TEST_F(MapTest, NoSoundWithThePreferenceOffOrAnUnknownKind) {
  fakes.audio->played.clear();
  for (int kind : {0, 6, -1, 2000}) TheSounds::PlaySound(kind);
  ThePreferences::likeSound = false;
  for (int kind = 1; kind <= 5; ++kind) TheSounds::PlaySound(kind);
  EXPECT_TRUE(fakes.audio->played.empty());
  ThePreferences::likeSound = true;
  TheSounds::PlaySound(3);
  EXPECT_EQ(fakes.audio->played.size(), 1u);
}

// A missing sound file is an install fault: that effect is silent and nothing ends.
TEST_F(MapTest, MissingSoundFilesLeaveTheProgramSilent) {
  UseOwnResources();
  TheSounds::Initialize();
  fakes.audio->played.clear();
  for (int kind = 1; kind <= 5; ++kind) TheSounds::PlaySound(kind);
  Menu("PoliticalMapsAfrica");
  EXPECT_TRUE(fakes.audio->played.empty());
  EXPECT_TRUE(Moris().ISafrica);
}

}  // namespace
}  // namespace maptest
