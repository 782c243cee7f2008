// Export Map: the current map window as a picture with its watermark.

#include "app/app.h"

bool App::FileExportPicture_Action() { return false; }
