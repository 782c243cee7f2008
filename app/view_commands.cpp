// The view, scores and help commands.

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/about_window.h"
#include "app/app.h"
#include "app/contact.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "prefs/the_preferences.h"
#include "prefs/preferences_window.h"
#include "scores/sophie_the_scores.h"

namespace {

// The commands that act on the current map refuse when none is showing.
bool RefusedWithoutMap() {
  // Returns true after the message so the caller can return at once; only a visible map window
  // lets the command run.
  if (app().Moris->WindowVisible()) return false;
  fw::dialogs().MessageBox(TheConstants::constants.at(149));
  return true;
}

QString FromView(std::string_view text) {
  // The length is passed, so the view need not end in a null character.
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

bool App::AppleAboutGeomirra_Action() {
  Lucy->SetWordsForWindow(6);
  About::Instance()->Show();
  return false;
}

bool App::ViewShowCountries_Action() {
  if (RefusedWithoutMap()) return false;
  // Country names and their links are toggled as one, keyed on CountriesVisible alone.
  if (Moris->CountriesVisible) {
    Moris->CountriesHide();
    Moris->LinksHide();
  } else {
    Moris->CountriesShow();
    Moris->LinksShow();
  }
  return false;
}

bool App::ViewShowCities_Action() {
  if (RefusedWithoutMap()) return false;
  // Physical maps have no city names.
  if (PhysicalView) return false;
  // Reached only for a political view; a physical one ignores the command without a message.
  if (Moris->CitiesVisible) Moris->CitiesHide();
  else Moris->CitiesShow();
  return false;
}

bool App::ApplePerferences_Action() {
  Lucy->SetWordsForWindow(8);
  preferencesVisible = true;
  PreferencesWindow::Instance()->Show();
  return false;
}

bool App::HelpGeomirraHelp_Action() {
  const QString help = QDir(fw::folders().Resources()).filePath("help/index.html");
  auto told = [help](bool opened) {
    if (opened) return;
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::HelpNotOpened)
                                 .arg(QDir::toNativeSeparators(help)));
  };
  // A missing file gets the message at once; otherwise OpenUrl reports through told whether the
  // desktop opened it, and the message shows the path with the platform's own separators.
  if (QFileInfo(help).isFile()) fw::desktop().OpenUrl(QUrl::fromLocalFile(help), told);
  else told(false);
  return false;
}

bool App::ScoresResetScores_Action() {
  fw::MessageDialogSpec spec;
  spec.icon = fw::DialogIcon::Caution;
  spec.message = "Are you sure you want to reset your scores?";
  spec.explanation = "This cannot be undone. ";
  spec.actionCaption = "Reset";
  spec.cancelCaption = "Cancel";
  // Any answer but the Reset button, such as Cancel, leaves every score as it is.
  if (fw::dialogs().ShowMessageDialog(spec) != fw::DialogButton::Action) return false;
  auto& sophie = *Sophie;
  // The per-map arrays are indexed in step with AllMaps.
  for (size_t i = 0; i < sophie.AllMaps.size(); ++i) {
    sophie.AllCountries.at(i) = 0;
    sophie.AllCities.at(i) = 0;
    sophie.AllFlags.at(i) = 0;
  }
  // The total average's text stays until the table is filled again.
  sophie.CorrectCountries = 0;
  sophie.CorrectCities = 0;
  sophie.CorrectFlags = 0;
  sophie.CorrectStateCapitals = 0;
  sophie.CorrectStates = 0;
  ThePreferences::SaveChange();
  // A hidden scores window is filled when it is next opened, as ScoresScoresWindow_Action calls
  // AssignArray.
  if (sophie.ScoresVisible) sophie.AssignArray();
  return false;
}

bool App::ScoresSaveScoresasTextFile_Action() {
  Sophie->ExportScores();
  return false;
}

bool App::ScoresScoresWindow_Action() {
  Lucy->SetWordsForWindow(5);
  Sophie->AssignArray();
  return false;
}

bool App::RestoreTextColorCountries_Action() {
  if (RefusedWithoutMap()) return false;
  Moris->ResetColorsCountries();
  return false;
}

bool App::RestoreTextColorCities_Action() {
  if (RefusedWithoutMap()) return false;
  Moris->ResetColorsCities();
  return false;
}

bool App::AppleSendFeedback_Action() {
  const QString address = FromView(contact::kFeedbackAddress);
  // The failure message repeats the address, so the user can still write by hand.
  fw::desktop().OpenUrl(QUrl("mailto:" + address), [address](bool opened) {
    if (!opened)
      fw::dialogs().MessageBox(
          TheConstants::constants.at(TheConstants::Message::NoMailProgram).arg(address));
  });
  return false;
}
