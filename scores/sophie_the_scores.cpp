/*
 * Keeps the best percentage per map for country, capital and flag tests, turns those bests into
 * weighted averages, and shows them in the Best Scores window's table or writes them out as text.
 * The New...Score calls raise the stored best of the maps whose flag is set on the app's map
 * object, and they mark that a save is due. SaveNewBest then writes the preferences once.
 * AssignArray fills the table and, through CreateAverages and WriteAverages, the statistics lines.
 * NamesInLanguage relabels an open table. ExportScores fills the table first, because ScoresText
 * reads the map names that fill copies.
 */
#include "scores/sophie_the_scores.h"

#include <QDir>
#include <QLocale>

#include "app/app.h"
#include "framework/carbon.h"
#include "framework/controls.h"
#include "framework/save_file.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_values.h"
#include "places/the_countries.h"
#include "prefs/the_preferences.h"
#include "scores/new_scores_window.h"

namespace {

// Reads the constants table anew at each call, so text built later uses whatever the table holds
// at that moment.
const QString& Word(int n) { return TheConstants::constants.at(size_t(n)); }

// The map flag of each map number.
constexpr bool MorisTheMap::*kFlags[SophieTheScores::kMaps] = {
    &MorisTheMap::ISNorthAmerica,    &MorisTheMap::IsCentralAmerica,  &MorisTheMap::IsCaribbean,
    &MorisTheMap::IsSouthAmerica,    &MorisTheMap::IsEurope,          &MorisTheMap::ISafrica,
    &MorisTheMap::IsMidEast,         &MorisTheMap::ISAsia,            &MorisTheMap::IsOceania,
    &MorisTheMap::IsSolar,           &MorisTheMap::ISCanada,          &MorisTheMap::ISUSA,
    &MorisTheMap::ISFrance,          &MorisTheMap::IsGermany,         &MorisTheMap::IsItaly,
    &MorisTheMap::IsAustralia,       &MorisTheMap::IsSpain,           &MorisTheMap::IsGeoNorthAmerica,
    &MorisTheMap::IsGeoSouthAmerica, &MorisTheMap::IsGeoEurope,       &MorisTheMap::IsGeoAfrica,
    &MorisTheMap::IsGeoMidEast,      &MorisTheMap::IsGeoAsia,         &MorisTheMap::IsGeoOceania,
    &MorisTheMap::IsChina,           &MorisTheMap::IsNorway,          &MorisTheMap::IsSwitzerland,
    &MorisTheMap::IsJapan,           &MorisTheMap::IsBrazil,
};

// Which map numbers each kind of test can score on. The Caribbean, the Solar System and
// the physical maps have no capitals; the physical maps, China, Japan and Brazil no flags.
constexpr bool kCityMaps[SophieTheScores::kMaps] = {
    1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
constexpr bool kFlagMaps[SophieTheScores::kMaps] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};

// True when the percentage became a new best.
bool Store(std::array<int, SophieTheScores::kMaps>& scores, const bool (&maps)[SophieTheScores::kMaps],
           int percent) {
  // Read at each call, so the map open now decides which slots a score may raise.
  const MorisTheMap& moris = *app().Moris;
  bool changed = false;
  for (int i = 0; i < SophieTheScores::kMaps; ++i)
    if (maps[i] && moris.*kFlags[i] && percent > scores[size_t(i)]) {
      scores[size_t(i)] = percent;
      changed = true;
    }
  return changed;
}

// One average: its array and the map numbers it takes, from..to.
struct AverageRange {
  // The member that receives the rounded average.
  int SophieTheScores::*average;
  // The member array of best percentages the average reads.
  std::array<int, SophieTheScores::kMaps> SophieTheScores::*scores;
  // Both bounds are inclusive, so 11..28 takes 18 maps.
  int from, to;
  int skipped[2];  // map numbers inside the range left out; -1 for none
};

// In the order they are computed.
constexpr AverageRange kAverages[] = {
    {&SophieTheScores::CorrectCountries, &SophieTheScores::AllCountries, 0, 9, {-1, -1}},
    {&SophieTheScores::CorrectCities, &SophieTheScores::AllCities, 0, 8, {2, -1}},
    {&SophieTheScores::CorrectFlags, &SophieTheScores::AllFlags, 0, 28, {-1, -1}},
    {&SophieTheScores::CorrectStates, &SophieTheScores::AllCountries, 11, 28, {-1, -1}},
    {&SophieTheScores::CorrectStateCapitals, &SophieTheScores::AllCities, 11, 28, {-1, -1}},
};

// "#.##": at most two decimals, none shown when they are zero.
QString TwoDecimals(double value) {
  // Default-constructed, so the decimal point and digits follow the default locale.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // The 'f' format always gives two decimals, which the trimming below removes when they are zero:
  // 87.50 gives 87.5 and 100.00 gives 100.
  QString text = locale.toString(value, 'f', 2);
  const QChar point = locale.decimalPoint().at(0);
  // Trims only when a point is present, which protects the zeros of a whole part such as 100.
  if (text.contains(point)) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith(point)) text.chop(1);
  }
  return text;
}

}  // namespace

