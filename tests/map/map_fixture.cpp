/*
 * Supplies the layout records and the key-colour picture for a nine-place Japan window, and runs
 * the map tests' set-up and tear-down. SetUp installs the fakes, clears both caches, fixes the
 * preferences, then makes and opens the application before plugging in the recording test engine.
 * TearDown closes every window before dropping the application. UseOwnResources points the fakes'
 * resources folder at a temporary folder and clears both caches, and CopyResource and
 * InstallTinyJapan go through it, so later lookups find only what the test put there.
 */
#include "map_fixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "framework/picture.h"
#include "framework/sound.h"
#include "keys/the_colors.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"

namespace maptest {

using fw::B;
using fw::C;
using fw::I;
using fw::Prop;
using fw::S;

namespace {

// The window starts hidden; the tests expect it visible only after the Japan menu item brings it
// up.
constexpr fw::LayoutEntry kWindow[] = {
    I(Prop::Width, 1000), I(Prop::Height, 600), S(Prop::Title, "Japan"), B(Prop::Visible, false),
};

// Each index gets a place label at top 10 and a capital label at top 40, 100 wide and stepped 110
// to the right (i = 3 gives left 340). These must agree with TinyJapan::PlaceLabel and
// CapitalLabel, which the tests use for clicks.
#define PLACE_LABEL(i)                                                                       \
  constexpr fw::LayoutEntry kPlace##i[] = {S(Prop::Name, "StaticText1"), I(Prop::Index, i),  \
                                           I(Prop::Left, 10 + 110 * i), I(Prop::Top, 10),    \
                                           I(Prop::Width, 100), I(Prop::Height, 20),         \
                                           S(Prop::Text, "place"), S(Prop::HelpTag, "tag")};  \
  constexpr fw::LayoutEntry kCapital##i[] = {S(Prop::Name, "StaticText2"), I(Prop::Index, i), \
                                             I(Prop::Left, 10 + 110 * i), I(Prop::Top, 40),  \
                                             I(Prop::Width, 100), I(Prop::Height, 20),       \
                                             S(Prop::Text, "capital")};
// Indices 0 to 8, the nine places the tests expect as CurrentNumber 8.
PLACE_LABEL(0)
PLACE_LABEL(1)
PLACE_LABEL(2)
PLACE_LABEL(3)
PLACE_LABEL(4)
PLACE_LABEL(5)
PLACE_LABEL(6)
PLACE_LABEL(7)
PLACE_LABEL(8)
#undef PLACE_LABEL

constexpr fw::LayoutEntry kHotSpot8[] = {
    S(Prop::Name, "SmallCountry"), I(Prop::Index, 8), I(Prop::Left, 700), I(Prop::Top, 500),
    I(Prop::Width, 40), I(Prop::Height, 40), S(Prop::Text, "")};
// The question text sits 5 px inside this box (15, 560, 290 wide).
constexpr fw::LayoutEntry kBox[] = {
    S(Prop::Name, "RoundRectangle1"), I(Prop::Left, 10), I(Prop::Top, 555), I(Prop::Width, 300),
    I(Prop::Height, 30), B(Prop::Visible, false)};
constexpr fw::LayoutEntry kAsker[] = {
    S(Prop::Name, "AlexTheAsker"), I(Prop::Left, 15), I(Prop::Top, 560), I(Prop::Width, 290),
    I(Prop::Height, 20), S(Prop::Text, "")};
constexpr fw::LayoutEntry kWatermark[] = {
    S(Prop::Name, "Watermark"), I(Prop::Left, 800), I(Prop::Top, 560), I(Prop::Width, 190),
    I(Prop::Height, 20), B(Prop::Visible, false), S(Prop::Text, "Made with Geomirra")};
constexpr fw::LayoutEntry kToolbar[] = {S(Prop::Name, "MainToolbar1")};

