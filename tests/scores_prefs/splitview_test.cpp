// The split view: layout, dividers dragged and double-clicked, through the window's
// mouse input.

#include <gtest/gtest.h>

#include "app/splitview.h"
#include "framework/controls.h"
#include "framework/testing/fakes.h"
#include "framework/window.h"

namespace {

// The split view with its hit test in reach.
class ProbedSplit : public Splitview {
 public:
  using Splitview::MouseInDivider;
};

// A window holding one split view at (20, 10) and canvases placed on it.
class SplitWindow : public fw::Window {
 public:
  static QString StaticClassName() { return "SplitWindow"; }
  QString ClassName() const override { return StaticClassName(); }

  // Takes the split view's width, each canvas's width from left to right, and an optional hook
  // that is run on the split view before any canvas is added.
  SplitWindow(int splitWidth, std::vector<int> sizes, std::function<void(Splitview&)> tune)
      : width_(splitWidth), sizes_(std::move(sizes)), tune_(std::move(tune)) {}
  // Added to the window in CreateControls; `views` is filled there in the order of the sizes, so
  // views[i] is the i-th subview from the left.
  std::shared_ptr<ProbedSplit> split = std::make_shared<ProbedSplit>();
  std::vector<std::shared_ptr<fw::Canvas>> views;

 protected:
  // The split view's record is applied and `tune_` run before the first canvas is added, so hooks
  // such as DividerThickness or CanCollapseSubview are already set when the subviews arrive.
  void CreateControls() override {
    SetWidth(700);
    SetHeight(300);
    const fw::LayoutEntry splitRecord[] = {
        fw::S(fw::Prop::Name, "Split"), fw::I(fw::Prop::Left, 20), fw::I(fw::Prop::Top, 10),
        fw::I(fw::Prop::Width, width_), fw::I(fw::Prop::Height, 200)};
    AddControl(split);
    split->ApplyRecord(splitRecord);
    if (tune_) tune_(*split);
    // Seed positions only, starting at the split view's left with a step of width plus 8: sizes
    // {200, 250} give lefts 20 and 228. The split view's own layout decides the final ones.
    int left = 20;
    for (int size : sizes_) {
      auto v = std::make_shared<fw::Canvas>();
      v->SetName("View");
      // The index is the canvas's place in `views`, which the double-click test's
      // CanCollapseSubview hook reads to allow only the first to collapse.
      v->SetIndex(int(views.size()));
      AddControl(v);
      const fw::LayoutEntry record[] = {
          fw::S(fw::Prop::InitialParent, "Split"), fw::I(fw::Prop::Left, left),
          fw::I(fw::Prop::Top, 10), fw::I(fw::Prop::Width, size), fw::I(fw::Prop::Height, 200)};
      v->ApplyRecord(record);
      left += size + 8;
      views.push_back(v);
    }
  }