void SophieTheScores::NewCountryScore(int percent) {
  // Every map number is eligible, so only the open map's flag limits the store.
  static constexpr bool kAll[kMaps] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The |= keeps an earlier unsaved best marked even when this score raises nothing.
  newBest_ |= Store(AllCountries, kAll, percent);
}

void SophieTheScores::NewCityScore(int percent) { newBest_ |= Store(AllCities, kCityMaps, percent); }

void SophieTheScores::NewFlagScore(int percent) { newBest_ |= Store(AllFlags, kFlagMaps, percent); }

void SophieTheScores::SaveNewBest() {
  // Without a raised best nothing is written, so repeated calls after one test save at most once.
  if (!newBest_) return;
  newBest_ = false;
  ThePreferences::SaveChange();
}

void SophieTheScores::InvalidateTheInvalid() {
  // Maps 2 and 9 are outside kCityMaps, so Store never writes them; this zeroes any value held
  // there, which the table then shows as a blank cell.
  AllCities[9] = 0;
  AllCities[2] = 0;
}

void SophieTheScores::CreateAverages() {
  // One weight per map number, indexed like the score arrays.
  const auto& weights = TheValues::ValueArray;
  // These sums run across all five ranges, so the total average weighs every place counted in any
  // of them, with maps 11..28 entering through several ranges.
  double counts = 0;
  double totals = 0;
  for (const auto& a : kAverages) {
    // A whole weighted count of places, made whole again after every map.
    int count = 0;
    int total = 0;
    for (int i = a.from; i <= a.to; ++i) {
      if (i == a.skipped[0] || i == a.skipped[1]) continue;
      const int weight = weights.at(size_t(i));
      // Example: a stored 85 on a map of weight 20 adds 17 places, and rounding after each map
      // keeps the count whole.
      count = fw::RealToInt(count + (this->*a.scores)[size_t(i)] / 100.0 * weight);
      total += weight;
    }
    counts += count;
    totals += total;
    // A whole percentage of the weighted places: a count of 17 out of a total of 20 gives 85.
    this->*a.average = fw::RealToInt(double(count) / total * 100);
  }
  // Example: 90 places of 120 over all ranges gives 75, shown as "75", while 61 of 80 gives 76.25.
  const double totalAverage = counts / totals * 100;
  // A result that is not above zero skips the formatting and shows as "0".
  BigAverage = totalAverage > 0 ? TwoDecimals(totalAverage) : QStringLiteral("0");
  // Only an exact 100 over every counted place brings the message.
  if (totalAverage == 100) fw::dialogs().MessageBox("Wow! You are incredible!");
}

