/*
 * Gives each test the recording fakes and an application built as start-up builds it, with
 * exceptions that reach it recorded. Tear-down closes every window, drops the application and
 * clears the sink, then fails the test if anything was recorded.
 */
#include "app_fixture.h"

#include "framework/dispatch.h"
#include "framework/picture.h"
#include "framework/window.h"
#include "map/moris_the_map.h"
#include "map/wally_the_window.h"
#include "windows/world.h"

void AppFixture::SetUp() {
  fakes = fw::test::InstallFakes();
  application = startup::MakeApplication();
  RecordUnhandled();
}

void AppFixture::RecordUnhandled() {
  // Unhandled exceptions are recorded; a test that does not expect one fails on it.
  fw::SetExceptionSink([this](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      unhandled.push_back(ex.what());
    }
  });
}

void AppFixture::Start() {
  // The world window is made before the open event runs, both through Dispatch in this order.
  fw::Dispatch([] { World::Instance(); });
  fw::Dispatch([this] { application->Event_Open(); });
}

std::shared_ptr<WallyTheWindow> AppFixture::ShowMap(const MapInfo& m) {
  auto& moris = *application->Moris;
  moris.HideOtherMaps();
  application->PhysicalView = m.IsPhysical();
  // m.flag names a bool member of the map holder; it is set before GoInto.
  moris.*m.flag = true;
  moris.GoInto(false);
  return maps::ExistingWindow(m.id);
}

void AppFixture::TearDown() {
  for (auto& w : fw::AllWindows()) w->Close();
  // The sink is still set here, so exceptions raised while the application is destroyed are still
  // recorded.
  application.reset();
  fw::SetExceptionSink(nullptr);
  EXPECT_TRUE(unhandled.empty()) << "unexpected unhandled exception: "
                                 << (unhandled.empty() ? "" : unhandled.front());
}
