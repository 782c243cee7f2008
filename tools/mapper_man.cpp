/*
 * Runs the MapperMan window, a developer tool for capturing map data. Each click given to
 * NewEverything raises Counter and, for the four enabled check boxes, appends a line built from
 * the Brazil window's labels at that index to Countries, Cities, Dots or Colors. It then rebuilds
 * EditField1 from those four strings. Counter must be -1 before the first capture; Event_Open and
 * Reset set it, and the member otherwise starts at 0. Copy All joins the four strings onto the
 * clipboard. Codify turns the names in EditField4, which CategorySetup can prefill, into a
 * category's two lines. Write shows a colour probe, and the bevel button starts a timer that
 * mirrors app().Little and superLittle into two check boxes.
 */
#include "tools/mapper_man.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "app/app.h"
#include "map/maps.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "map/wally_the_window.h"
#include "tools/mapper_man_layout.h"

namespace {

const QString kEndOfLine = QStringLiteral("\n");
const QString kMap = QStringLiteral("Brazil");
// The dot RemoveDot strips and NewEverything checks for at the start of a capital label.
const QChar kDot(0x2022);
const QChar kQuote('"');

// Colour components joined by commas, e.g. r=12, g=34, b=56 gives "12,34,56".
QString Rgb(fw::Color c) { return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b); }

// The Brazil window's label of place n, asked for afresh as each line is made (asking
// builds the window when it is not open).
QString BrazilLabel(const char* array, int n) {
  // n indexes the label array named by array, i.e. StaticText1 for place names and StaticText2 for
  // capitals on the Brazil window.
  return maps::Window(MapId::BrazilWindow)->Find<fw::StaticText>(array, n)->Text();
}

void Fill(fw::Canvas& canvas, fw::Color colour) {
  // A new picture the size of the canvas, filled with one colour and made the canvas backdrop, so
  // the canvas shows that colour.
  auto picture = std::make_shared<fw::Picture>(canvas.Width(), canvas.Height());
  picture->FillRect(0, 0, canvas.Width(), canvas.Height(), colour);
  canvas.SetBackdrop(fw::Ref<fw::Picture>(picture));
}

}  // namespace

// fw::SingleInstance returns the existing window when there is one.
std::shared_ptr<MapperMan> MapperMan::Instance() { return fw::SingleInstance<MapperMan>(); }

void MapperMan::CategorySetup() {
  auto window = Instance();
  auto field = window->EditField4();
  // Cleared first so repeated calls replace the list instead of appending to it.
  field->SetText(QString());
  // The bound is inclusive, so CurrentNumber 2 lists three names, each followed by a newline
  // ("A\nB\nC\n"). .at() throws if CurrentNumber reaches past CountryText.
  for (int i = 0; i <= app().Moris->CurrentNumber; ++i)
    field->SetText(field->Text() + ThePointers::CountryText.at(size_t(i))->Text() + kEndOfLine);
}

void MapperMan::Layout() { ApplyWindowRecord(layouts::MapperMan.window); }

void MapperMan::CreateControls() { CreateControlsFrom(layouts::MapperMan.controls); }

// Matches control names from the layout; a control whose name is not listed here gets no action.
// Each cast assumes the layout gives that name the matching control kind.
void MapperMan::BindControl(fw::Control& control) {
  const QString& name = control.Name();
  auto& h = control.handlers;
  if (name == "BevelButton1")
    h.action = [this](fw::Control& c) { BevelButton1_Action(static_cast<fw::BevelButton&>(c)); };
  else if (name == "PushButton1")
    h.action = [this](fw::Control& c) { PushButton1_Action(static_cast<fw::PushButton&>(c)); };
  else if (name == "PushButton2")
    h.action = [this](fw::Control& c) { PushButton2_Action(static_cast<fw::PushButton&>(c)); };
  else if (name == "PushButton3")
    h.action = [this](fw::Control& c) { PushButton3_Action(static_cast<fw::PushButton&>(c)); };
  else if (name == "Timer1")
    h.action = [this](fw::Control& c) { Timer1_Action(static_cast<fw::Timer&>(c)); };
}

void MapperMan::Event_Open() {
  // -1 so that the first NewEverything captures index 0.
  Counter = -1;
  // Opens on the Categories page, the one the category set-up fills.
  TabPanel1()->SetValue(3);
}

// --- The colour probe ---

void MapperMan::Write(int x, int y, fw::Color lookingFor, fw::Color clicked) {
  // The looked-for colour appears three times: as text in LookingField, as a swatch in
  // LookingCanvas, and as text in RGBLooking.
  LookingField()->SetText(Rgb(lookingFor));
  ClickingFiled()->SetText(QStringLiteral("%1,%2").arg(x).arg(y));
  Fill(*LookingCanvas(), lookingFor);
  RGBLooking()->SetText(Rgb(lookingFor));
  Fill(*ClickedCanvas(), clicked);
  RGBClicked()->SetText(Rgb(clicked));
}

// --- Capturing a new map ---

