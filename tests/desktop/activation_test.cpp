// Coming back to the program: on a real X display another client takes the keyboard and
// gives it back, and the application's activate event follows.

#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>

#include "keys/the_colors.h"
#include "map/wally_the_window.h"
#include "quiz/hint_window.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "wait_for.h"

namespace {

// Gives the X keyboard focus to a window, as a window manager would on a click.
void Focus(const QString& windowId) {
  QProcess::execute("xdotool", {"windowfocus", "--sync", windowId});
}

using Activation = QuizFixture;

TEST_F(Activation, ComingBackDuringATestShowsTheAskedColourInTheHintAgain) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  application->MenuCommand("ViewHinter");
  auto hint = HintWindow::Instance();
  const fw::Color asked = TheColors::Country[size_t(tom().MasterNumber)];
  const QString mapId = QString::number(map().widget()->winId());
  Focus(mapId);
  ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
  const fw::Color other(1, 2, 3);
  hint->SetColor(other);

  // Another program takes the keyboard: nothing happens to the hint.
  QProcess away;
  away.start("xmessage", {"-name", "away", "away"});
  ASSERT_TRUE(away.waitForStarted());
  QString awayId;
  ASSERT_TRUE(WaitFor([&] {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--classname", "^away$"});
    search.waitForFinished();
    awayId = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0).trimmed();
    return !awayId.isEmpty();
  }));
  Focus(awayId);
  ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
  EXPECT_EQ(hint->ShownColor(), other);

  // Back to the map: the hint shows the asked place's colour again.
  Focus(mapId);
  ASSERT_TRUE(WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
  EXPECT_EQ(hint->ShownColor(), asked);
  away.kill();
  away.waitForFinished();
}

}  // namespace