// Each index contributes its place record, then its capital record.
#define LABELS(i)                                                         \
  {fw::ControlKind::StaticText, "StaticTextCountry", 13, kPlace##i},     \
      {fw::ControlKind::StaticText, "StaticTextCity", 12, kCapital##i}
// CreateControlsFrom walks this table to make every control of the tiny window.
constexpr fw::ControlRecord kControls[] = {
    {fw::ControlKind::RoundRectangle, "RoundRectangle", 0, kBox},
    {fw::ControlKind::StaticText, "StaticText", 16, kAsker},
    LABELS(0), LABELS(1), LABELS(2), LABELS(3), LABELS(4), LABELS(5), LABELS(6), LABELS(7),
    LABELS(8),
    {fw::ControlKind::StaticText, "TinyCountry", 12, kHotSpot8},
    {fw::ControlKind::StaticText, "StaticText", 16, kWatermark},
    {fw::ControlKind::Toolbar, "MainToolbar", 0, kToolbar},
};
#undef LABELS

}  // namespace

// The backdrop comes from the picture named in Info(), through the picture cache, before the
// window record sizes and titles the window.
void TinyJapan::Layout() {
  SetBackdrop(fw::Picture::Named(Info().picture));
  ApplyWindowRecord(kWindow);
}

void TinyJapan::CreateControls() { CreateControlsFrom(kControls); }

QImage TinyJapanPicture(bool shared) {
  QImage image(600, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  auto block = [&p](QRect r, fw::Color c) { p.fillRect(r, QColor(c.r, c.g, c.b)); };
  // Around the probe points (409, 129), (352, 273) and (334, 382).
  block(QRect(380, 100, 60, 60), kPlaceColour[0]);
  // With shared, place 1's block takes place 0's colour, so two probe points read the same key
  // colour.
  block(QRect(320, 250, 60, 50), shared ? kPlaceColour[0] : kPlaceColour[1]);
  block(QRect(300, 360, 60, 50), kPlaceColour[2]);
  // The other probed places, 3 to 7.
  const QPoint others[] = {{281, 357}, {193, 419}, {175, 406}, {138, 477}, {81, 504}};
  // Each 7×7 block is centred on its point (offset 3); the red part steps by 20, so i = 2 at (175,
  // 406) covers 172–178 in colour (100, 90, 90). Place 8 gets no block, and the tests expect its
  // key colour black.
  for (int i = 0; i < 5; ++i)
    block(QRect(others[i] - QPoint(3, 3), QSize(7, 7)), fw::Color(uint8_t(60 + 20 * i), 90, 90));
  block(QRect(0, 450, 120, 3), fw::kBlack);  // a border line
  return image;
}

void MapTest::SetUp() {
  // The fakes go in first, so that everything made after them uses the recording fakes.
  fakes = fw::test::InstallFakes();
  fw::Picture::ClearCache();
  fw::Sound::ClearCache();
  // Sound on, speech and flags off: the tests count played sounds and expect no flags window
  // unless they ask for one.
  ThePreferences::likeSound = true;
  ThePreferences::likeToolbar = true;
  ThePreferences::likeSpeech = false;
  ThePreferences::LikeFlags = false;
  application = startup::MakeApplication();
  // Opening the application brings up the world map, which the start-up test checks.
  application->Event_Open();
  tom = std::make_shared<RecordingTom>();
  // The recording engine is attached only after the application is open.
  application->Tom = tom;
}

void MapTest::TearDown() {
  // Windows are closed while the application still exists, then the caches are cleared so the next
  // test starts from nothing.
  for (auto& w : fw::AllWindows()) w->Close();
  application.reset();
  fw::Picture::ClearCache();
  fw::Sound::ClearCache();
}

QString MapTest::UseOwnResources() {
  // The folder is made on the first call only; later calls reuse the same path.
  if (ownResources.isEmpty()) {
    ownResources = fakes.folders->temp.path() + "/resources";
    QDir().mkpath(ownResources);
  }
  fakes.folders->resources = ownResources;
  // Cached pictures and sounds from the previous folder would otherwise still be served.
  fw::Picture::ClearCache();
  fw::Sound::ClearCache();
  return ownResources;
}

void MapTest::CopyResource(const QString& name) {
  // QFile::copy leaves an existing file alone, so copying the same name twice keeps the first
  // copy.
  QFile::copy(fw::test::ResourcesFolder() + "/" + name, UseOwnResources() + "/" + name);
}

std::shared_ptr<TinyJapan> MapTest::InstallTinyJapan(bool sharedColour) {
  const QString folder = UseOwnResources();
  // The picture is saved before Build, so Layout's backdrop lookup finds it.
  TinyJapanPicture(sharedColour).save(folder + "/JapanMap.png");
  // Any earlier instance is closed, and the new window is registered under the class name, so the
  // Japan menu item brings up this window, as the tests rely on.
  if (auto old = fw::FindInstance(TinyJapan::StaticClassName())) old->Close();
  auto w = std::make_shared<TinyJapan>();
  fw::detail::Register(TinyJapan::StaticClassName(), w);
  w->Build();
  return w;
}

std::shared_ptr<::FlagsWindow> MapTest::MakeFlagsWindow() { return ::FlagsWindow::Instance(); }

std::shared_ptr<WallyTheWindow> MapTest::Current() {
  const MapInfo* m = Moris().Current();
  // Null when no map is current.
  return m ? maps::ExistingWindow(m->id) : nullptr;
}

}  // namespace maptest
