#pragma once
// The test engine: question order, judging, reveal, skip, end of test, the full world
// test.

#include <QString>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "framework/color.h"
#include "framework/ref.h"
#include "map/maps.h"

class AskerTimer;
namespace fw {
class StaticText;
}


class TomTheTest {
 public:
  TomTheTest();
  virtual ~TomTheTest();
  TomTheTest(const TomTheTest&) = delete;
  TomTheTest& operator=(const TomTheTest&) = delete;

  // The queue of places still to ask, shuffled; questions come from its end.
  std::vector<int> Areas;
  int MasterNumber = 0;
  bool CountriesTestCurrent = false;
  bool CitiesTestCurrent = false;
  // Wrong clicks are counted but never reveal the answer (the opposite of HardMode).
  bool SoftMode = false;
  // Once ChanceAmount wrong clicks are made on a question, the next one reveals it.
  bool HardMode = false;
  // The name to ask for each place of the current map, by place index.
  std::vector<QString> QuestionList;
  // The "Names disappear" option; the operation of that name is NotSticky().
  bool NotStickyOption = false;
  bool IsTesting = false;
  bool CompletedTest = false;
  // 1 while the question being asked has no miss counted, 0 once it has.
  int SoftModePercentage = 0;
  bool WorldTest = false;
  bool FlagsTestCurrent = false;
  // The user stopped the test: a world test does not go on.
  bool PleaseFinishFlag = false;
  // Maps done in the running full world test.
  int WorldTestCount = 0;
  bool TerrainTestCurrent = false;
  bool TestUntil100 = false;
  // A rightly answered place is unticked in the customise-test window.
  bool TickAfterClick = false;
  QString Questioner;
  // After a test: the places not missed, in the area list's order.
  std::vector<int> CorrectArray;
  // The missed places, each once; ascending after a test.
  std::vector<int> IncorrectArray;
  int lastValue = NoArea;
  int ChanceCounter = 0;
  int ChanceAmount = 0;
  int NumberOfPlaces = 0;
  // Questions of the test counted as missed.
  int IncorrectClickCount = 0;
  // The area list as given, never shuffled.
  std::vector<int> PersistentAreas;
  // The newest wrong-click timer.
  std::shared_ptr<AskerTimer> asker;
  // Places whose names wrong clicks have shown, for the timer to hide again.
  std::vector<int> AreasToHide;
  // The places whose hidden names the wrong-click flash put on screen and has not hidden
  // again: the timer hides these and no other, so a missed place revealed in the
  // wrong-answer colour keeps it when a later wrong click lands on it.
  std::vector<int> FlashedNames;
  // The label that the wrong-click flash shows for a place: its capital in a cities test,
  // its name otherwise; nil beyond the current map's places.
  fw::Ref<fw::StaticText> FlashedLabel(int place) const;

  // --- Start ---
  // Starts a test of the kind and options already set, on the places of the list (the
  // list becomes the engine's queue). An empty list starts nothing.
  virtual void OriginalRun(std::vector<int> areas);
  virtual int NextNumber();
  virtual QString CountriesOrCities();
  virtual void AddNumberToIncorrectArray(int place);
  virtual void ResetCorrectAndIncorrectArrays();

  // --- Question cycle ---
  virtual void Go();
  virtual void Speaker();
  virtual void EndTest();
  virtual void FlagsTest();

  // --- Wording ---
  virtual void AskWithGrammar(const QString& name);
  virtual void AskWithoutGrammar(const QString& name);
  virtual QString WithoutDot(const QString& text);

  // --- Judging ---
  // The asked place was chosen; the caller has shown the answer.
  virtual void Clicked(int place);
  // Another place was chosen, or NoArea when a click on the picture matched none.
  virtual void NotClicked(int place);
  virtual void Skip();
  // Hides again what earlier answers showed ("Names disappear").
  virtual void NotSticky();
  // Shows the asked place as missed, in the wrong-answer colour, for the rest of the test.
  virtual void RevealMissed();

  // --- End of a test ---
  virtual void Finished();
  virtual void DetailedMsgbox(int mapPercent, int testPercent);
  // Removes every place of `first` from `second` (sorting `first`); returns `second`.
  virtual std::vector<int>& FilterArray(std::vector<int>& first, std::vector<int>& second);
  virtual void RepeatTestWithCorrectPlaces();
  virtual void RepeatTestWithIncorrectPlaces();
  virtual void RepeatTestWithSamePlaces();

  // --- Full world test ---
  virtual void FullWorldTest();
  virtual void SkipContinent();

  // The shuffle's random source; tests seed it to make an order reproducible.
  void SeedShuffle(uint32_t seed) { random_.seed(seed); }

 private:
  std::mt19937 random_;
};
