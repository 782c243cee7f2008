#include <gtest/gtest.h>

#include <QFile>

#include "framework/picture.h"
#include "framework/sound.h"
#include "framework/testing/fakes.h"

using namespace fw;

namespace {

TEST(Picture, PixelReadsOutsideThePictureAreBlack) {
  Picture p(4, 3);
  p.SetPixel(3, 2, Color(10, 20, 30));
  EXPECT_EQ(p.Pixel(3, 2), Color(10, 20, 30));
  EXPECT_EQ(p.Pixel(0, 0), kWhite);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) EXPECT_EQ(p.Pixel(x, y), kBlack);
}

TEST(Picture, MissingFileIsNilAndTriedAgain) {
  auto fakes = test::InstallFakes();
  QTemporaryDir dir;
  fakes.folders->resources = dir.path();
  Picture::ClearCache();
  EXPECT_FALSE(Picture::Named("later.png"));
  QImage img(2, 2, QImage::Format_RGB32);
  img.fill(qRgb(1, 2, 3));
  ASSERT_TRUE(img.save(dir.filePath("later.png")));
  auto p = Picture::Named("later.png");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Pixel(1, 1), Color(1, 2, 3));
  EXPECT_EQ(Picture::Named("later.png").get(), p.get()) << "loaded once, kept for the run";
  EXPECT_EQ(Picture::LoadCount("later.png"), 1);
  Picture::ClearCache();
}

TEST(Picture, MaskGivesTransparency) {
  Picture p(2, 1);
  p.Mask().SetPixel(1, 0, kWhite);
  const QImage img = p.ToImage();
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(img.pixel(1, 0)), 0);
}

TEST(Sound, UndecodableFileIsNil) {
  auto fakes = test::InstallFakes();
  QTemporaryDir dir;
  fakes.folders->resources = dir.path();
  QFile f(dir.filePath("bad.aif"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a sound at all");
  f.close();
  EXPECT_FALSE(Sound::Named("bad.aif"));
  EXPECT_FALSE(Sound::Named("missing.aif"));
}

TEST(FakeDialogs, UnscriptedDialogFailsInsteadOfBlocking) {
  auto fakes = test::InstallFakes();
  MessageDialogSpec spec;
  spec.message = "Sure?";
  EXPECT_THROW(dialogs().ShowMessageDialog(spec), test::UnscriptedDialog);
  fakes.dialogs->dialogAnswers.push_back(DialogButton::Alternate);
  EXPECT_EQ(dialogs().ShowMessageDialog(spec), DialogButton::Alternate);
}

}  // namespace
