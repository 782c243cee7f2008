#include "map/labels.h"

// The labels' own behaviour comes with the map controller's label work.
bool StaticTextCountry::Event_MouseDown(int, int) { return false; }
void StaticTextCountry::Event_MouseUp(int, int) {}
void StaticTextCountry::Event_MouseEnter() {}
void StaticTextCountry::Event_MouseExit() {}
void StaticTextCountry::Linkage() {}
bool StaticTextCity::Event_MouseDown(int, int) { return false; }
void StaticTextCity::Event_MouseEnter() {}
void StaticTextCity::Event_MouseExit() {}
bool TerrainText::Event_MouseDown(int, int) { return false; }
void TerrainText::Event_MouseEnter() {}
void TerrainText::Event_MouseExit() {}
bool TinyCountry::Event_MouseDown(int, int) { return false; }
void TinyCountry::Event_MouseEnter() {}
void TinyCountry::Event_MouseExit() {}
bool KingTinyCountry::Event_MouseDown(int, int) { return false; }
void KingTinyCountry::Event_MouseEnter() {}
void KingTinyCountry::Event_MouseExit() {}