 private:
  // The split view's width, the canvases' starting widths, and a hook that may be empty, in which
  // case CreateControls skips it.
  int width_;
  std::vector<int> sizes_;
  std::function<void(Splitview&)> tune_;
};

class SplitviewTest : public ::testing::Test {
 protected:
  // Each test gets fresh fakes; DoubleClick and the tests move `fakes.clock` by hand to keep
  // clicks inside or outside one double-click interval.
  void SetUp() override { fakes = fw::test::InstallFakes(); }
  std::shared_ptr<SplitWindow> Make(int width, std::vector<int> sizes,
                                    std::function<void(Splitview&)> tune = {}) {
    // Built and shown at once: there is no application to wait for.
    auto w = std::make_shared<SplitWindow>(width, std::move(sizes), std::move(tune));
    w->Build();
    w->OpenNow();
    w->Snapshot();  // the first paint lays the subviews out
    return w;
  }
  // Widths in the order of `views`, which is the order of the sizes passed to Make.
  static std::vector<int> Sizes(const SplitWindow& w) {
    std::vector<int> out;
    for (auto& v : w.views) out.push_back(v->Width());
    return out;
  }
  // A press on the divider's gap, a drag to `toX` (window coordinates), a release.
  static void Drag(SplitWindow& w, int fromX, int toX) {
    // One move only, at the same height of 100 for all three events, so the drag's result comes
    // from a single step from `fromX` to `toX`.
    w.DeliverMousePress(fromX, 100);
    w.DeliverMouseMove(toX, 100);
    w.DeliverMouseRelease(toX, 100);
  }
  // Two press-release pairs 100 ms apart on the fake clock fall in one interval; the tests advance
  // 1000 ms between two DoubleClick calls so the pairs do not run together.
  void DoubleClick(SplitWindow& w, int x) {
    for (int i = 0; i < 2; ++i) {
      w.DeliverMousePress(x, 100);
      w.DeliverMouseRelease(x, 100);
      fakes.clock->Advance(100);
    }
  }
  fw::test::Fakes fakes;
};

// Worked numbers: 500 wide with {200, 250} gives 200 + 8 + 292. 200 wide with {250, 30} first
// empties the last to 0, then cuts the first to 200 − 8 = 192. Three subviews of 100 in 400 leave
// 400 − 100 − 100 − 16 = 184 for the last.
TEST_F(SplitviewTest, LayoutTilesTheSplitViewTheLastOpenSubviewTakingTheChange) {
  struct Case {
    const char* what;
    int width;
    std::vector<int> sizes;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"growth goes to the last", 500, {200, 250}, {200, 292}},
      {"a shrink is taken from the last, then the one before", 200, {250, 30}, {192, 0}},
      {"one subview fills the split view", 300, {100}, {300}},
      {"three subviews", 400, {100, 100, 100}, {100, 100, 184}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Make(c.width, c.sizes);
    EXPECT_EQ(Sizes(*w), c.expected);
    // Each subview must start 8 past the end of the one before it, and take the split view's own
    // top of 10 and height of 200.
    int start = 20;
    for (auto& v : w->views) {
      EXPECT_EQ(v->Left(), start);
      EXPECT_EQ(std::pair(v->Top(), v->Height()), std::pair(10, 200));
      start += v->Width() + 8;
    }
  }
  // With no subviews, the hit test finds no divider (−1), and a press inside the split view leaves
  // it with no subviews.
  auto empty = Make(300, {});
  EXPECT_EQ(empty->split->MouseInDivider(150, 5), -1);
  empty->DeliverMousePress(150, 100);
  EXPECT_TRUE(empty->split->Subviews().empty());
}

// The last subview is collapsed at 0; widening to 500 leaves it at 0, and the first takes all of
// 500 − 8 = 492.
TEST_F(SplitviewTest, CollapsedLastSubviewKeepsZeroAndTheOneBeforeTakesTheChange) {
  auto w = Make(458, {225, 225}, [](Splitview& s) {
    s.CanCollapseSubview = [](Splitview&, fw::Control&) { return true; };
  });
  w->split->CollapseView(*w->views[1]);
  w->split->SetWidth(500);
  w->split->AdjustSubviews();
  EXPECT_EQ(Sizes(*w), (std::vector<int>{492, 0}));
}

// Coordinates are the split view's own, not the window's. The first subview ends at 200, so 200
// through 208 (both edges, nine points) answer 1, and the points just outside answer −1.
TEST_F(SplitviewTest, DividerAnswersAtBothEdges) {
  auto w = Make(458, {200, 250});
  for (int x : {200, 204, 208}) EXPECT_EQ(w->split->MouseInDivider(x, 50), 1) << x;
  for (int x : {199, 209}) EXPECT_EQ(w->split->MouseInDivider(x, 50), -1) << x;
}

// An answer of 0 falls back to 8. An answer of 12 puts the second subview at 20 + 200 + 12 = 232
// and leaves it 458 − 200 − 12 = 246 wide.
TEST_F(SplitviewTest, ThicknessIsTheOwnersAnswerOrEight) {
  for (int answer : {0, 12}) {
    auto w = Make(458, {200, 250}, [answer](Splitview& s) {
      s.DividerThickness = [answer](Splitview&) { return answer; };
    });
    const int t = answer ? answer : 8;
    EXPECT_EQ(w->views[1]->Left(), 20 + 200 + t) << answer;
    EXPECT_EQ(w->views[1]->Width(), 458 - 200 - t) << answer;
  }
}

TEST_F(SplitviewTest, DraggingMovesTheBoundaryWithinTheSplitView) {
  auto w = Make(458, {225, 225});
  // The divider's gap starts at 20 + 225 in the window.
  Drag(*w, 247, 147);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{125, 325})) << "the pressed point keeps its offset";
  EXPECT_EQ(w->views[1]->Left(), 20 + 125 + 8);
  // A target left of the split view clamps the first subview to 0 and hides it; the gap then sits
  // at 20, so the next press at 22 is on it.
  Drag(*w, 147, -300);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{0, 450})) << "held at the split view's start";
  EXPECT_FALSE(w->views[0]->Visible());
  // Far to the right, the first subview is held at 458 − 8 = 450; the second drops to 0 and is
  // hidden while the first shows again.
  Drag(*w, 22, 2000);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{450, 0})) << "held at the end less one thickness";
  EXPECT_TRUE(w->views[0]->Visible());
  EXPECT_FALSE(w->views[1]->Visible());
}

