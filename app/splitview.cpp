/*
 * Tiles the subviews along one axis, each followed by a divider, placing them in the split view's
 * own coordinate space while dividers are painted and hit-tested in its local coordinates.
 * AdjustSubviews fits the whole row to the split view's size. A drag moves only the two subviews
 * beside mCurrentDivider, which each press sets, and a double click toggles one of them through
 * CollapseView and ExpandView. mCollapsed holds the collapsed subviews by address.
 */
#include "app/splitview.h"

#include <algorithm>

#include "framework/carbon.h"
#include "framework/window.h"

void Splitview::SetStart(fw::Control& c, int v) const {
  if (mVertical) c.SetLeft(v);
  else c.SetTop(v);
}

void Splitview::SetSize(fw::Control& c, int v) const {
  if (mVertical) c.SetWidth(v);
  else c.SetHeight(v);
}

int Splitview::IndexOf(const fw::Control& control) const {
  for (size_t i = 0; i < mSubviews.size(); ++i)
    if (mSubviews[i].get() == &control) return int(i);
  return -1;
}

// --- Opening and closing ---

void Splitview::Event_Open() {
  // SetVertical lays out before any subview is added, so the added ones wait for the first Paint
  // whose size differs from LastWidth and LastHeight, which start at 0.
  mCollapsed.clear();
  SetVertical(true);
  CreateDividerImage();
  // The subviews are the window's controls placed on this one, in the window's order.
  if (auto w = window()) {
    for (size_t i = 0; i < w->Controls().size(); ++i) {
      const auto& c = w->Controls()[i];
      if (c.get() != this && c->Kind() != fw::ControlKind::Timer &&
          c->InitialParent().compare(Name(), Qt::CaseInsensitive) == 0)
        AddSubview(c);
    }
  }
  if (Open) Open(*this);
}

void Splitview::Event_Close() {
  if (Close) Close(*this);
}

void Splitview::CreateDividerImage() {
  // The resource holds the dot on the left and its mask on the right, two squares.
  auto source = fw::Picture::Named("PicSeparatorDot.png");
  // A missing picture is an install fault: the divider is drawn without its dot.
  if (!source) return;
  const int d = source->Height();
  auto dot = std::make_shared<fw::Picture>(d, d);
  {
    // Each painter is scoped so it finishes before the images are read below.
    QPainter p(&dot->EditImage());
    p.drawImage(0, 0, source->image(), 0, 0, d, d);
  }
  {
    QPainter p(&dot->Mask().EditImage());
    p.drawImage(0, 0, source->image(), d, 0, d, d);
  }
  mDotPicture = dot;
  dotImage_ = dot->ToImage();
}

// --- Subviews ---

void Splitview::AddSubview(const std::shared_ptr<fw::Control>& control) {
  if (control && IndexOf(*control) < 0) mSubviews.push_back(control);
}

void Splitview::RemoveSubview(const fw::Control& control) {
  const int i = IndexOf(control);
  if (i < 0) return;
  mSubviews.erase(mSubviews.begin() + i);
  mCollapsed.erase(&control);
}

void Splitview::SetVertical(bool vertical) {
  mVertical = vertical;
  AdjustSubviews();
}

bool Splitview::IsSubviewCollapsed(const fw::Control& control) const {
  return mCollapsed.count(&control) != 0;
}

int Splitview::GetDividerThickness() {
  mDividerThickness = DividerThickness ? DividerThickness(*this) : 0;
  if (mDividerThickness == 0) mDividerThickness = 8;
  return mDividerThickness;
}

// --- Layout ---

void Splitview::AdjustSubviews() {
  const int n = int(mSubviews.size());
  const int thickness = GetDividerThickness();
  const int available = OwnSize() - (n - 1) * thickness;
  std::vector<int> sizes(size_t(std::max(n, 0)));
  int total = 0;
  for (int i = 0; i < n; ++i) total += sizes[size_t(i)] = SizeOf(*mSubviews[size_t(i)]);
  // A positive diff shrinks from the last subview that is not collapsed; a negative one makes it
  // grow by -diff and ends the loop. With own size 300, thickness 8 and sizes 100, 100, 100,
  // available is 284 and diff 16, giving 100, 100, 84. Sizes 100, 100, 20 in 200 (available 184,
  // diff 36) clamp the last to 0 and carry 16 back, giving 100, 84, 0.
  if (total != available) {
    int diff = total - available;
    for (int i = n - 1; i >= 0; --i) {
      if (IsSubviewCollapsed(*mSubviews[size_t(i)])) continue;
      int& size = sizes[size_t(i)];
      total -= std::min(size, diff);
      size -= diff;
      diff = -size;
      if (size < 0) size = 0;
      if (total <= available) break;
    }
  }
  int p = 0;
  for (int i = 0; i < n; ++i) {
    fw::Control& c = *mSubviews[size_t(i)];
    SetStart(c, OwnStart() + p);
    SetSize(c, sizes[size_t(i)]);
    if (mVertical) {
      c.SetTop(Top());
      c.SetHeight(Height());
    } else {
      c.SetLeft(Left());
      c.SetWidth(Width());
    }
    p += sizes[size_t(i)] + thickness;
  }
}

