#include "prefs/preferences_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/app.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "prefs/layouts/layouts.h"
#include "prefs/the_preferences.h"

namespace {

const QString& Word(int n) { return TheConstants::constants.at(size_t(n)); }

constexpr int kLanguages = 12;

// A setting the user changes here is saved at once; the window also sets its boxes from
// the settings when it opens, which changes nothing and writes nothing.
void Change(bool& setting, bool value) {
  if (setting == value) return;
  setting = value;
  ThePreferences::SaveChange();
}

// The explanation above the name choices. Its design box suits a narrower system font
// than this platform's: the text keeps the label's width, may run down to just above the
// name choices, and steps down in size until it fits there.
class ExplanationLabel : public fw::StaticText {
 public:
  QRect DrawnBounds() const override { return QRect(Left(), Top(), Width(), Room()); }
  void Paint(QPainter& painter) override {
    const int room = Room();
    const QRect box(0, 0, Width(), room);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont font = Font();
    for (int pixels = font.pixelSize(); pixels > 8; --pixels) {
      font.setPixelSize(pixels);
      if (QFontMetrics(font).boundingRect(box, flags, Text()).height() <= room) break;
    }
    painter.setFont(font);
    painter.setPen(DrawnTextColor());
    painter.drawText(box, flags, Text());
  }

 private:
  int Room() const {
    auto w = window();
    auto choices = w ? w->Find("GroupBox1") : nullptr;
    return std::max(Height(), choices ? choices->Top() - Top() - 4 : Height());
  }
};

}  // namespace

std::shared_ptr<PreferencesWindow> PreferencesWindow::Instance() {
  return fw::SingleInstance<PreferencesWindow>();
}

void PreferencesWindow::Layout() { ApplyWindowRecord(layouts::PreferencesWindow.window); }

void PreferencesWindow::CreateControls() {
  CreateControlsFrom(layouts::PreferencesWindow.controls);
}

void PreferencesWindow::AddMenuHandlers() {
  BindMenu("ViewBack", [this] { return ViewBack_Action(); });
}

std::shared_ptr<fw::Control> PreferencesWindow::MakeControl(const fw::ControlRecord& record,
                                                           const QString& name, int32_t index) {
  if (name == "StaticText14") return std::make_shared<ExplanationLabel>();
  auto control = ResizableWindow::MakeControl(record, name, index);
  // A flag that cannot be loaded leaves its canvas empty.
  if (auto* canvas = dynamic_cast<fw::Canvas*>(control.get()); canvas && index >= 0 &&
                                                                index < kLanguages)
    canvas->SetBackdrop(fw::Picture::Named(layouts::PreferencesFlagPictures[index]));
  return control;
}

void PreferencesWindow::BindControl(fw::Control& control) {
  auto& h = control.handlers;
  const QString& name = control.Name();
  const int index = control.Index();
  if (name == "LanguageButton") h.action = [this, index](fw::Control&) { LanguageButton_Action(index); };
  else if (name == "LanCanvas")
    h.mouseDown = [this, index](fw::Control&, int, int) { return LanCanvas_MouseDown(index); };
  else if (name == "RadioButton1") h.action = [this, index](fw::Control&) { RadioButton1_Action(index); };
  else if (name == "CheckBox1") h.action = [this](fw::Control&) { CheckBox1_Action(); };
  else if (name == "CheckBox2") h.action = [this](fw::Control&) { CheckBox2_Action(); };
}

void PreferencesWindow::SetWords() {
  app().preferencesVisible = true;
  CheckBox1()->SetCaption(Word(78));
  CheckBox2()->SetCaption(Word(77));
  StaticText14()->SetText(Word(150));
  StaticText15()->SetText(Word(151));
}

void PreferencesWindow::Event_Open() {
  SetLeft(fw::screen().CentredLeft(Width()));
  SetTop(fw::screen().CentredTop(Height()));
  app().preferencesVisible = true;
  HappyNumber = 0;
  ReallyHappyNumber = 0;
  TabPanel1()->SetValue(2);

  const auto& lucy = *app().Lucy;
  const bool current[kLanguages] = {
      lucy.LanguageEnglish, lucy.LanguageFrench,  lucy.LanguageGerman,  lucy.LanguageItalian,
      lucy.LanguageJapanese, lucy.LanguageDanish, lucy.LanguageDutch,   lucy.LanguageSpanish,
      lucy.LanguageNorway,  lucy.LanguageChinese, lucy.LanguageRussian, lucy.LanguageSwedish};
  for (int code = 0; code < kLanguages; ++code)
    if (current[code]) {
      LanguageButton(code)->SetValue(true);
      break;
    }
  RadioButton1(ThePreferences::preferIsrael ? 2 : 3)->SetValue(true);
  RadioButton1(ThePreferences::preferBurma ? 0 : 1)->SetValue(true);
  RadioButton1(ThePreferences::preferJapanSea ? 4 : 5)->SetValue(true);
  // A selection the design already made raises no event, so the counters are set to
  // what the four selections above count as: the user's next choice is the first to act.
  HappyNumber = 1;
  ReallyHappyNumber = 3;

  if (ThePreferences::likeToolbar) CheckBox1()->SetValue(true);
  CheckBox1()->SetVisible(true);
  if (ThePreferences::likeSound) CheckBox2()->SetValue(true);
}

void PreferencesWindow::LanguageButton_Action(int code) {
  if (++HappyNumber <= 1) return;
  app().Lucy->CheckLanguage(code);
  ThePreferences::SaveChange();
  app().Lucy->SetWordsForWindow(8);
  Show();
}

bool PreferencesWindow::LanCanvas_MouseDown(int code) {
  LanguageButton(code)->SetValue(true);
  return false;
}

void PreferencesWindow::CheckBox1_Action() {
  if (!CheckBox1()->Value()) {
    Change(ThePreferences::likeToolbar, false);
    return;
  }
  if (app().SmallScreen)
    fw::dialogs().MessageBox(
        "Note: At your current resolution the bottom parts of some maps will not be visible on "
        "the display.\n\nFor small displays it is highly recommended the toolbar option be turned "
        "off.");
  Change(ThePreferences::likeToolbar, true);
}

void PreferencesWindow::CheckBox2_Action() { Change(ThePreferences::likeSound, CheckBox2()->Value()); }

void PreferencesWindow::RadioButton1_Action(int index) {
  if (++ReallyHappyNumber <= 3) return;
  // Pairs: 0 and 1 Burma, 2 and 3 Israel, 4 and 5 the Sea of Japan; the first of a pair
  // keeps the language's own name.
  bool* const settings[] = {&ThePreferences::preferBurma, &ThePreferences::preferIsrael,
                            &ThePreferences::preferJapanSea};
  if (index < 0 || index > 5) return;
  Change(*settings[index / 2], index % 2 == 0);
  app().Lucy->Controvertials();
  app().Moris->GoInto(false);
  Show();
}

bool PreferencesWindow::ViewBack_Action() {
  Close();
  return false;
}

void PreferencesWindow::Event_Close() {
  if (HasApp()) app().preferencesVisible = false;
}
