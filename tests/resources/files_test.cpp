// Every picture and sound the program names by file ships in the resources folder and
// loads through the program's own loaders.

#include <gtest/gtest.h>

#include "framework/picture.h"
#include "framework/sound.h"
#include "framework/testing/fakes.h"
#include "keys/flag_files.h"
#include "prefs/layouts/layouts.h"

namespace {

class ShippedFiles : public ::testing::Test {
 protected:
  // Each test starts with fresh fakes and an empty picture cache, so every Named call below goes
  // through the loader.
  void SetUp() override {
    fakes = fw::test::InstallFakes();
    fw::Picture::ClearCache();
  }
  fw::test::Fakes fakes;
};

TEST_F(ShippedFiles, EveryFlagAndPlanetLoads) {
  int files = 0;
  // Counts every file named by the region and province flag tables, so the final check can see if
  // the tables shrink.
  auto check = [&](const TheFlags::MapFlags& flags) {
    for (const char* file : flags.files) {
      ++files;
      auto picture = fw::Picture::Named(QString::fromUtf8(file));
      EXPECT_TRUE(picture) << file;
      if (picture) {
        EXPECT_GT(picture->Width(), 0);
      }
    }
  };
  for (const auto& f : TheFlags::kRegionFlags) check(f);
  for (const auto& f : TheFlags::kProvinceFlags) check(f);
  EXPECT_TRUE(fw::Picture::Named(TheFlags::kBlankFlag));
  // Over 300 files guards against a table that has become empty while every remaining check still
  // passes.
  EXPECT_GT(files, 300);
}

TEST_F(ShippedFiles, ToolbarIconsAndMasksLoad) {
  for (const char* file : {"back.png", "backMask.png", "test.png", "TestMask.png",
                           "preferences.png", "prefsMask.png", "skip.png", "skipMask.png",
                           "flag.png", "flagMask.png", "Help.png", "HelpMask.png", "Stop.tiff",
                           "StopMask.png"})
    EXPECT_TRUE(fw::Picture::Named(file)) << file;
}

TEST_F(ShippedFiles, LanguageFlagsAndTheDividerDotLoad) {
  for (const char* file : layouts::PreferencesFlagPictures)
    EXPECT_TRUE(fw::Picture::Named(QString::fromUtf8(file))) << file;
  EXPECT_TRUE(fw::Picture::Named("PicSeparatorDot.png"));
}

// Each sound must both decode and last between 0.05 and 3 seconds, which rules out an empty or
// truncated decode.
TEST_F(ShippedFiles, TheFiveSoundsDecode) {
  for (const char* file : {"complete.aif", "goInto.aif", "no.aif", "skip.aif", "yes.aif"}) {
    auto sound = fw::Sound::Named(file);
    ASSERT_TRUE(sound) << file;
    EXPECT_GT(sound->Seconds(), 0.05) << file;
    EXPECT_LT(sound->Seconds(), 3.0) << file;
  }
}

}  // namespace
