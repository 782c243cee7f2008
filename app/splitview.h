#pragma once
// A canvas that lays the controls placed on it (its subviews) out side by side or
// stacked, with a divider between each two neighbours. Dragging a divider moves the
// boundary; a double click on it collapses one neighbour or expands it again. The owner
// tunes it through the split view's own events.

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "framework/control.h"

class Splitview : public fw::Canvas {
 public:
  // --- Events for the owner; unanswered ones take the defaults noted ---
  // The divider thickness in pixels; 0 (or no answer) means 8. Asked at every use.
  std::function<int(Splitview&)> DividerThickness;
  std::function<void(Splitview&)> Open;
  std::function<void(Splitview&)> Close;
  // Whether a subview may collapse; no answer: it may not.
  std::function<bool(Splitview&, fw::Control& subview)> CanCollapseSubview;
  // True when `size` now holds the subview's minimum (maximum); no answer: none.
  std::function<bool(Splitview&, fw::Control& subview, int& size)> MinSizeOfSubview;
  std::function<bool(Splitview&, fw::Control& subview, int& size)> MaxSizeOfSubview;
  // The size an expanding subview gets; 0 (or no answer): half of it and its neighbour.
  std::function<int(Splitview&, fw::Control& subview)> ExpandingView;

  // --- Canvas events, all handled here ---
  void Event_Open() override;
  void Event_Close() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_MouseMove(int x, int y) override;
  void Event_MouseExit() override;
  void Event_MouseEnter() override {}
  void Paint(QPainter& g) override;

  // The subview list itself, in layout order.
  std::vector<std::shared_ptr<fw::Control>>& Subviews() { return mSubviews; }
  // Appends a control unless it is a subview already; does not lay out.
  void AddSubview(const std::shared_ptr<fw::Control>& control);
  // Forgets a subview and its collapsed state; does not lay out, and the control keeps its
  // place, size and visibility.
  void RemoveSubview(const fw::Control& control);
  // True: side by side; false: stacked. Writing it lays the subviews out again.
  bool Vertical() const { return mVertical; }
  void SetVertical(bool vertical);
  bool IsSubviewCollapsed(const fw::Control& control) const;
  // Lays the subviews out to tile the split view: the last subview that is not collapsed
  // takes a growth; a shrink is taken from the last ones first.
  void AdjustSubviews();
  // Collapses a subview against its neighbour (the next one; the previous for the last),
  // or expands it again. Nothing for a control that is not a subview.
  void CollapseView(fw::Control& control);
  void ExpandView(fw::Control& control);

 protected:
  void DrawDivider(QPainter& g, int x, int y, int width, int height);
  int GetDividerThickness();
  // The divider (1 to n-1) under a point in the split view's coordinates, or -1.
  int MouseInDivider(int x, int y);
  // Moves the current divider's leading edge to the point's coordinate along the axis.
  void AdjustSubviewsAroundDivider(int x, int y);
  bool IsDoubleClick();
  void CreateDividerImage();

  std::vector<std::shared_ptr<fw::Control>> mSubviews;
  std::set<const fw::Control*> mCollapsed;
  bool mVertical = false;
  int mDividerThickness = 0;
  int mCurrentDivider = 0;
  int OffsetX = 0;
  int OffsetY = 0;
  int LastWidth = 0;
  int LastHeight = 0;
  // The tick count of the last release that was not a double click. The tick count starts
  // with the program, so "none yet" must lie further back than 0.
  long mClickTime = kNoClick;
  fw::Ref<fw::Picture> mDotPicture;
  int mLastX = 0;
  int mLastY = 0;

 private:
  static constexpr long kNoClick = -(1L << 40);
  int IndexOf(const fw::Control& control) const;
  int OwnStart() const { return mVertical ? Left() : Top(); }
  int OwnSize() const { return mVertical ? Width() : Height(); }
  int StartOf(const fw::Control& c) const { return mVertical ? c.Left() : c.Top(); }
  int SizeOf(const fw::Control& c) const { return mVertical ? c.Width() : c.Height(); }
  void SetStart(fw::Control& c, int v) const;
  void SetSize(fw::Control& c, int v) const;
  QImage dotImage_;
};
