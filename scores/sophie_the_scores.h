#pragma once
// The best scores: the best percentage per map and kind, the weighted averages, the
// Best Scores window's table, and the text export.

#include <QString>
#include <array>

class NewScoresWindow;

class SophieTheScores {
 public:
  virtual ~SophieTheScores() = default;

  // Map numbers 0 to 28 index every array.
  static constexpr int kMaps = 29;

  // The averages, whole percentages, of the last CreateAverages.
  int CorrectCountries = 0;
  int CorrectStateCapitals = 0;
  int CorrectStates = 0;
  int CorrectCities = 0;
  int CorrectFlags = 0;
  // Map names in the current language, copied at each fill of the table.
  std::array<QString, kMaps> AllMaps;
  // Best percentages; on the physical maps AllCountries holds the features score.
  std::array<int, kMaps> AllCountries{};
  std::array<int, kMaps> AllCities{};
  std::array<int, kMaps> AllFlags{};
  // The total average as display text.
  QString BigAverage;
  // The Best Scores window is open.
  bool ScoresVisible = false;

  // Computes the five averages, weighted by the maps' sizes, and the total.
  virtual void CreateAverages();
  // Each keeps the percentage when it beats the current map's stored best; a map
  // outside the operation's table, or no map, stores nothing.
  virtual void NewCountryScore(int percent);
  virtual void NewCityScore(int percent);
  virtual void NewFlagScore(int percent);
  // Saves the preferences file when a store has raised a best since the last save: the
  // quiz engine calls it once the test has ended, so that a crash or a kill later in the
  // run cannot take the score, and a failure is told over a map with no test on it.
  void SaveNewBest();
  // Fills and shows the Best Scores window.
  virtual void AssignArray();
  // The open Best Scores window's map names and averages in the current language, after
  // a language switch; nothing is counted again.
  void NamesInLanguage();
  // Writes the scores to a text file the user names.
  virtual void ExportScores();

  // The text of the export, in the current language; every line ends with "\n".
  QString ScoresText() const;

 protected:
  // Clears the capital-cities scores of the two maps without capitals.
  virtual void InvalidateTheInvalid();

 private:
  // The six statistics lines: each average's words and its value.
  void WriteAverages(NewScoresWindow& window) const;

  bool newBest_ = false;
};
