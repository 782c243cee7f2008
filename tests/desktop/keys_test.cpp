// Keys typed on a real X display while the program is busy: the press and the release are
// both over before the program reads the press.

#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>

#include "quiz/test_sheet.h"
#include "quiz_fixture.h"
#include "wait_for.h"

namespace {

using BusyKeys = QuizFixture;

TEST_F(BusyKeys, AKeyTappedWhileTheProgramWasBusyStillCounts) {
  OpenMap("PoliticalMapsEurope");
  application->MenuCommand("FileTest");
  auto sheet = ::Test::Instance();
  ASSERT_TRUE(sheet->Visible());
  ASSERT_TRUE(sheet->RadioButton1()->Value());
  QProcess::execute("xdotool", {"windowfocus", "--sync", QString::number(sheet->widget()->winId())});
  ASSERT_TRUE(WaitFor([&] { return sheet->widget()->isActiveWindow(); }));

  // xdotool runs to its end while the event loop waits: the server has seen the key go
  // down and up again before the program reads either.
  QProcess::execute("xdotool", {"key", "2"});
  EXPECT_TRUE(WaitFor([&] { return sheet->RadioButton2()->Value(); })) << "\"2\" was lost";
  QProcess::execute("xdotool", {"key", "1"});
  EXPECT_TRUE(WaitFor([&] { return sheet->RadioButton1()->Value(); })) << "\"1\" was lost";
}

}  // namespace
