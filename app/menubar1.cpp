/*
 * Builds the program's menu bar from constant tables, one per top-level menu. BuildMenu makes the
 * top item, then appends each entry to it. When an entry names a submenu, it goes under the child
 * of that name already appended, so a submenu's parent entry must come before its children. Entry
 * names are the keys by which App and windows such as About bind their command handlers.
 * TheMenuBar builds the bar on its first call and hands out that one bar afterwards; MenuItemNamed
 * looks items up in it.
 */
#include "app/menubar1.h"

namespace {

using Kind = fw::MenuItem::Kind;

// One row of a menu table: the item's name, caption and shortcut. Kind defaults to Kind::Plain, so
// most rows leave it out.
struct Entry {
  const char* name;
  const char* caption;
  const char* shortcut;
  Kind kind = Kind::Plain;
  const char* submenu = nullptr;  // the submenu the entry belongs to, if any
};

// Test menu.
constexpr Entry kTest[] = {
    {"FileTest", "Test", "Cmd+T"},
    {"ViewCustomiseTest", "Custom Test...", "Cmd+Shift+C"},
    {"TestQuickTest", "Quick Test", "Cmd+Shift+T"},
    {"UntitledMenu10", "-", ""},
    {"FileSkip", "Skip Question", "Cmd+S"},
    {"FileSkipContinent", "Skip Continent", "Cmd+Shift+U"},
    {"FileSpeakQuestion", "Speak Question", "Cmd+Shift+S"},
    {"UntitledMenu3", "-", ""},
    {"ViewScores", "Best Scores", ""},
    {"ScoresScoresWindow", "Best Scores Window", "Cmd+B", Kind::Plain, "ViewScores"},
    {"ScoresResetScores", "Reset Scores", "", Kind::Plain, "ViewScores"},
    {"ScoresSaveScoresasTextFile", "Export Scores to Text File...", "Cmd+shift E", Kind::Plain,
     "ViewScores"},
    {"UntitledMenu2", "-", ""},
    {"FileQuit", "Quit", "Cmd+Q", Kind::QuitItem},
};

// The standard editing commands; the & in a caption marks the item's mnemonic letter, as in the
// &Test and &Edit titles.
constexpr Entry kEdit[] = {
    {"EditUndo", "&Undo", "Cmd+Z"},
    {"UntitledSeparator", "-", ""},
    {"EditCut", "Cu&t", "Cmd+X"},
    {"EditCopy", "&Copy", "Cmd+C"},
    {"EditPaste", "&Paste", "Cmd+V"},
    {"UntitledSeparator0", "-", ""},
    {"EditSelectAll", "Select &All", "Cmd+A"},
};

// ViewResetColours has no handler in App's table. It only holds the two Restore Text Color entries
// that name it as their submenu, and each of those is bound to its own handler.
constexpr Entry kView[] = {
    {"FileExportPicture", "Export Map...", "Cmd+E"},
    {"UntitledMenu1", "-", ""},
    {"ViewShowCountries", "Hide Countries", "Cmd+["},
    {"ViewShowCities", "Hide Cities", "Cmd+]"},
    {"UntitledMenu0", "-", ""},
    {"ViewResetColours", "Restore Text Color", ""},
    {"RestoreTextColorCountries", "Countries", "Cmd+R", Kind::Plain, "ViewResetColours"},
    {"RestoreTextColorCities", "Cities", "Cmd+Shift+R", Kind::Plain, "ViewResetColours"},
};

// Submenu names used by kWindow rows. Each must equal the name of a kWindow entry that comes
// before the rows using it, since BuildMenu finds the parent by that name.
constexpr const char* kPolitical = "WindowPoliticalMaps";
constexpr const char* kPhysical = "WindowPhysicalMaps";
constexpr const char* kProvincial = "WindowProvincialMaps";

// The ApplicationItem and PreferencesItem kinds are passed on to fw::MenuItem. ViewBack (Cmd+W) is
// not in App's handler table; windows such as About bind it themselves.
constexpr Entry kWindow[] = {
    {"AppleAboutGeomirra", "About Geomirra...", "", Kind::ApplicationItem},
    {"UntitledMenu9", "-", "", Kind::ApplicationItem},
    {"AppleSendFeedback", "Send Feedback...", "", Kind::ApplicationItem},
    {"UntitledMenu8", "-", "", Kind::ApplicationItem},
    {"ApplePerferences", "Preferences...", "", Kind::PreferencesItem},
    {"UntitledMenu7", "-", "", Kind::ApplicationItem},
    {"ViewBack", "Back", "Cmd+W"},
    {"UntitledMenu6", "-", ""},
    {"WindowPoliticalMaps", "Political Maps", ""},
    {"PoliticalMapsNorthAmerica", "North America", "Cmd+1", Kind::Plain, kPolitical},
    {"PoliticalMapsCentralAmerica", "Central America", "Cmd+2", Kind::Plain, kPolitical},
    {"PoliticalMapsCaribbean", "Caribbean", "Cmd+3", Kind::Plain, kPolitical},
    {"PoliticalMapsSouthAmerica", "South America", "Cmd+4", Kind::Plain, kPolitical},
    {"PoliticalMapsEurope", "Europe", "Cmd+5", Kind::Plain, kPolitical},
    {"PoliticalMapsAfrica", "Africa", "Cmd+6", Kind::Plain, kPolitical},
    {"PoliticalMapsMiddleEast", "Middle East", "Cmd+7", Kind::Plain, kPolitical},
    {"PoliticalMapsAsia", "Asia", "Cmd+8", Kind::Plain, kPolitical},
    {"PoliticalMapsOceania", "Oceania", "Cmd+9", Kind::Plain, kPolitical},
    {"PoliticalMapsSolarSystem", "Solar System", "Cmd+0", Kind::Plain, kPolitical},
    {"WindowPhysicalMaps", "Physical Maps", ""},
    {"PhysicalMapsNorthAmerica", "North America", "", Kind::Plain, kPhysical},
    {"PhysicalMapsSouthAmerica", "South America", "", Kind::Plain, kPhysical},
    {"PhysicalMapsEurope", "Europe", "", Kind::Plain, kPhysical},
    {"PhysicalMapsAfrica", "Africa", "", Kind::Plain, kPhysical},
    {"PhysicalMapsTheMiddleEast", "The Middle East", "", Kind::Plain, kPhysical},
    {"PhysicalMapsAsia", "Asia", "", Kind::Plain, kPhysical},
    {"PhysicalMapsOceania", "Oceania", "", Kind::Plain, kPhysical},
    {"WindowProvincialMaps", "Provincial Maps", ""},
    {"ProvincialMapsUnitedStatesofAmerica", "United States of America", "", Kind::Plain, kProvincial},
    {"ProvincialMapsCanada", "Canada", "", Kind::Plain, kProvincial},
    {"ProvincialMapsGermany", "Germany", "", Kind::Plain, kProvincial},
    {"ProvincialMapsFrance", "France", "", Kind::Plain, kProvincial},
    {"ProvincialMapsSwitzerland", "Switzerland", "", Kind::Plain, kProvincial},
    {"ProvincialMapsItaly", "Italy", "", Kind::Plain, kProvincial},
    {"ProvincialMapsSpain", "Spain", "", Kind::Plain, kProvincial},
    {"ProvincialNorway", "Norway", "", Kind::Plain, kProvincial},
    {"ProvincialChina", "China", "", Kind::Plain, kProvincial},
    {"ProvincialMapsJapan", "Japan", "", Kind::Plain, kProvincial},
    {"ProvincialMapsAustralia", "Australia", "", Kind::Plain, kProvincial},
    {"ProvincialMapsBrazil", "Brazil", "", Kind::Plain, kProvincial},
    {"UntitledMenu5", "-", ""},
    {"ViewFlags", "Flags Window", "Cmd+F"},
    {"ViewHinter", "Vew Color Hint...", "Cmd+Shift+H"},
    {"UntitledMenu4", "-", ""},
    {"ViewSwitchtoPhysicalMaps", "Switch to Physical Maps", "Cmd+Shift+P"},
};

constexpr Entry kHelp[] = {
    {"HelpGeomirraHelp", "Geomirra Help", "Cmd+?"},
};

std::shared_ptr<fw::MenuItem> MakeEntry(const char* name, const char* caption,
                                        const char* shortcut, Kind kind) {
  auto item = std::make_shared<fw::MenuItem>(name, kind);
  item->SetAutoEnable(true);
  item->SetText(caption);
  item->SetKeyboardShortcut(shortcut);
  return item;
}

// Taking the table as a reference to an array keeps N, so the loop walks every row of whichever
// table is passed.
template <size_t N>
void BuildMenu(fw::MenuBar& bar, const char* name, const char* caption, const Entry (&entries)[N]) {
  auto menu = MakeEntry(name, caption, "", Kind::Plain);
  bar.Append(menu);
  for (const auto& e : entries) {
    // For example, in kTest, ScoresScoresWindow names ViewScores, so it goes under the Best Scores
    // item appended just before it. FileTest names no submenu and goes straight under the Test
    // menu.
    auto parent = e.submenu ? menu->Child(e.submenu) : fw::Ref<fw::MenuItem>(menu);
    parent->Append(MakeEntry(e.name, e.caption, e.shortcut, e.kind));
  }
}

}  // namespace

