#pragma once
// The quiz windows that take their words from the language object.

// Registers the accessors of the test sheet (window code 1), the flags window (4) and the
// customise-test window (9) with LucyTheLanguages. Done once when the program starts;
// calling it again changes nothing.
void RegisterQuizWindows();
