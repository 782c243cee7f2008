// The view, scores and help commands.

#include "app/app.h"

bool App::AppleAboutGeomirra_Action() { return false; }
bool App::ViewShowCountries_Action() { return false; }
bool App::ViewShowCities_Action() { return false; }
bool App::ApplePerferences_Action() { return false; }
bool App::HelpGeomirraHelp_Action() { return false; }
bool App::ScoresResetScores_Action() { return false; }
bool App::ScoresSaveScoresasTextFile_Action() { return false; }
bool App::ScoresScoresWindow_Action() { return false; }
bool App::RestoreTextColorCountries_Action() { return false; }
bool App::RestoreTextColorCities_Action() { return false; }
bool App::AppleSendFeedback_Action() { return false; }
