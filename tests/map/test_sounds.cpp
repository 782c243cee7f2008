// The five sound effects, played by kind through the audio service when the sound
// preference is on.

#include "map_fixture.h"

#include <chrono>
#include <thread>

#include "framework/sound.h"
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

// The sound server's output is opened on the playing thread at the first sound, after
// start-up; the first map switch's sound is not lost to it.
TEST_F(MapTest, TheFirstMapSwitchIsHeardOnceTheOutputHasOpened) {
  auto record = std::make_shared<fw::test::RecordingSoundOutput::Record>();
  fw::services().audio = std::make_shared<fw::ThreadedAudio>([record] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return std::make_unique<fw::test::RecordingSoundOutput>(record);
  });
  Menu("PoliticalMapsAfrica");
  ASSERT_TRUE(record->WaitFor(1));
  std::vector<int16_t> expected = fw::Sound::Named("goInto.aif")->samples();
  for (int16_t& s : expected) s = int16_t(s * 70 / 100);
  EXPECT_EQ(record->All()[0].samples, expected);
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
