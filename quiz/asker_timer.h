#pragma once
// The one-shot timer of the wrong-click flash: 400 ms after the last wrong click it hides
// the names that the wrong clicks showed.

#include "framework/controls.h"

class AskerTimer : public fw::Timer {
 public:
  void Event_Action() override;
};
