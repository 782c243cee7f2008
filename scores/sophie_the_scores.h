#pragma once
// The best scores: the best percentage per map and kind, the weighted averages, and
// the text export.

#include <QString>
#include <array>

class SophieTheScores {
 public:
  virtual ~SophieTheScores() = default;

  std::array<int, 29> AllCountries{};
  std::array<int, 29> AllCities{};
  std::array<int, 29> AllFlags{};
  std::array<QString, 29> AllMaps;
  int CorrectCountries = 0;
  int CorrectCities = 0;
  int CorrectFlags = 0;
  int CorrectStateCapitals = 0;
  int CorrectStates = 0;
  bool ScoresVisible = false;

  virtual void AssignArray();
  virtual void ExportScores();
};
