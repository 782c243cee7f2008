#include "keys/the_flags.h"

#include <memory>

#include "app/app.h"
#include "keys/flag_files.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/the_values.h"

namespace TheFlags {

void SetFlagsOnMorisConditioning() {
  auto& moris = *app().Moris;
  // A map without flags of its own (a world or physical map) must not show the flags
  // the last political map left behind.
  ThePointers::CurrentFlags.fill(nullptr);
  auto store = [&moris](const MapFlags& m) {
    if (!moris.Flag(m.map)) return;
    for (size_t i = 0; i < m.files.size() && i < ThePointers::CurrentFlags.size(); ++i)
      ThePointers::CurrentFlags[i] = fw::Picture::NamedUndecoded(QString::fromUtf8(m.files[i]));
  };
  for (const auto& m : kRegionFlags) store(m);
  for (const auto& m : kProvinceFlags) store(m);
  // China, Japan and Brazil show the blank flag for every province.
  for (MapId id : {MapId::ChinaWindow, MapId::JapanWindow, MapId::BrazilWindow}) {
    if (!moris.Flag(id)) continue;
    const int count = *maps::Info(id).count;
    for (int i = 0; i <= count && i < ThePointers::kSlots; ++i)
      ThePointers::CurrentFlags[size_t(i)] = fw::Picture::NamedUndecoded(kBlankFlag);
  }
}

fw::Ref<fw::Picture> FlagShown(int place) {
  if (place < 0 || place >= ThePointers::kSlots) return nullptr;
  if (auto own = ThePointers::CurrentFlags[size_t(place)]) return own;
  if (auto blank = fw::Picture::Named(kBlankFlag)) return blank;
  return fw::Ref<fw::Picture>(std::make_shared<fw::Picture>(120, 80));
}

}  // namespace TheFlags
