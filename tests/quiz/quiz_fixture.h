#pragma once
// A started program with the quiz windows registered, and the steps a user takes in a
// test: open a map, set up and start a test from the sheet, click the asked place on the
// map picture (or elsewhere), skip, and answer the end-of-test dialog.

#include <QPoint>
#include <QString>
#include <optional>
#include <ostream>
#include <vector>

#include "app_fixture.h"
#include "framework/control.h"
#include "framework/services.h"

// Texts print as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TomTheTest;
class Test;
class WallyTheWindow;

class QuizFixture : public AppFixture {
 public:
  enum class Kind { Countries, Cities, Flags, Terrain };
  struct Setup {
    std::optional<Kind> kind;  // none: the kind the sheet already shows
    bool hardMode = false;
    int wrongClicks = 3;       // the sheet's counter, in hard mode
    bool namesDisappear = false;
    bool worldTest = false;
    bool until100 = false;
  };

 protected:
  void SetUp() override;

  TomTheTest& tom() const;
  // The current map window.
  WallyTheWindow& map() const;

  // A map command of the Window menu, by its item name ("PoliticalMapsAfrica").
  void OpenMap(const QString& menuItem);

  // Test > Test, the sheet set up as asked, then Go. The shuffle is seeded first.
  void StartTest(const Setup& setup, uint32_t seed = 7);

  // The same through the customise-test window, with only these places ticked.
  void StartTestOn(const std::vector<int>& places, const Setup& setup, uint32_t seed = 7);
  // Answers every question right; the end-of-test dialog gets this button.
  void AnswerAllRight(fw::DialogButton button = fw::DialogButton::Action);

  // A point of the map picture that shows the place's key colour and that no label or
  // hot-spot covers; nothing when the place has none.
  std::optional<QPoint> PointOf(int place) const;
  // A point of the picture that matches no place and that nothing covers.
  QPoint PointOfNoPlace() const;
  // A click (press and release) at a point of the current map window.
  void ClickAt(QPoint p);
  // Clicks the asked place on the picture, or its label in a flags or features test.
  void AnswerRight();
  // Clicks another place than the asked one (on the picture, or its label).
  int AnswerWrong();
  // The place labels that flags and features tests are answered on.
  void ClickLabelOf(int place);
  // A click where the control is the topmost under the pointer; false when it is nowhere.
  bool ClickControl(const fw::Ref<fw::Control>& control);

  // The colours of the ink a place label puts on the map window as drawn: what drawing
  // the window with the label gives over drawing it with the label hidden. Counts the
  // ink pixels that are red (the wrong-answer colour, also where smoothed over the land)
  // and those that are dark (the right-answer colour).
  struct Ink {
    int red = 0;
    int dark = 0;
  };
  Ink InkOf(int place) const;

  // The sound files played since the last call.
  std::vector<QString> TakeSounds();

  // Answers the next end-of-test dialog with this button.
  void AnswerDialog(fw::DialogButton button);
};