// The top menus are appended in this order: Test, Edit, View, Window, Help.
MenuBar1::MenuBar1() {
  Untitled0();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
}

void MenuBar1::Untitled0() { BuildMenu(*this, "FileMenu", "&Test", kTest); }
void MenuBar1::Untitled2() { BuildMenu(*this, "EditMenu", "&Edit", kEdit); }
void MenuBar1::Untitled3() { BuildMenu(*this, "ViewMenu", "View", kView); }
void MenuBar1::Untitled4() { BuildMenu(*this, "WindowMenu", "Window", kWindow); }
void MenuBar1::Untitled5() { BuildMenu(*this, "HelpMenu", "Help", kHelp); }

// The local static is initialised once, on the first call, even from several threads. The heap
// copy is never deleted, so no destructor runs at exit, and every caller gets a pointer to that
// one bar.
std::shared_ptr<MenuBar1> TheMenuBar() {
  // Built once and kept until the process ends: its actions outlive every window.
  static auto* bar = new std::shared_ptr<MenuBar1>(std::make_shared<MenuBar1>());
  return *bar;
}

// Looks the name up in the one shared bar, the same bar MakeApplication installs.
fw::MenuItem& MenuItemNamed(const QString& name) {
  auto item = TheMenuBar()->Item(name);
  return *item;
}
