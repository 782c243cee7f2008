#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <thread>

#include "app_fixture.h"
#include "framework/dispatch.h"
#include "framework/speech.h"
#include "framework/window.h"
#include "highlights.h"
#include "language/lucy_the_languages.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "prefs/prefs_file.h"
#include "prefs/the_preferences.h"
#include "real_input.h"
#include "windows/world.h"

namespace {

using namespace std::chrono_literals;

class Startup : public AppFixture {
 protected:
  // Saved settings of an earlier run, with speech on or off.
  void SaveSettings(bool speech) {
    ThePreferences::Settings settings;
    settings.version = "3.3.1";
    settings.likeSpeech = speech;
    QFile file(QDir(fakes.folders->preferences).filePath(ThePreferences::kPrefsFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ThePreferences::FormatPrefsFile(settings));
  }
  // Lets the event loop run for a while, as a user looks at the screen.
  static void Run(std::chrono::milliseconds time) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < time.count()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
  }
  // Lets the event loop run until the world map has been drawn on screen, then handles
  // what the program put off till the drawing was there; false when it is never drawn.
  static bool RunUntilTheWorldIsDrawn() {
    struct Paints : QObject {
      const QWidget* world = World::Instance()->widget();
      bool seen = false;
      bool eventFilter(QObject* watched, QEvent* event) override {
        seen = seen || (event->type() == QEvent::Paint && watched->isWidgetType() &&
                        static_cast<QWidget*>(watched)->window() == world);
        return false;
      }
    } paints;
    qApp->installEventFilter(&paints);
    QElapsedTimer t;
    t.start();
    while (!paints.seen && t.elapsed() < 20000) Run(10ms);
    QCoreApplication::sendPostedEvents();
    return paints.seen;
  }
};

TEST_F(Startup, ShowsTheWorldMapNamedInEnglish) {
  Start();
  auto& moris = *application->Moris;
  EXPECT_TRUE(moris.JustWorld);
  EXPECT_EQ(moris.CurrentNumber, 10);
  auto world = World::Instance();
  EXPECT_TRUE(world->Visible());
  EXPECT_EQ(world->Title(), "Geomirra");
  EXPECT_EQ(world->StaticText12()->Text(), "Click on any continent to begin...");
  const char* regions[] = {"North America", "Central America", "Caribbean", "South America",
                           "Europe", "Africa", "The Middle East", "Asia", "Oceania",
                           "The Solar System", "Switch to Physical World..."};
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(world->StaticText1(i)->Text(), regions[i]) << i;
    EXPECT_EQ(ThePointers::CountryText[size_t(i)].get(), world->StaticText1(i).get());
  }
  EXPECT_TRUE(application->version.startsWith("3.3")) << application->version.toStdString();
}

// Under the pointer a region's name stands on its highlight, however long the name is in
// the current language.
TEST_F(Startup, TheLitRegionNameStandsOnItsHighlightInEveryLanguage) {
  Start();
  auto world = World::Instance();
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})  // the Caribbean's is parked out of sight
      if (auto highlight = world->RoundRectangle1(i))
        highlights::ExpectNameOnItsHighlight(*world, *world->StaticText1(i), *highlight,
                                             QPoint(20, 420));  // the open Pacific
  }
}

TEST_F(Startup, BuildsTheWorldWithItsDesignBeforeTheOpenEvent) {
  fw::Dispatch([] { World::Instance(); });
  auto world = World::Instance();
  EXPECT_EQ(world->Controls().size(), 37u);
  EXPECT_FALSE(world->IsOpened()) << "its open events wait for the application's";
  EXPECT_FALSE(world->Visible());
  EXPECT_EQ(world->StaticText1(1)->Text(), "Central America") << "design text";
  EXPECT_EQ(world->StaticText1(1)->Left(), 102);
  EXPECT_EQ(world->StaticText1(9)->Top(), -2);
  EXPECT_FALSE(world->StaticText2(11));
  EXPECT_TRUE(world->StaticText2(12));
  fw::Dispatch([this] { application->Event_Open(); });
  EXPECT_TRUE(world->IsOpened());
  EXPECT_TRUE(world->Visible());
}

