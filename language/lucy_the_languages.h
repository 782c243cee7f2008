#pragma once
// The interface language: the language switch, which rebuilds every word and name
// table over English, and the relabelling of menus, world prompts and windows.

#include <QString>

class LucyTheLanguages {
 public:
  virtual ~LucyTheLanguages() = default;

  bool English = false, French = false, German = false, Italian = false, Japanese = false,
       Danish = false, Dutch = false, Spanish = false, Norwegian = false, Chinese = false,
       Russian = false, Swedish = false;
  int LanguageChoice = 0;
  // The current language's names of the three disputed places.
  QString Israel, Burma, SeaOfJapan;

  // Switches to a language code (0 English ... 11 Swedish; any other code is English).
  virtual void CheckLanguage(int code);
  // Writes each disputed place's name as the user prefers it.
  virtual void Controvertials();
  // Relabels the menus in the current language.
  virtual void TheMenus();
  // Sets the prompt of the world map that is current.
  virtual void SetTextsOnWorld();
  // Relabels a window that is not a map in the current language.
  virtual void SetWordsForWindow(int window);
};
