// With larger text on a screen that Qt leaves unscaled (this binary's screen has a font
// DPI of 144, scaling off), the check boxes and radio buttons of the program's windows
// keep their marks to the size the windows were laid out for, and show their labels
// whole, the marks inside their boxes; the rows of a list hold their text.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMainWindow>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "framework/qt_app.h"
#include "framework/window.h"
#include "prefs/preferences_window.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "scores/new_scores_window.h"

namespace {

class LargerText : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The program's own style, as its application object sets it.
    QApplication::setStyle(fw::MakeStyle());
    RegisterQuizWindows();
    Start();
  }
};

// What a button shows in its box: the room beside its mark, how far its label's letters
// reach from there, and whether the mark lies within the box.
struct Shown {
  int room;
  int label;
  bool markInside;
};

Shown ShownBy(QAbstractButton& b) {
  QStyleOptionButton option;
  option.initFrom(&b);
  option.text = b.text();
  const bool radio = qobject_cast<QRadioButton*>(&b) != nullptr;
  const QStyle* style = b.style();
  const QRect room = style->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &b);
  const QRect mark = style->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &b);
  const int letters = b.fontMetrics().tightBoundingRect(b.text()).right() + 1;
  return {room.width(), letters, b.rect().contains(mark)};
}

// The check boxes and radio buttons with a label in a window, as shown.
std::vector<std::pair<QString, Shown>> ButtonsOf(const fw::Window& window) {
  std::vector<std::pair<QString, Shown>> buttons;
  for (const auto& control : window.Controls()) {
    QWidget* widget = control->widget();
    if (!qobject_cast<QCheckBox*>(widget) && !qobject_cast<QRadioButton*>(widget)) continue;
    auto& button = *static_cast<QAbstractButton*>(widget);
    if (button.text().trimmed().isEmpty()) continue;  // a mark alone
    buttons.emplace_back(button.text(), ShownBy(button));
  }
  return buttons;
}

void ExpectLargerText() {
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 144);
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
}

// "Countrie" and "Reveal answer afte" were cut off by marks drawn half as large again.
TEST_F(LargerText, TheTestSheetShowsEveryChoiceWhole) {
  ExpectLargerText();
  application->MenuCommand("FileTest");
  auto sheet = fw::FindInstance(::Test::StaticClassName());
  ASSERT_TRUE(sheet);
  const auto buttons = ButtonsOf(*sheet);
  EXPECT_GE(buttons.size(), 8u) << "four kinds of test and four options";
  for (const auto& [text, shown] : buttons) {
    EXPECT_GE(shown.room, shown.label) << text.toStdString();
    EXPECT_TRUE(shown.markInside) << text.toStdString();
  }
}

// The marks hung below the boxes of the design's height (Israel, Palestine).
TEST_F(LargerText, PreferencesKeepsEveryMarkInsideItsBox) {
  ExpectLargerText();
  application->MenuCommand("ApplePerferences");
  auto preferences = fw::FindInstance(PreferencesWindow::StaticClassName());
  ASSERT_TRUE(preferences);
  const auto buttons = ButtonsOf(*preferences);
  EXPECT_GE(buttons.size(), 4u);
  for (const auto& [text, shown] : buttons) EXPECT_TRUE(shown.markInside) << text.toStdString();
}

// The list's text is the desktop's font, in points, larger by the font DPI: in rows of
// the design's 18 pixels the tails of "Germany" and "Italy" were cut off.
TEST_F(LargerText, BestScoresRowsHoldTheirText) {
  ExpectLargerText();
  application->MenuCommand("ScoresScoresWindow");
  auto scores = fw::FindInstance(NewScoresWindow::StaticClassName());
  ASSERT_TRUE(scores);
  auto* list = scores->widget()->findChild<QTreeWidget*>();
  ASSERT_TRUE(list);
  ASSERT_GT(list->topLevelItemCount(), 0);
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    EXPECT_GE(list->visualItemRect(item).height(), QFontMetrics(item->font(0)).height())
        << item->text(0).toStdString();
  }
}

}  // namespace
