#include "quiz/tom_the_test.h"

// The engine's behaviour comes with the quiz; until then a test never starts.
void TomTheTest::OriginalRun(const std::vector<int>&) {}
void TomTheTest::EndTest() { IsTesting = false; }
void TomTheTest::Skip() {}
void TomTheTest::SkipContinent() {}
void TomTheTest::FullWorldTest() {}
void TomTheTest::Clicked() {}
void TomTheTest::NotClicked(int) {}
void TomTheTest::NotSticky() {}
void TomTheTest::Speaker() {}
