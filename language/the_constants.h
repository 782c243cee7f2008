// The numbered interface word table: word N of the current language is constants[N].
// A language switch writes the English words first and then the chosen
// language's overlay, so a number the overlay leaves alone shows in English.
#pragma once

#include <QString>
#include <vector>

namespace TheConstants {

// 201 cells, numbers 0 to 200; created once at start-up and never resized.
inline constexpr int kWordCount = 201;

extern std::vector<QString> constants;

// The words of the program's own messages about what failed. In each, %1 stands for the
// file or address and %2 for the system's reason, both given as the system gives them;
// fill both with one QString::arg call, so a file name holding "%2" stays as it is.
namespace Message {
inline constexpr int NoWebBrowser = 152;       // %1 the address
inline constexpr int NoMailProgram = 153;      // %1 the address
inline constexpr int HelpNotOpened = 154;      // %1 the document
inline constexpr int FileNotRead = 155;        // %1 the file, %2 the reason
inline constexpr int RunningOnDefaults = 156;  // follows FileNotRead or NotPreferencesFile,
                                               // a blank line between
inline constexpr int SettingsNotSaved = 157;   // %1 the file, %2 the reason
inline constexpr int PictureNotSaved = 158;    // %1 the file, %2 the reason
inline constexpr int ScoresNotSaved = 159;     // %1 the file, %2 the reason
inline constexpr int MapPictureNotRead = 160;  // %1 the file
inline constexpr int NotPreferencesFile = 161;  // %1 the file
// The reason a save gives (%2 of SettingsNotSaved) when the file has become one of neither
// layout since the start.
inline constexpr int NotPreferencesFileNow = 162;
// The reason a save gives (%2 of SettingsNotSaved) when the file is an older version's
// whose scores file could not be read: %1 that file, %2 the system's reason.
inline constexpr int OlderScoresNotRead = 163;
}  // namespace Message

// Creates the table at its final size, every word empty.
void CreateArrays();

// Each filler only assigns the cells it has a word for and throws
// std::out_of_range when the table has not been created.
void SetConstantsEnglish();
void SetConstantsFrench();
void SetConstantsGerman();
void SetConstantsItalian();
void SetConstantsJapanese();
void SetConstantsDanish();
void SetConstantsDutch();
void SetConstantsSpanish();
void SetConstantsNorway();
void SetConstantsRussian();
void SetConstantsSwedish();

}  // namespace TheConstants
