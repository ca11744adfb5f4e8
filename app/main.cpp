// The window program's entry; the launcher starts it for the window form, and
// started by itself it runs every other form as the launcher does. The command
// line is read first, so that the usage, the version, a command line not
// understood and the batch mode never touch the display; only the window
// starts wx.
#include <wx/app.h>

#include "app/app.h"
#include "app/start.h"

int main(int argc, char** argv) {
    const orvanel::StartRequest request = orvanel::ReadCommandLine(argc, argv);
    if (const auto status = orvanel::RunWithoutWindow(request, argc, argv)) return *status;
    // wx owns the application from here on and deletes it at the end. It is
    // given no argument: the command line has been read.
    wxApp::SetInstance(new orvanel::CTavrinEditorApp(request.profile));
    int programNameOnly = 1;
    return wxEntry(programNameOnly, argv);
}