// --- Painting ---

void Splitview::Paint(QPainter& g) {
  if (Width() != LastWidth || Height() != LastHeight) AdjustSubviews();
  const int thickness = GetDividerThickness();
  int p = 0;
  for (size_t i = 1; i < mSubviews.size(); ++i) {
    // Divider positions come from the subview sizes alone, so they match the layout only while the
    // subviews tile the view from its start.
    p += SizeOf(*mSubviews[i - 1]);
    if (mVertical) DrawDivider(g, p, 0, thickness, Height());
    else DrawDivider(g, 0, p, Width(), thickness);
    p += thickness;
  }
  LastWidth = Width();
  LastHeight = Height();
}

void Splitview::DrawDivider(QPainter& g, int x, int y, int width, int height) {
  if (dotImage_.isNull()) return;
  const int d = dotImage_.height();
  // Centres the dot in the divider's rectangle: a thickness of 8, a height of 200 and a 6-pixel
  // dot put it at p + 1, 97.
  g.drawImage(fw::RealToInt(x + width / 2.0 - d / 2.0), fw::RealToInt(y + height / 2.0 - d / 2.0),
              dotImage_);
}

// --- The mouse ---

int Splitview::MouseInDivider(int x, int y) {
  const int along = mVertical ? x : y;
  const int thickness = GetDividerThickness();
  int p = 0;
  for (size_t i = 1; i < mSubviews.size(); ++i) {
    p += SizeOf(*mSubviews[i - 1]);
    // Both ends count: with sizes 100 and 100 and thickness 8, divider 1 takes every x from 100 to
    // 108.
    if (p <= along && along <= p + thickness) return int(i);
    p += thickness;
  }
  return -1;
}

bool Splitview::Event_MouseDown(int x, int y) {
  mCurrentDivider = MouseInDivider(x, y);
  // A press off the dividers leaves mCurrentDivider at -1, which the drag and release events
  // refuse.
  if (mCurrentDivider == -1) return false;
  const fw::Control& a = *mSubviews[size_t(mCurrentDivider - 1)];
  const int edge = StartOf(a) + SizeOf(a) - OwnStart();
  // Stores where in the divider the press landed, so the drag keeps that spot under the pointer
  // instead of jumping the divider's edge to it.
  if (mVertical) OffsetX = x - edge;
  else OffsetY = y - edge;
  return true;
}

void Splitview::Event_MouseDrag(int x, int y) {
  if (x == mLastX && y == mLastY) return;
  mLastX = x;
  mLastY = y;
  const int d = mCurrentDivider;
  if (d < 1 || d >= int(mSubviews.size())) return;
  int pos = mVertical ? x - OffsetX : y - OffsetY;
  // The divider keeps both its neighbours at size 0 or more; for the first and the last
  // divider these are the split view's own edges.
  const fw::Control& a = *mSubviews[size_t(d - 1)];
  const fw::Control& b = *mSubviews[size_t(d)];
  const int low = StartOf(a) - OwnStart();
  const int high = low + SizeOf(a) + SizeOf(b);
  if (pos < low) pos = low;
  if (pos > high) pos = high;
  if (mVertical) AdjustSubviewsAroundDivider(pos, y);
  else AdjustSubviewsAroundDivider(x, pos);
  if (auto w = window()) w->Refresh();
}

