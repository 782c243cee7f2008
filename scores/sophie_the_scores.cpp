#include "scores/sophie_the_scores.h"

// The scores window and the export come with the scores.
void SophieTheScores::AssignArray() {}
void SophieTheScores::ExportScores() {}