void SophieTheScores::AssignArray() {
  // Runs first, so the two maps without capitals show a blank cell in the cities column.
  InvalidateTheInvalid();
  auto window = NewScoresWindow::Instance();
  auto list = window->ListofScores();
  // Cleared first, so a second fill does not append 29 more rows.
  list->DeleteAllRows();
  list->SetDefaultRowHeight(18);
  list->SetColumnAlignment(0, fw::TextAlign::Left);
  for (int c = 1; c <= 3; ++c) list->SetColumnAlignment(c, fw::TextAlign::Center);
  // Names are copied afresh at each fill, so both the table and ScoresText use the current
  // language.
  for (int i = 0; i < kMaps; ++i) AllMaps[size_t(i)] = TheCountries::Continents.at(size_t(i));
  auto percentCell = [](int score) {
    // A zero best, meaning no score yet, leaves the cell empty rather than showing 0%.
    return score > 0 ? QString::number(score) + "%" : QString();
  };
  for (int i = 0; i < kMaps; ++i) {
    const auto m = size_t(i);
    list->InsertRow(i, {AllMaps[m]});
    list->SetCell(i, 1, percentCell(AllCountries[m]));
    list->SetCell(i, 2, percentCell(AllCities[m]));
    list->SetCell(i, 3, percentCell(AllFlags[m]));
  }
  // The averages come from the same arrays the table shows, and are then written into the
  // statistics lines.
  CreateAverages();
  WriteAverages(*window);
  window->FitShowStatistics();
  window->Show();
  // Measured once the list is on screen, in its own font.
  window->FitColumns();
  ScoresVisible = true;
}

void SophieTheScores::WriteAverages(NewScoresWindow& window) const {
  // The total average is already text from CreateAverages, while the other five are whole numbers.
  window.TotalAverage()->SetText(Word(84) + BigAverage + "%");
  window.FullCountries()->SetText(Word(85) + QString::number(CorrectCountries) + "%");
  window.FullCities()->SetText(Word(86) + QString::number(CorrectCities) + "%");
  window.FullStates()->SetText(Word(87) + QString::number(CorrectStates) + "%");
  window.FullStateCapitals()->SetText(Word(88) + QString::number(CorrectStateCapitals) + "%");
  window.FullFlags()->SetText(Word(89) + QString::number(CorrectFlags) + "%");
}

void SophieTheScores::NamesInLanguage() {
  auto found = fw::FindInstance(NewScoresWindow::StaticClassName());
  // Does nothing when the window is not open, so no window is created just for a relabel.
  if (!found) return;
  auto& window = *found.As<NewScoresWindow>();
  auto list = window.ListofScores();
  // Also bounded by the list's rows, so a list with fewer rows than maps is never written past its
  // end.
  for (int i = 0; i < kMaps && i < list->ListCount(); ++i) {
    AllMaps[size_t(i)] = TheCountries::Continents.at(size_t(i));
    list->SetCell(i, 0, AllMaps[size_t(i)]);
  }
  WriteAverages(window);
  window.FitShowStatistics();
  window.FitColumns();
}

QString SophieTheScores::ScoresText() const {
  QString text = "Geomirra " + Word(12) + "\n\n";
  for (int i = 0; i < kMaps; ++i) {
    const auto m = size_t(i);
    text += AllMaps[m] + ":\n\n";
    // Unlike the table, a zero best prints here as 0%.
    text += Word(4) + ": " + QString::number(AllCountries[m]) + "%\n";
    text += Word(5) + ": " + QString::number(AllCities[m]) + "%\n";
    text += Word(3) + ": " + QString::number(AllFlags[m]) + "%\n\n";
  }
  return text + Word(90) + "\n";
}

void SophieTheScores::ExportScores() {
  // Runs the whole fill first, which refreshes AllMaps (read by ScoresText) and zeroes the two
  // invalid capital slots; it also shows the window.
  AssignArray();
  const QString text = ScoresText();
  const auto chosen = fw::dialogs().SaveFile(QString(), "Geomirra " + Word(12), {});
  // A cancelled dialog writes nothing.
  if (!chosen) return;
  try {
    fw::SaveFileAtomically(chosen->path, text.toUtf8());
  } catch (const fw::FileError& e) {
    // A place the user cannot write to is the user's to fix: say so and go on.
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::ScoresNotSaved)
                                 .arg(QDir::toNativeSeparators(chosen->path), e.reason()));
  }
}
