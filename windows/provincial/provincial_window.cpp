#include "windows/provincial/provincial_window.h"

void ProvincialWindow::CreateControls() {
  WallyTheWindow::CreateControls();
  // The question label is laid out visible inside its hidden box. Shown on its own it
  // would sit empty on the map and take the clicks meant for the picture under it; the
  // map controller shows and hides the two together.
  for (const auto& control : Controls()) {
    if (control->InitialParent().isEmpty()) continue;
    if (auto parent = Find(control->InitialParent()); parent && !parent->Visible())
      control->SetVisible(false);
  }
}
