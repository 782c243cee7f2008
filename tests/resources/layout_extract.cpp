/*
 * Builds, for each political map, the JSON text of its layout extract from the layout records, the
 * probe tables and the name and capital tables. All fills the English country and city tables and
 * their dot flags first, then reads each map's window size and hands it to ExtractOf. ExtractOf
 * writes the map header, the probe points, one entry per named place, then every label and
 * hot-spot, and an island block if the layout has one. The small helpers only read record
 * properties or format JSON pieces, so the output depends only on the tables and the layouts.
 */
#include "layout_extract.h"

#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "framework/layout.h"
#include "keys/probe_points.h"
#include "map/map_dressing.h"
#include "map/maps.h"
#include "places/the_cities.h"
#include "places/the_countries.h"

namespace layout_extract {
namespace {

// Returns the first entry with that property; a missing one gives nullopt, which callers turn into
// 0.
std::optional<int32_t> IntOf(fw::LayoutRecord r, fw::Prop p) {
  for (const auto& e : r)
    if (e.prop == p) return e.integer;
  return std::nullopt;
}

// A missing text property gives an empty string, not an error.
std::string TextOf(fw::LayoutRecord r, fw::Prop p) {
  for (const auto& e : r)
    if (e.prop == p) return std::string(e.text);
  return {};
}

// A JSON string; the records' CR line breaks become newlines.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      // Both CR and LF become the JSON escape \n: "A\rB" is written as "A\nB" inside quotes.
      case '\r':
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string Quote(const QString& s) { return Quote(s.toStdString()); }

// 1 is centre and 2 is right; any other value, including the 0 used when the property is missing,
// is left.
const char* AlignName(int a) { return a == 1 ? "centre" : a == 2 ? "right" : "left"; }
const char* DotName(int flag) { return flag == 1 ? "before" : flag == 2 ? "after" : "none"; }

// The generator's name for a map: its window class without the "Window" ending.
std::string MapName(const MapInfo& m) {
  std::string name = m.window;
  // The size test keeps a name that is exactly "Window"; "MideastWindow" becomes "Mideast".
  if (name.size() > 6 && name.ends_with("Window")) name.resize(name.size() - 6);
  return name;
}

// Region probes are searched before province probes; a map in neither gets an empty span and so
// "probes": [].
std::span<const TheColors::Probe> ProbesOf(MapId id) {
  for (const auto& p : TheColors::kRegionProbes)
    if (p.map == id) return p.probes;
  for (const auto& p : TheColors::kProvinceProbes)
    if (p.map == id) return p.probes;
  return {};
}

struct Box {
  int left, top, width, height;
};

Box BoxOf(fw::LayoutRecord r) {
  return {IntOf(r, fw::Prop::Left).value_or(0), IntOf(r, fw::Prop::Top).value_or(0),
          IntOf(r, fw::Prop::Width).value_or(0), IntOf(r, fw::Prop::Height).value_or(0)};
}

std::string BoxJson(const Box& b) {
  return "\"left\": " + std::to_string(b.left) + ", \"top\": " + std::to_string(b.top) +
         ", \"width\": " + std::to_string(b.width) + ", \"height\": " + std::to_string(b.height);
}

// Rounds half up for non-negative sizes: 11.5 gives "12", 11.4 gives "11".
std::string Size(double s) { return std::to_string(int(s + 0.5)); }

// The label's text style: size, alignment, wrapping, weight.
std::string StyleJson(const fw::ControlRecord& c) {
  return ", \"size\": " + Size(c.textSize) + ", \"align\": \"" +
         AlignName(IntOf(c.record, fw::Prop::TextAlign).value_or(0)) + "\", \"multiline\": " +
         (IntOf(c.record, fw::Prop::Multiline).value_or(0) ? "true" : "false") + ", \"bold\": " +
         (IntOf(c.record, fw::Prop::Bold).value_or(0) ? "true" : "false");
}

std::string ExtractOf(const MapInfo& m, int width, int height) {
  const MapDressing& dressing = maps::DressingOf(m.id);
  const std::vector<QString>* names = dressing.names;
  const std::vector<QString>* cities = TheCities::CitiesOfMap(m.mapNumber);
  const std::vector<int>* dots = TheCities::DotsOfMap(m.mapNumber);
  // A null table or an out-of-range index gives an empty name; dotOf likewise gives 0, the "none"
  // dot.
  auto at = [](const std::vector<QString>* v, int i) {
    return v && i >= 0 && i < int(v->size()) ? (*v)[size_t(i)] : QString();
  };
  auto dotOf = [&](int i) { return dots && i >= 0 && i < int(dots->size()) ? (*dots)[size_t(i)] : 0; };
  const bool world = m.kind == MapKind::PoliticalWorld;

  std::string out = "{\n \"map\": " + Quote(MapName(m)) + ",\n \"file\": " + Quote(std::string(m.picture)) +
                    ",\n \"width\": " + std::to_string(width) + ",\n \"height\": " +
                    std::to_string(height) + ",\n \"keyed\": " + (m.colourKeyed ? "true" : "false");

  out += ",\n \"probes\": [";
  bool first = true;
  for (const auto& p : ProbesOf(m.id)) {
    out += std::string(first ? "\n" : ",\n") + "  {\"i\": " + std::to_string(p.place) +
           ", \"x\": " + std::to_string(p.x) + ", \"y\": " + std::to_string(p.y) + "}";
    first = false;
  }
  // If no entry was written, first is still true and the list closes as "]" on the same line.
  out += first ? "]" : "\n ]";

  // Place and capital labels by place, in place order; hot-spots after them, a place's
  // own first and any over its far islands after it, in creation order.
  std::map<int, std::string> placeLabels, capitalLabels;
  std::map<int, QString> placeNames;
  std::map<int, std::vector<std::string>> hotspots;
  std::optional<Box> island;
  std::string islandCity;
  for (const auto& c : m.layout->controls) {
    const std::string name(fw::RecordName(c.record));
    const int i = fw::RecordIndex(c.record);
    const Box box = BoxOf(c.record);
    const std::string head = "  {\"kind\": \"";
    // The island and its city are taken before the index check, so they are kept even when they
    // carry no index.
    if (name == "TovanIsland") island = box;
    if (name == "TovanCity")
      islandCity = "{\"text\": " + Quote(TextOf(c.record, fw::Prop::Text)) + ", " + BoxJson(box) +
                   StyleJson(c) + "}";
    // Only indexed controls become place, capital or hot-spot entries.
    if (i == fw::kNoIndex) continue;
    if (c.className == "StaticTextCountry" || (world && name == "StaticText1")) {
      // The world map's region labels are picked by click area alone; they keep the
      // design's texts here.
      const QString text = names && !world ? at(names, i) : QString::fromUtf8(TextOf(c.record, fw::Prop::Text));
      // A map whose labels keep their layout texts (Brazil's states) is named by them.
      placeNames[i] = text;
      placeLabels[i] = head + (world ? "region" : "place") + "\", \"i\": " + std::to_string(i) +
                       ", " + BoxJson(box) + StyleJson(c) + ", \"text\": " + Quote(text) + "}";
    } else if (c.className == "StaticTextCity" && !world) {
      // The program names the capitals from its tables; the maps without a table keep
      // the design's texts. A label parked outside the window shows nothing.
      const QString text = cities ? TheCities::AddDot(at(cities, i), dotOf(i))
                                  : QString::fromUtf8(TextOf(c.record, fw::Prop::Text));
      // Without a city table the dot is read off the text: a leading bullet U+2022 is 1 (before),
      // a trailing one 2 (after).
      const int dot = cities ? dotOf(i) : text.startsWith(QChar(0x2022)) ? 1 : text.endsWith(QChar(0x2022)) ? 2 : 0;
      // A box lying wholly outside the window is parked: left -200 with width 100 ends at -100,
      // which is ≤ 0.
      const bool parked = box.left + box.width <= 0 || box.top + box.height <= 0 ||
                          box.left >= width || box.top >= height;
      capitalLabels[i] = head + "capital\", \"i\": " + std::to_string(i) + ", " + BoxJson(box) +
                         StyleJson(c) + ", \"text\": " + Quote(text) + ", \"dot\": \"" +
                         DotName(dot) + "\", \"parked\": " + (parked ? "true" : "false") + "}";
    } else if (c.className == "TinyCountry" || c.className == "KingTinyCountry") {
      // Hot-spots collect per index in the order the layout creates them, so a place may have
      // several.
      hotspots[i].push_back(head + "hotspot\", \"i\": " + std::to_string(i) + ", " + BoxJson(box) +
                    ", \"king\": " + (c.className == "KingTinyCountry" ? "true" : "false") + "}");
    }
  }

  out += ",\n \"places\": [";
  first = true;
  for (const auto& [i, label] : placeLabels) {
    // World maps list no places; breaking at once leaves first true, so "places" is written as [].
    if (world) break;
    // The capital name comes from the table without its bullet; it is null when the place has no
    // capital label or the map has no table.
    const std::string capital = capitalLabels.count(i) && cities ? Quote(at(cities, i)) : "null";
    const std::string dot = capitalLabels.count(i) && cities ? std::string("\"") + DotName(dotOf(i)) + "\"" : "null";
    out += std::string(first ? "\n" : ",\n") + "  {\"i\": " + std::to_string(i) +
           ", \"name\": " + Quote(placeNames[i]) + ", \"capital\": " + capital +
           ", \"dot\": " + dot + "}";
    first = false;
  }
  out += first ? "]" : "\n ]";

  out += ",\n \"labels\": [";
  first = true;
  auto add = [&](const std::string& label) {
    out += std::string(first ? "\n" : ",\n") + label;
    first = false;
  };
  // Labels go out as all place labels by index, then all capital labels by index, then every
  // hot-spot grouped by index.
  for (const auto* group : {&placeLabels, &capitalLabels})
    for (const auto& [i, label] : *group) add(label);
  for (const auto& [i, spots] : hotspots)
    for (const auto& spot : spots) add(spot);
  out += first ? "]" : "\n ]";
  if (island)
    out += ",\n \"extra\": {\"island\": {" + BoxJson(*island) + ", \"city\": " + islandCity + "}}";
  return out + "\n}\n";
}

}  // namespace

std::vector<Extract> All() {
  // Names and dot flags must be set before ExtractOf reads them; the dot flags come after the city
  // arrays exist.
  TheCountries::CreateArrays();
  TheCountries::SetAllEnglish();
  TheCities::CreateArrays();
  TheCities::SetAllEnglish();
  TheCities::SetDotFlags();
  std::vector<Extract> all;
  for (const auto& m : maps::All()) {
    // Physical maps and the solar map get no extract.
    if (m.IsPhysical() || m.id == MapId::Solar) continue;
    int width = 0, height = 0;
    // A size property missing from the window record stays 0; if one appears twice, the last value
    // wins.
    for (const auto& e : m.layout->window) {
      if (e.prop == fw::Prop::Width) width = e.integer;
      if (e.prop == fw::Prop::Height) height = e.integer;
    }
    all.push_back({MapName(m) + ".json", ExtractOf(m, width, height)});
  }
  return all;
}

}  // namespace layout_extract
