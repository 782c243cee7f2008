#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

#include "framework/picture.h"
#include "framework/runs.h"
#include "framework/services.h"
#include "framework/sound.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "tests/framework/page_faults.h"

using namespace fw;

namespace {

// Puts a file of these bytes in the folder.
void WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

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

// Pictures are read by what they hold, whatever their names say: told the kind from the
// first bytes, or for a kind it is not told, as Qt finds it.
TEST(Picture, PicturesAreReadByWhatTheyHold) {
  auto fakes = test::InstallFakes();
  QTemporaryDir dir;
  fakes.folders->resources = dir.path();
  Picture::ClearCache();
  QImage img(1, 1, QImage::Format_RGB32);
  img.fill(qRgb(0, 128, 255));
  // Qt writes no GIF: one pixel of that colour, by hand.
  const QByteArray gif("GIF89a\x01\0\x01\0\x80\0\0\0\x80\xff\0\0\0"
                       ",\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);
  struct Case {
    const char* file;
    const char* format;  // saved by Qt as; null: the bytes
    QByteArray bytes;
    bool read;
  };
  const Case cases[] = {
      {"png.png", "PNG", {}, true},
      {"jpeg.jpg", "JPEG", {}, true},
      {"gif.gif", nullptr, gif, true},
      {"tiff.tiff", "TIFF", {}, true},
      {"bmp.bmp", "BMP", {}, true},
      {"png-named.gif", "PNG", {}, true},
      {"broken.png", nullptr, "\x89PNG\r\n\x1a\nnot the rest of one", false},
  };
  for (const auto& c : cases) {
    if (c.format) ASSERT_TRUE(img.save(dir.filePath(c.file), c.format)) << c.file;
    else WriteFile(dir, c.file, c.bytes);
    const auto picture = Picture::Named(c.file);
    EXPECT_EQ(bool(picture), c.read) << c.file;
    if (!picture) continue;
    EXPECT_EQ(picture->Width(), 1) << c.file;
    // JPEG keeps the colour near enough.
    const Color p = picture->Pixel(0, 0);
    EXPECT_NEAR(p.r, 0, 8) << c.file;
    EXPECT_NEAR(p.g, 128, 8) << c.file;
    EXPECT_NEAR(p.b, 255, 8) << c.file;
  }
  Picture::ClearCache();
}

// Runs coded from a part of an image, packed and put back into the same part of another
// image, give it the same pixels there and leave the rest as it was. Runs go on from one
// row into the next; the part has rows of pixels outside it on both sides.
TEST(Runs, PackedRunsPutAPartOfAnImageBackPixelForPixel) {
  const struct {
    const char* what;
    std::function<QRgb(int x, int y)> pixel;
  } cases[] = {
      {"one colour", [](int, int) { return qRgb(20, 90, 200); }},
      {"stripes across the rows", [](int x, int) { return x < 7 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); }},
      {"a colour per row", [](int, int y) { return qRgb(y, 2 * y, 3 * y); }},
      {"long runs crossing rows", [](int x, int y) { return (x + 13 * y) / 40 % 2 ? 0xff102030u : 0xffa0b0c0u; }},
      {"many colours, each met once", [](int x, int y) { return qRgb(x, y, (x * y) & 0xff); }},
  };
  const QRect area(3, 2, 150, 90);
  for (const auto& c : cases) {
    QImage source(160, 100, QImage::Format_RGB32);
    source.fill(Qt::black);
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) source.setPixel(x, y, c.pixel(x, y));
    const std::vector<fw::Run> runs = RunsOf(source, area, SIZE_MAX);
    ASSERT_FALSE(runs.empty()) << c.what;
    const auto packed = PackedRuns::Of(runs, SIZE_MAX);
    ASSERT_TRUE(packed) << c.what;
    QImage fromRuns(160, 100, QImage::Format_RGB32), fromPacked = fromRuns;
    for (QImage* target : {&fromRuns, &fromPacked}) target->fill(Qt::green);
    ASSERT_TRUE(PutRuns(runs, fromRuns, area)) << c.what;
    ASSERT_TRUE(packed->PutInto(fromPacked, area)) << c.what;
    for (const QImage* target : {&fromRuns, &fromPacked})
      for (int y = 0; y < target->height(); ++y)
        for (int x = 0; x < target->width(); ++x) {
          const QRgb want = area.contains(x, y) ? source.pixel(x, y) : QColor(Qt::green).rgb();
          ASSERT_EQ(target->pixel(x, y), want) << c.what << " at " << x << "," << y;
        }
  }
}

