#pragma once

#include <span>
#include <string_view>

// The capital names and dot flags as compiled-in data. The fillers of TheCities copy
// these into the module's tables; nothing else reads them.
namespace TheCities::Data {

// The texts one filler writes into one table, from cell 0 up.
using Column = std::span<const std::u16string_view>;

// One filler's texts for the fourteen capital tables that change with the language,
// in the order every filler writes them. A language's columns may be shorter than the
// table: the cells past their end keep the English base's text.
struct LanguageCapitals {
  Column asia, africa, australia, canada, central, europe, france, germany, italy, north, oceania,
      south, midEast, usa;
};

extern const LanguageCapitals English;
extern const LanguageCapitals French;
extern const LanguageCapitals German;
extern const LanguageCapitals Italian;
extern const LanguageCapitals Japanese;
extern const LanguageCapitals Danish;
extern const LanguageCapitals Dutch;
extern const LanguageCapitals Spanish;
extern const LanguageCapitals Norwegian;
extern const LanguageCapitals Chinese;
extern const LanguageCapitals Russian;
extern const LanguageCapitals Swedish;

// The five provincial maps whose capitals read the same in every language.
struct SharedCapitals {
  Column spain, china, norway, switzerland, japan;
};

extern const SharedCapitals Shared;

// Chinese alone renames the Spanish capitals, after the shared names are in place.
extern const Column ChineseSpain;

// Side of the bullet on every capital label, by place index.
using Flags = std::span<const int>;

struct DotFlags {
  Flags asia, africa, australia, canada, central, europe, france, germany, italy, north, oceania,
      south, midEast, usa, spain, china, norway, switzerland, japan;
};

extern const DotFlags Dots;

}  // namespace TheCities::Data
