#pragma once
// The compositor's events while a handler holds up the event loop.

// Starts watching for the toolkit's Wayland connection; on other platforms
// it does nothing. Call once, after the application object exists.
void WatchCompositorEvents();

// Has the toolkit read and handle what the Wayland compositor has sent
// since the event loop last ran: close requests, pings, configures. Input is
// only queued by it, for the event loop to deliver after the handler; on
// other platforms this does nothing.
void ReadCompositorEvents();