// Runs give up past the count or the bytes asked for, and are put back only where they
// cover the part exactly.
TEST(Runs, RunsStopAtTheirLimitsAndFitOnlyTheirOwnArea) {
  QImage image(10, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) image.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  EXPECT_EQ(RunsOf(image, image.rect(), 40).size(), 40u);
  EXPECT_TRUE(RunsOf(image, image.rect(), 39).empty()) << "one run more than allowed";
  EXPECT_TRUE(RunsOf(image, QRect(5, 0, 10, 4), 100).empty()) << "a part reaching outside";
  const std::vector<fw::Run> runs = RunsOf(image, image.rect(), 100);
  EXPECT_TRUE(PackedRuns::Of(runs, 80 + 8)) << "two colours and two bytes a run";
  EXPECT_FALSE(PackedRuns::Of(runs, 80 + 7));
  const QImage before = image;
  EXPECT_FALSE(PutRuns(runs, image, QRect(0, 0, 10, 3))) << "more pixels than the area";
  EXPECT_FALSE(PutRuns(runs, image, QRect(0, 0, 11, 4))) << "an area reaching outside";
  EXPECT_FALSE(PutRuns({{30, qRgb(1, 2, 3)}}, image, image.rect())) << "fewer pixels";
  const auto packed = PackedRuns::Of(runs, SIZE_MAX);
  EXPECT_FALSE(packed->PutInto(image, QRect(0, 0, 10, 3))) << "packed, more pixels than the area";
  EXPECT_FALSE(packed->PutInto(image, QRect(0, 0, 11, 4))) << "packed, an area reaching outside";
  EXPECT_FALSE(PackedRuns::Of({{30, qRgb(1, 2, 3)}}, SIZE_MAX)->PutInto(image, image.rect()))
      << "packed, fewer pixels";
  EXPECT_EQ(image, before) << "left as it stood";
}

// A picture let go of comes back pixel for pixel, from its runs (a flat-coloured map)
// or from its file's bytes (a photograph), without reading the disk again.
struct ReleaseCase {
  const char* name;
  bool flat;
};

// Pictures loaded from a resources folder of the test's own.
class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes.folders->resources = dir.path();
    Picture::ClearCache();
  }
  void TearDown() override { Picture::ClearCache(); }
  test::Fakes fakes = test::InstallFakes();
  QTemporaryDir dir;
};

