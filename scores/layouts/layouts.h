#pragma once
// The designs of the Best Scores window and the detailed report. Generated data; one
// file per window in this folder.

#include "framework/layout.h"

namespace layouts {

extern const fw::WindowLayout NewScoresWindow;
extern const fw::WindowLayout DetailedReport;

}  // namespace layouts
