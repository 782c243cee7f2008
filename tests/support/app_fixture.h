#pragma once
// A started program for tests: the recording fakes installed, the application built as
// the real start-up builds it, the world window made and the open event run, with no
// event loop. Every window is closed again afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "framework/testing/fakes.h"
#include "map/maps.h"

class WallyTheWindow;

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program as the real start-up does, up to the event loop.
  void Start();
  // Records the exceptions that reach the application instead of reporting them; a new
  // application object takes them over, so a test that makes one calls this again.
  void RecordUnhandled();
  // A map brought up as the menus bring it up; its window.
  std::shared_ptr<WallyTheWindow> ShowMap(const MapInfo& m);

  fw::test::Fakes fakes;
  std::unique_ptr<App> application;
  std::vector<std::string> unhandled;  // exceptions that reached the application
};
