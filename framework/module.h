#pragma once
// The framework's parts that wrap a library not every run needs (the speech daemon's
// client, the sound server's) are modules beside the program, geoframework-NAME.so, loaded
// on first use: start-up does not load those libraries.

namespace fw {

// The entry point `symbol` of the module `name`, loading the module the first time; null
// when the module or its entry point is missing, told on stderr. Safe on any thread; a
// module once loaded stays for the run.
void* ModuleEntry(const char* name, const char* symbol);

}  // namespace fw
