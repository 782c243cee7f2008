// The test and quiz commands of the menus and the map toolbar.

#include "app/app.h"

bool App::FileTest_Action() { return false; }
bool App::TestQuickTest_Action() { return false; }
bool App::FileSkip_Action() { return false; }
bool App::FileSkipContinent_Action() { return false; }
bool App::FileSpeakQuestion_Action() { return false; }
bool App::ViewFlags_Action() { return false; }
bool App::ViewHinter_Action() { return false; }
bool App::ViewCustomiseTest_Action() { return false; }

void App::ToolbarClicked(const QString&) {}
