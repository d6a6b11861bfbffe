#include "platform/Services.h"

namespace platform {

Services &services()
{
    static Services s;
    return s;
}

void zInstallQtServices()
{
    static QtMessageBoxes boxes;
    static QtDialogBackend dialogs;
    static QtSettingsStore settings;
    static QtPrinter printer;
    static SystemClock clock;
    static SystemBeeper beeper;
    Services &s = services();
    s.boxes = &boxes;
    s.dialogs = &dialogs;
    s.settings = &settings;
    s.printer = &printer;
    s.clock = &clock;
    s.beeper = &beeper;
    s.programFolder = zFindProgramFolder();
}

} // namespace platform
