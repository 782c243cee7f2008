#pragma once
// The design of the Preferences window and the flag picture of each language.
// Generated data.

#include "framework/layout.h"

namespace layouts {

extern const fw::WindowLayout PreferencesWindow;
// By language code 0 to 11.
extern const char* const PreferencesFlagPictures[12];

}  // namespace layouts