// Each case sets a minimum of 120 through the out parameter. The drag asks for 100, below the
// minimum: a collapsible subview goes to 0 and is marked collapsed, and otherwise the subview is
// held at 120, leaving 458 − 120 − 8 = 330 for the second.
TEST_F(SplitviewTest, MinimumCollapsesOrHoldsTheSubview) {
  for (bool collapses : {true, false}) {
    SCOPED_TRACE(collapses);
    auto w = Make(458, {225, 225}, [collapses](Splitview& s) {
      s.MinSizeOfSubview = [](Splitview&, fw::Control&, int& size) {
        size = 120;
        return true;
      };
      s.CanCollapseSubview = [collapses](Splitview&, fw::Control&) { return collapses; };
    });
    Drag(*w, 247, 122);  // the first would be 100 wide
    if (collapses) {
      EXPECT_EQ(Sizes(*w), (std::vector<int>{0, 450}));
      EXPECT_FALSE(w->views[0]->Visible());
      EXPECT_TRUE(w->split->IsSubviewCollapsed(*w->views[0]));
    } else {
      EXPECT_EQ(Sizes(*w), (std::vector<int>{120, 330}));
      EXPECT_TRUE(w->views[0]->Visible());
    }
  }
}

// Only the first subview may collapse. A double click on the gap at 247 collapses it, and the
// second moves to 20 + 8. After a 1000 ms pause, a double click on the gap, now at 22, brings back
// the earlier 225 and puts the second at 20 + 225 + 8.
TEST_F(SplitviewTest, DoubleClickCollapsesAndExpandsAgain) {
  auto w = Make(458, {225, 225}, [](Splitview& s) {
    s.CanCollapseSubview = [](Splitview&, fw::Control& v) { return v.Index() == 0; };
  });
  DoubleClick(*w, 247);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{0, 450}));
  EXPECT_FALSE(w->views[0]->Visible());
  EXPECT_EQ(w->views[1]->Left(), 20 + 8);
  fakes.clock->Advance(1000);
  DoubleClick(*w, 22);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{225, 225}));
  EXPECT_TRUE(w->views[0]->Visible());
  EXPECT_EQ(w->views[1]->Left(), 20 + 233);
  EXPECT_FALSE(w->split->IsSubviewCollapsed(*w->views[0]));
}

