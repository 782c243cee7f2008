#pragma once
// The interface language: the language switch, which rebuilds every word and name
// table over English, and the relabelling of menus, world prompts and windows.

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace fw {
class Window;
}

class LucyTheLanguages {
 public:
  virtual ~LucyTheLanguages() = default;

  bool LanguageGerman = false;
  bool LanguageFrench = false;
  bool LanguageItalian = false;
  bool LanguageEnglish = false;
  int LanguageChoice = 0;
  bool LanguageJapanese = false;
  bool LanguageDanish = false;
  bool LanguageDutch = false;
  bool LanguageSpanish = false;
  bool LanguageNorway = false;
  bool LanguageChinese = false;
  // The current language's own names of the disputed places, saved at each switch.
  QString Israel;
  QString JapanSea;
  QString Burma;
  bool LanguageRussian = false;
  bool LanguageSwedish = false;

  // Relabels the menus in the current language.
  virtual void TheMenus();
  // Sets the prompt of the world map that is current.
  virtual void SetTextsOnWorld();
  // Switches to a language code (0 English ... 11 Swedish; any other code is English).
  virtual void CheckLanguage(int code);
  // The prompt of the political world window.
  virtual void World();
  // Puts the current language into a window that is not a map: 1 the test sheet,
  // 4 the flags window, 5 the scores window, 6 About, 8 Preferences, 9 the custom test
  // window; any other code does nothing.
  virtual void SetWordsForWindow(int code);
  // The prompt of the physical world window.
  virtual void PhysicalWorld();
  // Writes each disputed place's name as the user prefers it.
  virtual void Controvertials();

  // The single-instance accessor of the window that a window code names. Each window
  // that takes words registers its accessor at start-up; the language object only
  // labels the controls.
  using WindowAccessor = std::function<std::shared_ptr<fw::Window>()>;
  static void RegisterWindow(int code, WindowAccessor accessor);
  static std::shared_ptr<fw::Window> WindowFor(int code);
  // How the window of a code, when it is open, takes the words of a new language; run
  // after every switch, so that no window left open keeps the old language.
  static void RegisterOpenWindowWords(int code, std::function<void()> words);

  // The language's BCP 47 tag, for speech.
  static QString LanguageTag(int code);
};
