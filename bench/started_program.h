#pragma once
// A started program for the benchmarks, as the user finds it: the world map showing.
// Every window is closed again afterwards.

#include <QApplication>
#include <memory>

#include "app/app.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"
#include "windows/world.h"

struct StartedProgram {
  fw::test::Fakes fakes = fw::test::InstallFakes();
  std::unique_ptr<App> application = startup::MakeApplication();
  StartedProgram() {
    World::Instance();
    application->Event_Open();
    QApplication::processEvents();
  }
  ~StartedProgram() {
    for (auto& w : fw::AllWindows()) w->Close();
    QApplication::processEvents();
  }
};