// The first release is a click and changes nothing. The second, within the interval, collapses the
// first subview. The third, on the gap that has moved to 22 and still within 100 ms, counts as
// another double click and expands it.
TEST_F(SplitviewTest, ThreeReleasesInOneIntervalCollapseThenExpand) {
  auto w = Make(458, {225, 225}, [](Splitview& s) {
    s.CanCollapseSubview = [](Splitview&, fw::Control&) { return true; };
  });
  w->DeliverMousePress(247, 100);
  w->DeliverMouseRelease(247, 100);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{225, 225})) << "a first release is a click";
  fakes.clock->Advance(100);
  w->DeliverMousePress(247, 100);
  w->DeliverMouseRelease(247, 100);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{0, 450}));
  fakes.clock->Advance(100);
  w->DeliverMousePress(22, 100);
  w->DeliverMouseRelease(22, 100);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{225, 225}));
}

// Collapsing the second subview gives the first all 450. Expanding takes the hook's answer of 100
// as the second's width, so the first gets 458 − 100 − 8 = 350.
TEST_F(SplitviewTest, ExpandingViewAnswerSetsTheSize) {
  auto w = Make(458, {225, 225}, [](Splitview& s) {
    s.ExpandingView = [](Splitview&, fw::Control&) { return 100; };
  });
  w->split->CollapseView(*w->views[1]);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{450, 0}));
  w->split->ExpandView(*w->views[1]);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{350, 100}));
  EXPECT_EQ(w->views[1]->Left(), 20 + 350 + 8);
}

// The split view remembers the last point it handled: once the sizes are set back by hand, a new
// press whose drag ends at 147 again changes nothing.
TEST_F(SplitviewTest, ADragAtThePointLastHandledDoesNothing) {
  auto w = Make(458, {225, 225});
  Drag(*w, 247, 147);
  ASSERT_EQ(Sizes(*w), (std::vector<int>{125, 325}));
  // Set the sizes back by hand; a drag to the same point, even of a new press, is ignored.
  w->views[0]->SetWidth(225);
  w->views[1]->SetLeft(253);
  w->views[1]->SetWidth(225);
  Drag(*w, 247, 147);
  EXPECT_EQ(Sizes(*w), (std::vector<int>{225, 225}));
}

// Removing a subview drops its collapsed mark, so adding it back does not bring the mark back. The
// re-added subview goes to the end of Subviews().
TEST_F(SplitviewTest, RemovedSubviewForgetsItWasCollapsed) {
  auto w = Make(458, {225, 225});
  w->split->CollapseView(*w->views[0]);
  ASSERT_TRUE(w->split->IsSubviewCollapsed(*w->views[0]));
  w->split->RemoveSubview(*w->views[0]);
  EXPECT_FALSE(w->split->IsSubviewCollapsed(*w->views[0]));
  w->split->AddSubview(w->views[0]);
  EXPECT_FALSE(w->split->IsSubviewCollapsed(*w->views[0]));
  EXPECT_EQ(w->split->Subviews().back(), w->views[0]);
}

// With SetVertical(false), each subview spans the full 458 at left 20. The first keeps its height
// of 80, and the second starts at 10 + 80 + 8 = 98 and takes 200 − 80 − 8 = 112.
TEST_F(SplitviewTest, StackedLayoutSharesTheHeight) {
  auto w = Make(458, {225, 225});
  w->views[0]->SetHeight(80);
  w->views[1]->SetHeight(80);
  w->split->SetVertical(false);
  EXPECT_EQ(w->views[0]->Left(), 20);
  EXPECT_EQ(w->views[0]->Width(), 458);
  EXPECT_EQ(std::pair(w->views[0]->Top(), w->views[0]->Height()), std::pair(10, 80));
  EXPECT_EQ(std::pair(w->views[1]->Top(), w->views[1]->Height()), std::pair(10 + 88, 112));
}

}  // namespace