// A picture read undecoded (a flag that may never be shown) has its size from the file's
// header and its pixels, the same as a decoded one's, only when first read.
TEST_F(PictureFolder, APictureReadUndecodedKnowsItsSizeAndDecodesWhenFirstRead) {
  QImage flag(3, 2, QImage::Format_ARGB32);
  flag.fill(qRgba(200, 10, 20, 255));
  flag.setPixel(2, 1, qRgba(0, 0, 0, 0));
  ASSERT_TRUE(flag.save(dir.filePath("flag.png"), "PNG"));
  QFile whole(dir.filePath("flag.png"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  // Its header whole, its pixels spoilt.
  QByteArray spoilt = whole.readAll();
  const qsizetype pixels = spoilt.indexOf("IDAT");
  ASSERT_GT(pixels, 0);
  for (qsizetype i = pixels + 4; i < spoilt.size() - 12; ++i) spoilt[i] = char(0x5a);
  struct Case {
    const char* file;
    QByteArray bytes;  // none: flag.png as saved
    bool read;
    QRgb pixel;  // at (0, 0) once read
  };
  const Case cases[] = {
      {"flag.png", {}, true, qRgba(200, 10, 20, 255)},
      {"spoilt.png", spoilt, true, qRgb(255, 255, 255)},  // its size, white
      {"garbage.png", "not a picture at all", false, 0},
      {"empty.png", QByteArray(), false, 0},
      {"missing.png", {}, false, 0},
  };
  for (const auto& c : cases) {
    if (QString(c.file) != "flag.png" && QString(c.file) != "missing.png")
      WriteFile(dir, c.file, c.bytes);
    const auto picture = Picture::NamedUndecoded(c.file);
    ASSERT_EQ(bool(picture), c.read) << c.file;
    if (!picture) continue;
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(3, 2)) << c.file;
    EXPECT_FALSE(picture->HoldsPixels()) << c.file << " is not decoded before it is read";
    EXPECT_EQ(picture->image().pixel(0, 0), c.pixel) << c.file;
    EXPECT_EQ(picture->image().size(), QSize(3, 2)) << c.file;
  }
  const auto flagNow = Picture::NamedUndecoded("flag.png");
  EXPECT_EQ(qAlpha(flagNow->image().pixel(2, 1)), 0) << "its transparency kept";
  EXPECT_EQ(Picture::LoadCount("flag.png"), 1);
}

class PictureRelease : public PictureFolder, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(PictureRelease, ReleasedPixelsComeBackTheSameWithoutTheDisk) {
  QImage img(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, GetParam().flat ? (x < 120 ? qRgb(200, 10, 10) : qRgb(10, 10, 200))
                                         : qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  const QString file = QString::fromUtf8(GetParam().name) + ".png";
  ASSERT_TRUE(img.save(dir.filePath(file)));
  auto p = Picture::Named(file);
  ASSERT_TRUE(p);
  const QImage before = p->image().copy();
  Picture::ReleaseUnused({});
  EXPECT_FALSE(p->HoldsPixels());
  EXPECT_EQ(p->Width(), 300);
  EXPECT_EQ(p->Height(), 200);
  EXPECT_FALSE(p->HoldsPixels()) << "the size needs no pixels";
  ASSERT_TRUE(QFile::remove(dir.filePath(file)));
  // Read pixel by pixel (a click, the key colours), a flat picture answers from its runs
  // and stays let go of; a photograph is decoded. Runs end and begin at these points.
  for (const QPoint at : {QPoint(0, 0), QPoint(119, 5), QPoint(120, 5), QPoint(299, 5),
                          QPoint(0, 6), QPoint(299, 199)}) {
    const QRgb want = before.pixel(at);
    EXPECT_EQ(p->Pixel(at.x(), at.y()), Color(uint8_t(qRed(want)), uint8_t(qGreen(want)),
                                              uint8_t(qBlue(want))))
        << at.x() << "," << at.y();
  }
  EXPECT_EQ(p->HoldsPixels(), !GetParam().flat);
  EXPECT_EQ(p->image(), before);
  Picture::ReleaseUnused({});
  EXPECT_EQ(p->image(), before) << "released a second time";
  EXPECT_EQ(Picture::Named(file).get(), p.get()) << "the same picture for the run";
  EXPECT_EQ(Picture::LoadCount(file), 1);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureRelease,
                         ::testing::Values(ReleaseCase{"flat", true}, ReleaseCase{"photo", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFolder, PicturesInUseOrDrawnIntoKeepTheirPixels) {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(qRgb(1, 2, 3));
  for (const char* file : {"shown.png", "drawn.png", "idle.png"})
    ASSERT_TRUE(img.save(dir.filePath(file)));
  auto shown = Picture::Named("shown.png");
  auto drawn = Picture::Named("drawn.png");
  auto idle = Picture::Named("idle.png");
  drawn->SetPixel(0, 0, Color(9, 9, 9));
  Picture::ReleaseUnused({shown.get()});
  EXPECT_TRUE(shown->HoldsPixels());
  EXPECT_TRUE(drawn->HoldsPixels()) << "its file no longer holds what was drawn";
  EXPECT_EQ(drawn->Pixel(0, 0), Color(9, 9, 9));
  EXPECT_FALSE(idle->HoldsPixels());
}

// The memory of the process as the system counts it, in bytes.
qint64 Resident() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

TEST_F(PictureFolder, ReleasedPixelsGoBackToTheSystem) {
  // A program that has run a while: a big block freed once makes the allocator keep
  // later big blocks in its own heap rather than hand them straight back.
  { std::vector<char> block(24 << 20, 1); }
  QImage noise(1600, 1600, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 241, (x + 3 * y) % 239));
  ASSERT_TRUE(noise.save(dir.filePath("noise.png")));
  noise = QImage();
  auto p = Picture::Named("noise.png");
  ASSERT_TRUE(p && p->HoldsPixels());
  const qint64 holding = Resident();
  ReleaseHiddenPixels();
  EXPECT_FALSE(p->HoldsPixels());
  const qint64 pixels = qint64(1600) * 1600 * 4;
  EXPECT_GT(holding - Resident(), pixels * 3 / 4)
      << "of " << pixels / 1024 << " KB of pixels, " << (holding - Resident()) / 1024
      << " KB went back";
}

TEST_F(PictureFolder, PixelsComingBackTakeNoFaultPerPage) {
  // A flat-coloured map, big enough that a fault a page would show.
  QImage flat(1000, 700, QImage::Format_RGB32);
  flat.fill(qRgb(200, 220, 240));
  for (int y = 100; y < 600; ++y)
    for (int x = 100 + y % 50; x < 700; ++x) flat.setPixel(x, y, qRgb(90, 160, 60));
  ASSERT_TRUE(flat.save(dir.filePath("flat.png")));
  auto p = Picture::Named("flat.png");
  ASSERT_TRUE(p);
  ReleaseHiddenPixels();  // and what was freed goes back to the system
  ASSERT_FALSE(p->HoldsPixels());
  PageFaultTraps traps;
  if (!traps.Available()) GTEST_SKIP() << "the system does not count page faults here";
  EXPECT_EQ(p->Pixel(150, 300), Color(90, 160, 60));
  const long long faults = traps.Count();
  const qsizetype pages = p->image().sizeInBytes() / 4096;
  EXPECT_LT(faults, pages / 10) << "a fault for each page of " << pages;
  EXPECT_EQ(p->image(), flat);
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

namespace {

// Every key that the program asks about by its Mac virtual key code.
TEST(Keyboard, QtKeysMapToTheMacKeyCodes) {
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
    quint32 xKeyCode = 0;  // 0: no X server
  };
  const Case cases[] = {
      // The main row's digits, in the Mac's own order (5 and 6, 7 and 8 not in sequence).
      {Qt::Key_0, Qt::NoModifier, 29}, {Qt::Key_1, Qt::NoModifier, 18},
      {Qt::Key_2, Qt::NoModifier, 19}, {Qt::Key_3, Qt::NoModifier, 20},
      {Qt::Key_4, Qt::NoModifier, 21}, {Qt::Key_5, Qt::NoModifier, 23},
      {Qt::Key_6, Qt::NoModifier, 22}, {Qt::Key_7, Qt::NoModifier, 26},
      {Qt::Key_8, Qt::NoModifier, 28}, {Qt::Key_9, Qt::NoModifier, 25},
      // The keypad's, the same Qt keys with the keypad modifier (8 skips 90).
      {Qt::Key_0, Qt::KeypadModifier, 82}, {Qt::Key_1, Qt::KeypadModifier, 83},
      {Qt::Key_2, Qt::KeypadModifier, 84}, {Qt::Key_3, Qt::KeypadModifier, 85},
      {Qt::Key_4, Qt::KeypadModifier, 86}, {Qt::Key_5, Qt::KeypadModifier, 87},
      {Qt::Key_6, Qt::KeypadModifier, 88}, {Qt::Key_7, Qt::KeypadModifier, 89},
      {Qt::Key_8, Qt::KeypadModifier, 91}, {Qt::Key_9, Qt::KeypadModifier, 92},
      // Modifiers held with a key do not change it.
      {Qt::Key_8, Qt::ShiftModifier, 28}, {Qt::Key_A, Qt::ControlModifier, 0},
      {Qt::Key_A, Qt::NoModifier, 0}, {Qt::Key_Z, Qt::NoModifier, 6},
      {Qt::Key_Left, Qt::NoModifier, 123}, {Qt::Key_Right, Qt::NoModifier, 124},
      {Qt::Key_Down, Qt::NoModifier, 125}, {Qt::Key_Up, Qt::NoModifier, 126},
      {Qt::Key_Left, Qt::KeypadModifier, 123},
      {Qt::Key_Space, Qt::NoModifier, 49}, {Qt::Key_Return, Qt::NoModifier, 36},
      {Qt::Key_Escape, Qt::NoModifier, 53},
      {Qt::Key_F1, Qt::NoModifier, -1}, {Qt::Key_Shift, Qt::ShiftModifier, -1},
      // The main row on a French keyboard: its keys type no digit without Shift, and are
      // the digit keys by their place (X key codes 10 to 19).
      {Qt::Key_Ampersand, Qt::NoModifier, 18, 10}, {Qt::Key_Eacute, Qt::NoModifier, 19, 11},
      {Qt::Key_ParenLeft, Qt::NoModifier, 23, 14}, {Qt::Key_Minus, Qt::NoModifier, 22, 15},
      {Qt::Key_Underscore, Qt::NoModifier, 28, 17}, {Qt::Key_Agrave, Qt::NoModifier, 29, 19},
      {Qt::Key_1, Qt::ShiftModifier, 18, 10},
      // Without an X server there is no place to go by; other keys have none.
      {Qt::Key_Eacute, Qt::NoModifier, -1}, {Qt::Key_F1, Qt::NoModifier, -1, 67},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fw::MacKeyCode(c.qtKey, c.modifiers, c.xKeyCode), c.code)
        << QKeySequence(c.qtKey).toString().toStdString() << " with modifiers "
        << int(c.modifiers) << " on X key code " << c.xKeyCode;
}

// Where the preferences go for the environments sessions start the program in: the
// account's home when $HOME is missing (as the shell finds it), and ~/.config when
// $XDG_CONFIG_HOME is relative (the XDG rules ignore it), never the working folder; a
// folder named in bytes that are not UTF-8 is that folder, byte for byte.
TEST(Folders, PreferencesFolderFollowsTheXdgRulesWhateverTheEnvironment) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QByteArray home = QFile::encodeName(temp.path());
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const QByteArray accountHome = account->pw_dir;
  const QByteArray spaced = QFile::encodeName(temp.filePath("Jos\u00e9 \u042e\u043b\u044f/config"));
  const QByteArray latin1 = home + "/cfg-Jos\xe9 \xff\xfe";
  struct Case {
    const char* what;
    std::optional<QByteArray> home;
    std::optional<QByteArray> config;
    QByteArray expected;
  };
  const std::vector<Case> cases = {
      {"home and config folder set", home, spaced, spaced},
      {"config folder unset", home, std::nullopt, home + "/.config"},
      {"config folder empty", home, QByteArray(), home + "/.config"},
      {"config folder relative", home, QByteArray("cfg"), home + "/.config"},
      {"config folder relative to the working folder", home, QByteArray("./cfg"), home + "/.config"},
      {"home unset", std::nullopt, std::nullopt, accountHome + "/.config"},
      {"home empty", QByteArray(), std::nullopt, accountHome + "/.config"},
      {"home unset, config folder set", std::nullopt, spaced, spaced},
      {"config folder named in bytes that are not UTF-8", home, latin1, latin1},
      {"home named in bytes that are not UTF-8", latin1, std::nullopt, latin1 + "/.config"},
  };
  const QByteArray savedHome = qgetenv("HOME");
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  auto set = [](const char* name, const std::optional<QByteArray>& value) {
    if (value) qputenv(name, *value);
    else qunsetenv(name);
  };
  for (const Case& c : cases) {
    set("HOME", c.home);
    set("XDG_CONFIG_HOME", c.config);
    SettleFolderEnvironment();
    EXPECT_EQ(DesktopPreferencesFolder().toStdString(), c.expected.toStdString()) << c.what;
  }
  qputenv("HOME", savedHome);
  if (hadConfig) qputenv("XDG_CONFIG_HOME", savedConfig);
  else qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
