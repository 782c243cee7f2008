/*
 * Drives the program the way a test user would, on top of AppFixture. SetUp starts the program
 * with the quiz windows registered. StartTest and StartTestOn fill in the test sheet and push Go.
 * The click and answer helpers find places on the current map's backdrop by their key colour and
 * deliver mouse events there. Every helper reads the window that ThePointers::CurrentWindow names
 * at the moment of the call, so a map switch changes what they act on. Dialog answers are queued
 * on the fake dialogs, and played sounds are read from the fake audio.
 */
#include "quiz_fixture.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <set>

#include "framework/dispatch.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/customise_test.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "scores/rating_list.h"

// Registration comes after the base set-up and before Start, so the program is already started
// with the quiz windows known.
void QuizFixture::SetUp() {
  AppFixture::SetUp();
  RegisterQuizWindows();
  Start();
}

TomTheTest& QuizFixture::tom() const { return *application->Tom; }

WallyTheWindow& QuizFixture::map() const { return *ThePointers::CurrentWindow; }

void QuizFixture::OpenMap(const QString& menuItem) { application->MenuCommand(menuItem); }

void QuizFixture::StartTest(const Setup& setup, uint32_t seed) {
  // The shuffle is seeded before the sheet is opened, so a seed fixes which place each question
  // asks.
  tom().SeedShuffle(seed);
  application->MenuCommand("FileTest");
  auto sheet = ::Test::Instance();
  // With no kind given, no radio button is touched, so Go uses whatever kind the sheet already
  // shows.
  if (setup.kind) {
    switch (*setup.kind) {
      case Kind::Countries: sheet->RadioButton1()->SetValue(true); break;
      case Kind::Cities: sheet->RadioButton2()->SetValue(true); break;
      case Kind::Flags: sheet->RadioButtonFlags()->SetValue(true); break;
      case Kind::Terrain: sheet->RadioButtonTerrain()->SetValue(true); break;
    }
  }
  sheet->CheckBox2()->SetValue(setup.hardMode);
  // The counter is set directly on the sheet's field rather than through its arrows.
  sheet->hardClickCount = setup.wrongClicks;
  sheet->CheckBox3()->SetValue(setup.namesDisappear);
  sheet->CheckBox4()->SetValue(setup.worldTest);
  sheet->CheckBox5()->SetValue(setup.until100);
  fw::Dispatch([&] { sheet->PushButton1()->Push(); });
}

void QuizFixture::StartTestOn(const std::vector<int>& places, const Setup& setup, uint32_t seed) {
  application->MenuCommand("ViewCustomiseTest");
  auto list = CustomiseTest::Instance()->ListBox1();
  // Every row starts ticked, and each row whose index is not in places gets toggled off. With four
  // rows and places {0, 2}, rows 1 and 3 are toggled. A place listed twice still counts once,
  // because find only asks whether the row is present.
  for (int row = 0; row < list->ListCount(); ++row)
    if (std::find(places.begin(), places.end(), row) == places.end()) list->ToggleCellCheck(row, 1);
  StartTest(setup, seed);
}

void QuizFixture::AnswerAllRight(fw::DialogButton button) {
  AnswerDialog(button);
  // The loop ends when the fakes record a new dialog, which is the end-of-test dialog, or after
  // 200 answers at most. The ASSERT inside the loop returns from this method as soon as the test
  // has ended early.
  const size_t dialogs = fakes.dialogs->dialogs.size();
  for (int guard = 0; guard < 200 && fakes.dialogs->dialogs.size() == dialogs; ++guard) {
    ASSERT_TRUE(tom().IsTesting);
    AnswerRight();
  }
}

std::optional<QPoint> QuizFixture::PointOf(int place) const {
  const fw::Color key = TheColors::Country[size_t(place)];
  // A black key means the place has no colour of its own on the picture, so there is nothing to
  // look for.
  if (key == fw::kBlack) return std::nullopt;
  const auto& image = map().Backdrop()->image();
  // Scans rows from the top left and returns the first pixel that shows the key and has no control
  // over it, so the point is the place's topmost free pixel.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (map().Backdrop()->Pixel(x, y) == key && !map().ControlAt(x, y)) return QPoint(x, y);
  return std::nullopt;
}

QPoint QuizFixture::PointOfNoPlace() const {
  std::set<uint32_t> keys;
  // The range includes CurrentNumber, so keys covers places 0 through CurrentNumber.
  for (int i = 0; i <= application->Moris->CurrentNumber; ++i)
    keys.insert(TheColors::Country[size_t(i)].Rgb());
  const auto& picture = *map().Backdrop();
  // Only every third pixel in each direction is tried, so a free gap narrower than three pixels
  // can be passed over.
  for (int y = 0; y < picture.Height(); y += 3)
    for (int x = 0; x < picture.Width(); x += 3)
      if (!keys.count(picture.Pixel(x, y).Rgb()) && !map().ControlAt(x, y)) return QPoint(x, y);
  ADD_FAILURE() << "no free point outside every place";
  // After the recorded failure, callers get the point (0, 0).
  return {};
}

