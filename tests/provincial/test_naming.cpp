// The labels and titles of the provincial maps in the interface language: names the
// design wrote otherwise, capitals with their dot on the side of the city, titles that
// follow the language, Brazil's labels that keep their design in every language, and
// capital labels parked out of view that stay there once named.

#include "language/lucy_the_languages.h"
#include "places/the_countries.h"
#include "provincial.h"

namespace provincial {
namespace {

constexpr int kEnglish = 0, kFrench = 1, kGerman = 2, kJapanese = 4, kRussian = 10;

struct NameCase {
  MapId map;
  int language;
  const char* label;  // "StaticText1", "StaticText2", or "title" for the window's title
  int index;
  const char* text;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << maps::Info(c.map).window << " " << c.label << "(" << c.index << ") in " << c.language;
}

// Read off the name tables; several replace a design text that reads otherwise.
constexpr NameCase kNames[] = {
    {MapId::ItalyWindow, kEnglish, "StaticText1", 0, "Aosta Valley"},  // "Valle D'Aosta"
    {MapId::ItalyWindow, kEnglish, "StaticText2", 1, "•Turin"},        // "•Torino"
    {MapId::ItalyWindow, kEnglish, "StaticText2", 2, "Genoa•"},
    {MapId::ItalyWindow, kFrench, "StaticText2", 2, "Gênes•"},
    {MapId::USA, kEnglish, "StaticText2", 11, "Bismarck•"},  // "Bismark•"
    {MapId::USA, kEnglish, "StaticText2", 31, "Columbus•"},  // two dots on two lines
    {MapId::USA, kEnglish, "title", 0, "USA"},              // "The United States of America"
    {MapId::Canada, kEnglish, "StaticText2", 4, "Edmonton•"},     // ends in a line break
    {MapId::Canada, kEnglish, "StaticText2", 10, "•Fredericton"},
    {MapId::GermanyWindow, kEnglish, "StaticText1", 12, "Bavaria"},
    {MapId::GermanyWindow, kFrench, "StaticText1", 12, "Bavière"},
    {MapId::GermanyWindow, kGerman, "title", 0, "Deutschland"},
    {MapId::FranceWindow, kJapanese, "StaticText1", 0, "ブルターニュ地域圏"},
    {MapId::FranceWindow, kJapanese, "title", 0, "フランス"},
    {MapId::NorwayWindow, kRussian, "StaticText2", 0, "•Vadsø"},
    {MapId::NorwayWindow, kRussian, "StaticText2", 1, "Tromsø•"},
    {MapId::BrazilWindow, kFrench, "StaticText1", 8, "Rio Grande do Sul"},
    {MapId::BrazilWindow, kJapanese, "StaticText2", 8, "•Porto Alegre"},
    {MapId::BrazilWindow, kEnglish, "StaticText1", 5, "Rondônia"},  // "Rondôna"
};

class ProvincialNames : public ProvincialTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProvincialNames, ALanguageSwitchRenamesTheOpenMap) {
  Start();
  const NameCase& c = GetParam();
  auto w = Open(c.map);
  ASSERT_TRUE(w);
  // As the Preferences window switches: the open map is drawn again in the new language.
  application->Lucy->CheckLanguage(c.language);
  const QString text = std::string_view(c.label) == "title"
                           ? w->Title()
                           : w->Find<fw::StaticText>(c.label, c.index)->Text();
  EXPECT_EQ(text, QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(ReadOffTheTables, ProvincialNames, ::testing::ValuesIn(kNames));

class BrazilInEveryLanguage : public ProvincialTest, public ::testing::WithParamInterface<int> {};

TEST_P(BrazilInEveryLanguage, KeepsItsDesignTextsWhileTheTitleFollowsTheLanguage) {
  Start();
  application->Lucy->CheckLanguage(GetParam());
  auto w = Open(MapId::BrazilWindow);
  ASSERT_TRUE(w);
  int labels = 0;
  for (const auto& record : maps::Info(MapId::BrazilWindow).layout->controls) {
    const auto name = fw::RecordName(record.record);
    if (name != "StaticText1" && name != "StaticText2") continue;
    for (const auto& e : record.record)
      if (e.prop == fw::Prop::Text) {
        const int index = fw::RecordIndex(record.record);
        EXPECT_EQ(w->Find<fw::StaticText>(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                          index)->Text(),
                  QString::fromUtf8(e.text.data(), qsizetype(e.text.size())))
            << name << "(" << index << ")";
        ++labels;
      }
  }
  EXPECT_EQ(labels, 52);
  EXPECT_EQ(w->Title(), TheCountries::Continents.at(28));
}

INSTANTIATE_TEST_SUITE_P(TwelveLanguages, BrazilInEveryLanguage, ::testing::Range(0, 12));

// The province labels and the shared Brazil names are two copies of one list; a slip in
// either shows as a place called two ways.
TEST_F(ProvincialTest, BrazilLabelsReadTheSharedBrazilNames) {
  Start();
  auto w = Open(MapId::BrazilWindow);
  ASSERT_TRUE(w);
  for (std::size_t i = 0; i < TheCountries::BrazilCountries.size(); ++i)
    EXPECT_EQ(w->Find<fw::StaticText>("StaticText1", int(i))->Text(), TheCountries::BrazilCountries[i])
        << i;
}

// Capital labels that the design parks beyond the window's right edge: named, shown with
// the other capitals, and never in view.
TEST_F(ProvincialTest, ParkedCapitalsStayOutOfViewOnceNamed) {
  Start();
  struct Parked {
    MapId map;
    std::vector<int> places;
  };
  const Parked parked[] = {{MapId::GermanyWindow, {13, 14, 15}},
                           {MapId::ChinaWindow, {23, 26, 27, 32, 33}},
                           {MapId::NorwayWindow, {6}}};
  for (const auto& p : parked) {
    auto w = Open(p.map);
    ASSERT_TRUE(w);
    ASSERT_TRUE(moris().CitiesVisible);
    for (int place : p.places) {
      auto capital = w->Find<fw::StaticText>("StaticText2", place);
      EXPECT_FALSE(capital->Text().isEmpty()) << place;
      EXPECT_TRUE(capital->Visible()) << place;
      EXPECT_TRUE(capital->Left() >= w->Width() || capital->Top() >= w->Height())
          << maps::Info(p.map).window << " capital " << place;
    }
  }
}

}  // namespace
}  // namespace provincial