TEST_F(Startup, ScreenChecks) {
  const struct {
    int height, depth;
    bool small, colourDialog;
  } cases[] = {{820, 32, false, false}, {819, 32, true, false}, {900, 24, false, true},
               {900, 16, false, true}};
  for (const auto& c : cases) {
    fakes.screen->height = c.height;
    fakes.screen->depth = c.depth;
    fakes.dialogs->dialogs.clear();
    if (c.colourDialog) fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
    application->CheckForSmallScreen();
    application->CheckForGoodColor();
    EXPECT_EQ(application->SmallScreen, c.small) << c.height;
    ASSERT_EQ(fakes.dialogs->dialogs.size(), c.colourDialog ? 1u : 0u) << c.depth;
    if (c.colourDialog) {
      EXPECT_EQ(fakes.dialogs->dialogs[0].actionCaption, "Quit");
      EXPECT_TRUE(application->QuitRequested());
    }
  }
}

TEST_F(Startup, ColourDialogComesAfterTheWorldIsShown) {
  // Looks at the world map at the moment the dialog goes up.
  struct Watching : fw::test::FakeDialogs {
    App* app = nullptr;
    std::vector<bool> worldShown;
    fw::DialogButton ShowMessageDialog(const fw::MessageDialogSpec& spec) override {
      auto world = fw::FindInstance(World::StaticClassName());
      worldShown.push_back(world && world->Visible() && app->Moris && app->Moris->JustWorld &&
                           world->Title() == "Geomirra");
      return FakeDialogs::ShowMessageDialog(spec);
    }
  };
  auto dialogs = std::make_shared<Watching>();
  dialogs->app = application.get();
  dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  fw::services().dialogs = dialogs;
  fakes.screen->depth = 16;
  Start();
  ASSERT_EQ(dialogs->dialogs.size(), 1u);
  EXPECT_EQ(dialogs->dialogs[0].message.toStdString(),
            "Geomirra requires Millions of Colors to function correctly.");
  EXPECT_EQ(dialogs->worldShown, std::vector<bool>{true}) << "the world map was not on screen yet";
}

TEST_F(Startup, QuitSetsQuitNowAndAskedToQuit) {
  Start();
  application->MenuCommand("FileQuit");
  EXPECT_TRUE(application->QuitNow);
  EXPECT_TRUE(application->QuitRequested());
}

TEST_F(Startup, UnhandledErrorShowsTheBugDialogUnlessQuitting) {
  Start();
  fw::SetExceptionSink([this](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      application->Event_UnhandledException(ex);
    }
  });
  application->BindMenu("Boom", []() -> bool { throw fw::NilObjectError(); });
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  application->MenuCommand("Boom");
  ASSERT_EQ(fakes.dialogs->dialogs.size(), 1u);
  EXPECT_EQ(fakes.dialogs->dialogs[0].message, "Ouch, Geomirra has encountered a bug.");
  EXPECT_EQ(fakes.dialogs->dialogs[0].actionCaption, "Quit");
  EXPECT_TRUE(application->QuitRequested());

  application->QuitNow = true;
  application->MenuCommand("Boom");
  EXPECT_EQ(fakes.dialogs->dialogs.size(), 1u) << "after Quit an error ends the program silently";
}

TEST_F(Startup, MissingResourcesNeverEndTheStartUp) {
  QTemporaryDir empty;
  fakes.folders->resources = empty.path();
  fw::Picture::ClearCache();
  Start();
  EXPECT_TRUE(World::Instance()->Visible());
  EXPECT_FALSE(World::Instance()->Backdrop());
  fw::Picture::ClearCache();
}

TEST_F(Startup, RegionLabelsOpenTheirMapsAndClosingTheWorld) {
  Start();
  auto world = World::Instance();
  auto label = world->StaticText1(4);
  world->DeliverMouseMove(label->Left() + 5, label->Top() + 5);
  EXPECT_TRUE(world->RoundRectangle1(4)->Visible()) << "highlighted under the pointer";
  EXPECT_EQ(label->TextColor(), fw::kWhite);
  world->DeliverMousePress(label->Left() + 5, label->Top() + 5);
  EXPECT_EQ(world->RoundRectangle1(4)->FillColor(), fw::Color(137, 137, 137));
  world->DeliverMouseRelease(label->Left() + 500, label->Top() + 500);  // anywhere
  auto& moris = *application->Moris;
  EXPECT_TRUE(world->IsClosed());
  EXPECT_FALSE(moris.JustWorld);
  EXPECT_TRUE(moris.IsEurope);
  EXPECT_EQ(moris.CurrentNumber, 44);
  auto europe = maps::ExistingWindow(MapId::Europe);
  ASSERT_TRUE(europe);
  EXPECT_TRUE(europe->Visible());
  EXPECT_EQ(europe->Title(), "Europe");
}