void QuizFixture::ClickAt(QPoint p) {
  auto& w = map();
  // Holding a shared reference keeps the window alive until the dispatched events are done, even
  // if the click closes it.
  auto keep = w.shared_from_this();
  fw::Dispatch([&] {
    // A move comes first, then the press and the release at the same point, so hover handling sees
    // the pointer arrive before the click.
    w.DeliverMouseMove(p.x(), p.y());
    w.DeliverMousePress(p.x(), p.y());
    w.DeliverMouseRelease(p.x(), p.y());
  });
}

bool QuizFixture::ClickControl(const fw::Ref<fw::Control>& control) {
  if (!control) return false;
  // Walks the control's own rectangle and clicks the first pixel where the hit test returns this
  // control. A control covered everywhere gives false and gets no click.
  for (int y = control->Top(); y < control->Top() + control->Height(); ++y)
    for (int x = control->Left(); x < control->Left() + control->Width(); ++x)
      if (map().ControlAt(x, y) == control) {
        ClickAt(QPoint(x, y));
        return true;
      }
  return false;
}

void QuizFixture::ClickLabelOf(int place) {
  EXPECT_TRUE(ClickControl(ThePointers::CountryText[size_t(place)]))
      << "label of place " << place << " is hidden or covered";
}

void QuizFixture::AnswerRight() {
  const int asked = tom().MasterNumber;
  // Flags and terrain tests are answered on the place labels, not on the picture.
  if (tom().FlagsTestCurrent || tom().TerrainTestCurrent) {
    ClickLabelOf(asked);
    return;
  }
  if (const auto p = PointOf(asked)) {
    ClickAt(*p);
    return;
  }
  // Places too small to click on the picture have a hot-spot.
  for (const char* name : {"SmallCountry", "KingSmallCountry"})
    if (ClickControl(map().Find(name, asked))) return;
  ADD_FAILURE() << "place " << asked << " has neither a free point of its colour nor a hot-spot";
}

int QuizFixture::AnswerWrong() {
  const int asked = tom().MasterNumber;
  // Places are tried from 0 upwards. In a label test the first other place is taken even if its
  // label cannot be clicked; ClickLabelOf then records the failure.
  for (int other = 0; other <= application->Moris->CurrentNumber; ++other) {
    if (other == asked) continue;
    if (tom().FlagsTestCurrent || tom().TerrainTestCurrent) {
      ClickLabelOf(other);
      return other;
    }
    if (auto p = PointOf(other)) {
      ClickAt(*p);
      return other;
    }
  }
  ADD_FAILURE() << "no other place to click";
  return -1;
}

QuizFixture::Ink QuizFixture::InkOf(int place) const {
  auto& label = *ThePointers::CountryText[size_t(place)];
  Ink ink;
  // A hidden label puts no ink on the map, so both counts stay 0.
  if (!label.Visible()) return ink;
  const QImage with = map().Snapshot()->image();
  label.SetVisible(false);
  // Two snapshots, one with the label and one without, are compared. The label is shown again
  // straight afterwards, so the map is left as it was found.
  const QImage without = map().Snapshot()->image();
  label.SetVisible(true);
  // The label's drawn bounds are clipped to the snapshot, so pixelColor is never asked for a point
  // outside the image.
  const QRect around = label.DrawnBounds().intersected(with.rect());
  for (int y = around.top(); y <= around.bottom(); ++y)
    for (int x = around.left(); x <= around.right(); ++x) {
      const QColor c = with.pixelColor(x, y);
      if (c == without.pixelColor(x, y)) continue;
      // Only pixels that differ between the snapshots count. For example, (200, 50, 50) is red
      // because 200 exceeds 130. (60, 60, 60) is dark because its sum of 180 is under 200. (150,
      // 100, 100) counts as neither.
      if (c.red() > c.green() + 80 && c.red() > c.blue() + 80) ++ink.red;
      else if (c.red() + c.green() + c.blue() < 200) ++ink.dark;
    }
  return ink;
}

std::vector<QString> QuizFixture::TakeSounds() {
  std::vector<QString> out;
  for (const auto& p : fakes.audio->played) out.push_back(p.fileName);
  // Clearing the list means the next call returns only sounds played after this one.
  fakes.audio->played.clear();
  return out;
}

void QuizFixture::AnswerDialog(fw::DialogButton button) {
  // This only queues the answer, so call it before the step that opens the dialog.
  fakes.dialogs->dialogAnswers.push_back(button);
}
