#pragma once
// Names too long for the space the design gave them (a language with longer words than
// English) are drawn narrower, then a size or two smaller, where they would run into
// another name more than the design's own names run into each other.

namespace fw {
class Window;
}

namespace names_apart {

// Sets how far each name label of the window is squeezed, from its place and capital
// labels' texts as they now are.
void Keep(fw::Window& window);

}  // namespace names_apart
