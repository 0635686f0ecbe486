/* An XSETTINGS manager of the check's own, as a desktop's settings daemon
 * is one: it owns the first screen's settings selection and publishes one
 * setting, Net/EnableEventSounds, with the value given, until it is ended.
 * It prints "owned" once it is.
 * Usage: xsettings_owner 0|1 */
#include <X11/Xlib.h>
#include <X11/Xatom.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2 || (strcmp(argv[1], "0") != 0 && strcmp(argv[1], "1") != 0)) {
        fprintf(stderr, "usage: xsettings_owner 0|1\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xsettings_owner: no display\n");
        return 1;
    }
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_XSETTINGS_S0", False);
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);

    /* Least significant byte first: the byte order, the serial, one
     * setting of type integer with its padded name, its serial and value. */
    const char name[] = "Net/EnableEventSounds";
    const unsigned length = sizeof name - 1;
    const unsigned padded = (length + 3) / 4 * 4;
    unsigned char data[64] = {0};
    unsigned at = 0;
    data[at] = 0; /* LSBFirst */
    at += 4;
    at += 4;      /* serial 0 */
    data[at] = 1; /* one setting */
    at += 4;
    data[at++] = 0; /* an integer */
    data[at++] = 0;
    data[at++] = (unsigned char)length;
    data[at++] = 0;
    memcpy(data + at, name, length);
    at += padded;
    at += 4; /* its serial */
    data[at] = argv[1][0] == '1';
    at += 4;
    XChangeProperty(display, window, settings, settings, 8, PropModeReplace, data, (int)at);
    XSetSelectionOwner(display, selection, window, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, selection) != window) {
        fprintf(stderr, "xsettings_owner: the selection is another's\n");
        return 1;
    }
    printf("owned\n");
    fflush(stdout);
    for (;;)
        pause();
}
