// The flag picture of each interface language, by language code. Generated data.

#include "prefs/layouts/layouts.h"

namespace layouts {

const char* const PreferencesFlagPictures[12] = {
    "lang_Australia.gif",
    "lang_France.gif",
    "lang_Germany.gif",
    "lang_Italy.gif",
    "lang_Japan.gif",
    "lang_Denmark.gif",
    "lang_Netherlands.gif",
    "lang_Spain.gif",
    "lang_Norway.gif",
    "lang_China.gif",
    "lang_Russian.jpg",
    "Lang_Swedish.jpg",
};

}  // namespace layouts
