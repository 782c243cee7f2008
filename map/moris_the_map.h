#pragma once
// The map controller: the one object that knows which map is current (one flag per map
// window), brings the flagged map up through GoInto, names and colours the labels of
// the current map and shows or hides names, links and test objects.

#include <QSet>
#include <QString>
#include <QStringList>

#include "framework/color.h"
#include "map/maps.h"
#include "map/names_apart.h"

class MorisTheMap {
 public:
  // --- The 31 map flags, one per map window ---
  bool JustWorld = false;
  bool IsPhysicalWorld = false;
  bool ISNorthAmerica = false;
  bool IsCentralAmerica = false;
  bool IsCaribbean = false;
  bool IsSouthAmerica = false;
  bool IsEurope = false;
  bool ISafrica = false;
  bool IsMidEast = false;
  bool ISAsia = false;
  bool IsOceania = false;
  bool IsSolar = false;
  bool ISCanada = false;
  bool ISUSA = false;
  bool ISFrance = false;
  bool IsGermany = false;
  bool IsItaly = false;
  bool IsAustralia = false;
  bool IsSpain = false;
  bool IsGeoNorthAmerica = false;
  bool IsGeoSouthAmerica = false;
  bool IsGeoEurope = false;
  bool IsGeoAfrica = false;
  bool IsGeoMidEast = false;
  bool IsGeoAsia = false;
  bool IsGeoOceania = false;
  bool IsChina = false;
  bool IsNorway = false;
  bool IsSwitzerland = false;
  bool IsJapan = false;
  bool IsBrazil = false;

  bool CountriesVisible = false;
  bool CitiesVisible = false;
  bool OceansVisible = false;
  int CurrentNumber = 0;
  QString CurrentMapType;
  bool IsTestWindow = false;

  virtual ~MorisTheMap() = default;

  // The map whose flag is set, if any (the first in the table's order).
  const MapInfo* Current() const;
  bool& Flag(MapId id) { return this->*maps::Info(id).flag; }
  bool Flag(MapId id) const { return this->*maps::Info(id).flag; }

  virtual void TestObjectsHide();
  virtual void TestObjectsShow();
  virtual void GoInto(bool withSound);
  virtual void HideOtherMaps();
  virtual void CountriesHide();
  virtual void CountriesShow();
  virtual void CitiesHide();
  virtual void CitiesShow();
  virtual void NameCities();
  virtual void NameCountries();
  virtual QString AddDot(const QString& name, int place);
  // The texts NameMap and NameCities give the labels of the maps shown, in English.
  names_apart::Texts EnglishNames();
  // The current map's place labels with their places' key colours, where it has them.
  names_apart::Lands PlaceLands() const;
  virtual void ResetColorsCountries();
  virtual void AddressToolbar(bool testing);
  virtual void Reveal(int place, bool missed);
  virtual void ShowFlag(fw::Color clicked, bool direct, int place, const QString& title);
  virtual void ResetColorsCities();
  virtual void ShowWindow();
  virtual void LinksHide();
  virtual void LinksShow();
  virtual void MakeAllReadHere();
  virtual void UpdateSwitchMenu();
  virtual bool WindowVisible() const;

 protected:
  virtual void SetNumbers();
  virtual void EradicateHelpBubbles();
  virtual void ResetLinks();

 private:
  // Names the labels of one flagged map, publishes its controls and appends its test
  // categories.
  void NameMap(const MapInfo& m, QStringList& names, QStringList& numbers);
  // The map's picture as its backdrop; a picture that cannot be read is told once a run.
  void SetMapPicture(WallyTheWindow& window, const QString& fileName);
  QSet<QString> unreadablePictures_;
};
