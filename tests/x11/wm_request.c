/* Asks an X11 window what a window manager asks of it. "close" sends
 * WM_DELETE_WINDOW, as a click on the close button does. "ping" sends
 * _NET_WM_PING, as GNOME's and KDE's window managers do to tell a hung
 * program, and waits up to a second for the window's answer, which the
 * client sends back to the root window; it prints the milliseconds the
 * answer took and fails when none came.
 * Usage: wm_request close|ping WINDOW_ID */

#include <X11/Xlib.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static void send_protocol(Display* display, Window window, Atom protocol, long stamp) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)protocol;
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = (long)window;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

/* Waits for the answer to the ping with this stamp; 1 when it came. */
static int answered(Display* display, Atom ping, long stamp, long deadline) {
    while (milliseconds() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == ping &&
                event.xclient.data.l[1] == stamp)
                return 1;
        }
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3 || (strcmp(argv[1], "close") != 0 && strcmp(argv[1], "ping") != 0)) {
        fprintf(stderr, "usage: wm_request close|ping WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "wm_request: no display\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[2], NULL, 0);
    if (strcmp(argv[1], "close") == 0) {
        send_protocol(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False),
                      CurrentTime);
        XCloseDisplay(display);
        return 0;
    }
    /* The answer goes to the root window for StructureNotify, which any
     * client may select there beside the window manager. */
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const long start = milliseconds();
    const long stamp = start & 0x7FFFFFFF;
    send_protocol(display, window, ping, stamp);
    const int ok = answered(display, ping, stamp, start + 1000);
    XCloseDisplay(display);
    if (!ok) {
        fprintf(stderr, "wm_request: no answer to the ping within 1 s\n");
        return 1;
    }
    printf("%ld\n", milliseconds() - start);
    return 0;
}
