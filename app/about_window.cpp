/*
 * Runs the About window: layouts::About builds it, and it centres itself on the screen when it
 * opens. Its version label fills itself in when it opens, and SetWords puts in the translated
 * notice and credits. Clicking the link label opens the home page, and the Back menu command
 * closes the window.
 */
#include "app/about_window.h"

#include <QUrl>

#include "app/app.h"
#include "app/contact.h"
#include "app/layouts/layouts.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"

namespace {

// Looks up the translated text by index; at() throws on an index past the table's end.
const QString& Word(int n) { return TheConstants::constants.at(size_t(n)); }


}  // namespace

std::shared_ptr<About> About::Instance() { return fw::SingleInstance<About>(); }

void About::Layout() { ApplyWindowRecord(layouts::About.window); }

void About::CreateControls() { CreateControlsFrom(layouts::About.controls); }

void About::AddMenuHandlers() {
  BindMenu("ViewBack", [this] { return ViewBack_Action(); });
}

void About::BindControl(fw::Control& control) {
  if (control.Name() == "StaticText2")
    control.handlers.open = [this](fw::Control& c) { StaticText2_Open(static_cast<fw::StaticText&>(c)); };
  else if (control.Name() == "StaticText5")
    control.handlers.mouseDown = [this](fw::Control&, int, int) { return StaticText5_MouseDown(); };
}

void About::SetWords() {
  StaticText3()->SetText(Word(63));
  // The two texts share one field, with a blank line between them.
  EditField1()->SetText(Word(64) + "\n\n" + Word(65));
}

void About::Event_Open() {
  SetLeft(fw::screen().CentredLeft(Width()));
  SetTop(fw::screen().CentredTop(Height()));
}

void About::StaticText2_Open(fw::StaticText& label) { label.SetText("Version " + app().version); }

bool About::StaticText5_MouseDown() {
  contact::OpenWebPage(QUrl(QString::fromLatin1(contact::kHomePage.data(),
                                                qsizetype(contact::kHomePage.size()))));
  return false;
}

bool About::ViewBack_Action() {
  Close();
  return false;
}
