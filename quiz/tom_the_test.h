#pragma once
// The test engine: question order, judging, reveal, skip, end of test, the full world
// test.

#include <QString>
#include <vector>

#include "framework/color.h"

class TomTheTest {
 public:
  virtual ~TomTheTest() = default;

  bool IsTesting = false;
  bool CountriesTestCurrent = false;
  bool CitiesTestCurrent = false;
  bool FlagsTestCurrent = false;
  bool TerrainTestCurrent = false;
  bool CompletedTest = false;
  bool PleaseFinishFlag = false;
  int MasterNumber = 0;
  int WorldTestCount = 0;
  QString Questioner;

  virtual void OriginalRun(const std::vector<int>& areas);
  virtual void EndTest();
  virtual void Skip();
  virtual void SkipContinent();
  virtual void FullWorldTest();
  virtual void Clicked();
  virtual void NotClicked(int place);
  virtual void NotSticky();
  virtual void Speaker();
};