void MapperMan::NewEverything(int x, int y) {
  // The counter rises even past the end, so after the last place every further click only
  // increases it.
  const int n = ++Counter;
  // Captures run for indices 0 through BrazilNumber, that is BrazilNumber + 1 clicks.
  if (n > TheValues::BrazilNumber) return;
  const QString index = QString::number(n);

  // Each name line starts with a newline, e.g. "\nBrazilCountries(3)=\"<label>\"".
  if (CheckBox1()->Value())
    Countries += kEndOfLine + kMap + "Countries(" + index + ")=" + kQuote +
                 BrazilLabel("StaticText1", n) + kQuote;
  if (CheckBox2()->Value())
    Cities += kEndOfLine + kMap + "Cities(" + index + ")=" + kQuote +
              RemoveDot(BrazilLabel("StaticText2", n)) + kQuote;
  if (CheckBox3()->Value()) {
    // Dot first: 1; dot last, or none: 2.
    const bool dotFirst = BrazilLabel("StaticText2", n).indexOf(kDot) == 0;
    Dots += kEndOfLine + kMap + "Dots(" + index + ")=" + (dotFirst ? "1" : "2");
  }
  // Colour lines use a "Country(" prefix without the map name and end with a newline rather than
  // starting with one. Clicking at (120, 45) for place 3 gives
  // "Country(3)=Map.graphics.pixel(120,45)//<label>\n".
  if (CheckBox4()->Value())
    Colors += "Country(" + index + ")=Map.graphics.pixel(" + QString::number(x) + "," +
              QString::number(y) + ")//" + BrazilLabel("StaticText1", n) + kEndOfLine;

  // The whole field is rebuilt from the four strings, so a line WaterClick appended earlier
  // disappears here.
  EditField1()->SetText(Countries + kEndOfLine + Cities + kEndOfLine + Dots + kEndOfLine +
                        kEndOfLine + Colors);
  // The next label is read only while n < BrazilNumber, so index BrazilNumber + 1 is never looked
  // up.
  if (n < TheValues::BrazilNumber)
    NextText()->SetText("Next click " + BrazilLabel("StaticText1", n + 1));
  else
    NextText()->SetText("Completed!");
}

// Removes only the first dot: "•Rio" gives "Rio", and "A•B•" gives "AB•".
QString MapperMan::RemoveDot(const QString& text) {
  QString out = text;
  if (const auto at = out.indexOf(kDot); at >= 0) out.remove(at, 1);
  return out;
}

// Appends to the field only, not to the four strings, so Copy All leaves this line out.
void MapperMan::WaterClick(int x, int y) {
  EditField1()->SetText(EditField1()->Text() + "WaterColor=Map.graphics.pixel(" +
                        QString::number(x) + "," + QString::number(y) + ") //" +
                        ThePointers::CurrentWindow->Title() + kEndOfLine);
}

void MapperMan::PushButton1_Action(fw::PushButton&) {
  // Each of Countries, Cities and Dots already starts with a newline, so the two-newline gap puts
  // blank lines between the sections.
  const QString gap = kEndOfLine + kEndOfLine;
  QGuiApplication::clipboard()->setText(Countries + gap + Cities + gap + Dots + gap + Colors);
}

void MapperMan::PushButton2_Action(fw::PushButton&) {
  Countries.clear();
  Cities.clear();
  Dots.clear();
  Colors.clear();
  // Back to -1, so the next capture starts again at index 0.
  Counter = -1;
  EditField1()->SetText(QString());
  NextText()->SetText(QString());
}

// --- Test categories ---

void MapperMan::PushButton3_Action(fw::PushButton&) {
  // The list comes typed, pasted or from the category set-up, so any line ending splits
  // it; a name keeps its inner blanks, as the labels do ("Mato Grosso do Sul").
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  // "\r\n" is tried before "\r" and "\n", so a Windows line ending counts as one break instead of
  // leaving an empty line.
  const QStringList lines = EditField4()->Text().split(kLineBreak);
  // Limits the scan to the current map's places and to the valid slots, whichever ends first.
  const int last = std::min(app().Moris->CurrentNumber, ThePointers::kSlots - 1);
  std::vector<int> places;
  for (const QString& line : lines) {
    const QString name = line.trimmed();
    if (name.isEmpty()) continue;
    // Each listed name is compared with every slot, so a name listed twice, or shared by two
    // slots, yields its index more than once.
    for (int j = 0; j <= last; ++j)
      if (name == ThePointers::CountryText.at(size_t(j))->Text()) places.push_back(j);
  }
  // Indices ascend whatever the order of the list: "B\nA" with A at 2 and B at 5 gives "2,5".
  std::sort(places.begin(), places.end());
  QStringList numbers;
  for (int p : places) numbers << QString::number(p);
  // The name is written after a blank inside the quotes. A name "North" with places 3 and 7 gives
  // `categoryNames.Append " North"` and then `categoryNumbers.Append "3,7"`. An empty list gives
  // "".
  EditField5()->SetText("categoryNames.Append " + QString(kQuote) + " " +
                        categoryNameField()->Text() + kQuote + kEndOfLine +
                        "categoryNumbers.Append " + kQuote + numbers.join(',') + kQuote);
}

// --- The label guards ---

void MapperMan::BevelButton1_Action(fw::BevelButton&) {
  // Timer1 is laid out in mode 0; this switches it to mode 2 and enables it, after which
  // Timer1_Action runs.
  Timer1()->SetMode(2);
  Timer1()->SetEnabled(true);
}

void MapperMan::Timer1_Action(fw::Timer&) {
  // Copies the two app flags into the check boxes on each timer action; the boxes only show the
  // flags and do not set them.
  LittleBox()->SetValue(app().Little);
  SuprLittleBox()->SetValue(app().superLittle);
}
