#include "map/names_apart.h"

#include <algorithm>
#include <vector>

#include "framework/control.h"
#include "framework/window.h"

namespace names_apart {
namespace {

// Lines whose letters overlap by no more than their anti-aliased fringe only touch.
constexpr int kTouch = 1;

// How deep one text reaches into another: the deepest crossing of a line of each, by
// the lesser of its width and height.
int Depth(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  int depth = 0;
  for (const QRect& p : a)
    for (const QRect& q : b) {
      const QRect both = p.intersected(q);
      if (!both.isEmpty()) depth = std::max(depth, std::min(both.width(), both.height()));
    }
  return depth;
}

struct Name {
  fw::StaticText* label;
  std::vector<QRect> design;
};

}  // namespace

void Keep(fw::Window& window) {
  const QRect inside(0, 0, window.Width(), window.Height());
  std::vector<Name> names;
  for (const auto& control : window.Controls()) {
    auto* label = dynamic_cast<fw::StaticText*>(control.get());
    if (!label || label->Text().trimmed().isEmpty()) continue;
    // Names that can shrink count shown or not: the user shows and hides them at will.
    if (!label->Visible() && !label->ShrinksToFit()) continue;
    if (!QRect(label->Left(), label->Top(), label->Width(), label->Height()).intersects(inside))
      continue;
    label->SetSmaller(0);
    names.push_back({label, label->DesignInkLines()});
  }
  for (int round = 0; round < fw::StaticText::kMostSmaller; ++round) {
    std::vector<std::vector<QRect>> ink;
    std::vector<QRect> reach;
    for (const Name& name : names) {
      ink.push_back(name.label->InkLines());
      reach.push_back(name.label->TextBounds());
    }
    std::vector<bool> shrink(names.size(), false);
    for (size_t i = 0; i < names.size(); ++i)
      for (size_t j = i + 1; j < names.size(); ++j) {
        if (!reach[i].intersects(reach[j])) continue;
        const int allowed = std::max(kTouch, Depth(names[i].design, names[j].design));
        if (Depth(ink[i], ink[j]) > allowed) shrink[i] = shrink[j] = true;
      }
    bool shrunk = false;
    for (size_t i = 0; i < names.size(); ++i) {
      fw::StaticText& label = *names[i].label;
      if (shrink[i] && label.ShrinksToFit() && label.Smaller() < fw::StaticText::kMostSmaller) {
        label.SetSmaller(label.Smaller() + 1);
        shrunk = true;
      }
    }
    if (!shrunk) break;
  }
}

}  // namespace names_apart