void Splitview::AdjustSubviewsAroundDivider(int x, int y) {
  const int d = mCurrentDivider;
  if (d < 1 || d >= int(mSubviews.size())) return;
  fw::Control& a = *mSubviews[size_t(d - 1)];
  fw::Control& b = *mSubviews[size_t(d)];
  const int thickness = GetDividerThickness();
  const int pos = mVertical ? x : y;
  // The span of both neighbours and their divider stays fixed, so no other subview moves: sizes
  // 100 and 100 with thickness 8 give 208, and pos 130 with everything starting at 0 gives 130 and
  // 70.
  const int span = SizeOf(a) + SizeOf(b) + thickness;
  int sizeA = pos + OwnStart() - StartOf(a);
  int sizeB = span - sizeA - thickness;
  // One minimum and one maximum serve every question, as the owner may answer True
  // without setting the size.
  int minimum = 0;
  int maximum = 0;
  // The four checks run in this order, so the second neighbour's limits win when both cannot hold;
  // one below its minimum either collapses, giving the other the whole span, or is held at the
  // minimum.
  if (MinSizeOfSubview && MinSizeOfSubview(*this, a, minimum) && sizeA < minimum) {
    if (CanCollapseSubview && CanCollapseSubview(*this, a)) {
      mCollapsed.insert(&a);
      sizeA = 0;
      sizeB = span - thickness;
    } else {
      sizeA = minimum;
      sizeB = span - minimum - thickness;
    }
  }
  if (MaxSizeOfSubview && MaxSizeOfSubview(*this, a, maximum) && maximum < sizeA) {
    sizeA = maximum;
    sizeB = span - maximum - thickness;
  }
  if (MinSizeOfSubview && MinSizeOfSubview(*this, b, minimum) && sizeB < minimum) {
    if (CanCollapseSubview && CanCollapseSubview(*this, b)) {
      mCollapsed.insert(&b);
      sizeB = 0;
      sizeA = span - thickness;
    } else {
      sizeB = minimum;
      sizeA = span - minimum - thickness;
    }
  }
  if (MaxSizeOfSubview && MaxSizeOfSubview(*this, b, maximum) && maximum < sizeB) {
    sizeB = maximum;
    sizeA = span - maximum - thickness;
  }
  // A size of 0 hides the subview rather than leaving an empty control in place.
  a.SetVisible(sizeA > 0);
  b.SetVisible(sizeB > 0);
  SetSize(a, sizeA);
  SetStart(b, StartOf(a) + sizeA + thickness);
  SetSize(b, sizeB);
}

void Splitview::Event_MouseUp(int, int) {
  if (!IsDoubleClick()) return;
  const int d = mCurrentDivider;
  if (d < 1 || d >= int(mSubviews.size())) return;
  fw::Control& a = *mSubviews[size_t(d - 1)];
  fw::Control& b = *mSubviews[size_t(d)];
  fw::Control* target = nullptr;
  // The first neighbour is preferred whenever it may collapse; the second is toggled only when the
  // first may not.
  if (CanCollapseSubview && CanCollapseSubview(*this, a)) target = &a;
  else if (CanCollapseSubview && CanCollapseSubview(*this, b)) target = &b;
  if (!target) return;
  if (IsSubviewCollapsed(*target)) ExpandView(*target);
  else CollapseView(*target);
}

bool Splitview::IsDoubleClick() {
  const long now = fw::TickCount();
  // A true result leaves mClickTime unchanged, so each release within the double-click time of the
  // last non-double release counts; kNoClick keeps the first release from counting.
  if (now - mClickTime <= fw::GetDblTime()) return true;
  mClickTime = fw::TickCount();
  return false;
}

void Splitview::CollapseView(fw::Control& control) {
  const int k = IndexOf(control);
  const int n = int(mSubviews.size());
  if (k < 0 || n < 2) return;
  const bool after = k < n - 1;
  fw::Control& neighbour = *mSubviews[size_t(after ? k + 1 : k - 1)];
  mCollapsed.insert(&control);
  control.SetVisible(false);
  // The neighbour grows by the collapsed size and the divider stays, so the row keeps its length;
  // a following neighbour also moves back to just past the divider.
  SetSize(neighbour, SizeOf(neighbour) + SizeOf(control));
  SetSize(control, 0);
  if (after) SetStart(neighbour, StartOf(control) + GetDividerThickness());
}

void Splitview::ExpandView(fw::Control& control) {
  const int k = IndexOf(control);
  const int n = int(mSubviews.size());
  if (k < 0 || n < 2) return;
  const bool after = k < n - 1;
  fw::Control& neighbour = *mSubviews[size_t(after ? k + 1 : k - 1)];
  mCollapsed.erase(&control);
  control.SetVisible(true);
  // A collapsed control has size 0, so span is usually the neighbour's size alone: 200 expands
  // into 100 and 100.
  const int span = SizeOf(control) + SizeOf(neighbour);
  int s = ExpandingView ? ExpandingView(*this, control) : 0;
  if (s == 0) s = fw::RealToInt(span / 2.0);
  SetSize(control, s);
  SetSize(neighbour, span - s);
  if (after) SetStart(neighbour, StartOf(control) + s + GetDividerThickness());
  else SetStart(control, StartOf(neighbour) + SizeOf(neighbour) + GetDividerThickness());
}

void Splitview::Event_MouseMove(int x, int y) {
  if (MouseInDivider(x, y) != -1)
    SetMouseCursor(mVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  else
    SetMouseCursor(std::nullopt);
}

void Splitview::Event_MouseExit() { SetMouseCursor(std::nullopt); }