TEST_F(Startup, HiddenRegionLabelDoesNothing) {
  Start();
  auto world = World::Instance();
  world->StaticText1_MouseUp(*world->StaticText1(2), 0, 0);
  EXPECT_FALSE(world->IsClosed());
  EXPECT_TRUE(application->Moris->JustWorld);
}

TEST_F(Startup, RegionLabelTenSwitchesToThePhysicalWorld) {
  Start();
  auto world = World::Instance();
  world->StaticText1_MouseUp(*world->StaticText1(10), 0, 0);
  EXPECT_TRUE(application->PhysicalView);
  EXPECT_TRUE(application->Moris->IsPhysicalWorld);
}

// The speech engine takes seconds to open. With speech on in the saved settings it is
// opened once the world map has been drawn on screen, not before, so that start-up does
// not wait for it; with speech off, not at all.
TEST_F(Startup, TheSpeechEngineOpensOnceTheWorldMapIsOnScreenWhenSpeechIsOn) {
  SaveSettings(true);
  Start();
  ASSERT_TRUE(ThePreferences::likeSpeech);
  EXPECT_EQ(fakes.speech->openedAhead, 0) << "opened before the world map was drawn";
  ASSERT_TRUE(RunUntilTheWorldIsDrawn()) << "the world map is never drawn";
  EXPECT_EQ(fakes.speech->openedAhead, 1);
  EXPECT_TRUE(fakes.speech->spoken.empty());
}

TEST_F(Startup, TheSpeechEngineStaysClosedWhenSpeechIsOff) {
  SaveSettings(false);
  Start();
  ASSERT_TRUE(RunUntilTheWorldIsDrawn()) << "the world map is never drawn";
  EXPECT_EQ(fakes.speech->openedAhead, 0);
}

// speech-dispatcher opens in 3 to 4 s, listing 13,363 voices: the stand-in engine here
// takes 3 s. The first name clicked 3.5 s after the world map came up, with speech on in
// the saved settings, is heard at once, not once an engine opened at the click is ready.
TEST_F(Startup, WithSpeechOnANameClickedSecondsAfterStartIsHeardAtOnce) {
  auto record = std::make_shared<fw::test::RecordingVoiceEngine::Record>();
  fw::services().speech = std::make_shared<fw::ThreadedSpeech>([record] {
    std::this_thread::sleep_for(3s);
    return std::make_unique<fw::test::RecordingVoiceEngine>(record, fw::test::DebianVoices());
  });
  SaveSettings(true);
  Start();
  auto world = World::Instance();
  // Counted from the world map on screen, as the user counts: a busy machine may take
  // seconds to start.
  ASSERT_TRUE(RunUntilTheWorldIsDrawn()) << "the world map is never drawn";
  QElapsedTimer sinceStart;
  sinceStart.start();
  Run(2500ms);
  real_input::Click(*world, real_input::Centre(*world->StaticText1(4)));
  auto europe = maps::ExistingWindow(MapId::Europe);
  ASSERT_TRUE(europe && europe->Visible());
  Run(3500ms - std::chrono::milliseconds(sinceStart.elapsed()));
  auto france = ThePointers::CountryText[6];
  ASSERT_EQ(france->Text(), "France");
  real_input::Click(*europe, real_input::Centre(*france));
  ASSERT_TRUE(record->WaitFor(1, 2s)) << "not heard within 2 s of the click";
  EXPECT_EQ(record->All()[0].text, "France");
}

TEST_F(Startup, ClosingTheWorldLeavesNoMap) {
  Start();
  World::Instance()->Close();
  EXPECT_FALSE(application->Moris->WindowVisible());
  application->MenuCommand("PoliticalMapsAfrica");
  EXPECT_TRUE(application->Moris->ISafrica);
  EXPECT_FALSE(application->PhysicalView);
}

}  // namespace
