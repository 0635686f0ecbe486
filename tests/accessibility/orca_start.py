"""Orca, the screen reader, started as its own launcher starts it, for the
screen reader check: its debug output, with every line it speaks, goes to
LOG as it comes (the launcher's file is written at exit), and its settings
to PREFS.

  orca_start.py LOG PREFS

Unlike the launcher, this does not take the process name "orca" and does
not look for other Orcas of the user: it runs in a session of its own (its
own display, session bus and accessibility bus), where it is the only
screen reader, and a player's own Orca elsewhere on the machine neither
stops it from starting nor is stopped by it. It ends on SIGTERM.
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
# Appended, a line at a time: the check writes its step marks into the same
# file.
debug.debugFile = open(sys.argv[1], "a", buffering=1)

from orca import orca  # noqa: E402 (after the debug file, as the launcher does)

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
