#pragma once
// The steps that the Test menu, the map toolbar and the customise-test window's toolbar
// share.

namespace TestProcedures {

// The user ends the running test: no world test goes on from it.
void EndTestOnRequest();
// Labels the test sheet for the current map and shows it over the current map window
// (and once more over the world window when the world map is still current after it).
void ShowTestSheet();
// The flags window, wanted from now on: the asked place's flag during a test, empty at
// its design size otherwise. A flags test's window comes forward as it stands.
void OpenFlagsWindow();
// A flags test is running: the flags window holds its question.
bool FlagsTestRunning();
// The hint window in front; during a test it shows the asked place's key colour.
void OpenHintWindow();

}  // namespace TestProcedures
