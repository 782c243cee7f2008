#pragma once
// Names too long for the space the design gave them (a language with longer words than
// English) are drawn narrower, then a size or two smaller, where they would run into
// another name more than the design's own names run into each other.

#include <QRgb>
#include <QString>
#include <functional>
#include <unordered_map>

namespace fw {
class StaticText;
class Window;
}

namespace names_apart {

// Labels' names in English, where the map names them from its tables.
using Texts = std::unordered_map<const fw::StaticText*, QString>;
// Place labels' own land: the colour their place is painted in on the window's picture.
using Lands = std::unordered_map<const fw::StaticText*, QRgb>;

// Sets how far each name label of the window is squeezed and moved, from its place and
// capital labels' texts as they now are. Names that stand apart in `english` keep a clear
// pixel between them; a place's name with a colour in `lands` stands on that land as
// much as the design's own text does, or on most of it.
void Keep(fw::Window& window, const Texts& english = {}, const Lands& lands = {});
// The same, with the English names worked out only when the names are set anew: a map
// shown again as it was sets nothing.
void Keep(fw::Window& window, const std::function<Texts()>& english, const Lands& lands = {});

}  // namespace names_apart
