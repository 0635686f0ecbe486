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

import importlib.util
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
# Appended, a line at a time: the check writes its step marks into the same
# file.
debug.debugFile = open(sys.argv[1], "a", buffering=1)

prefs = sys.argv[2]
if importlib.util.find_spec("orca.debugging_tools_manager"):
    # Orca 48 (Debian 13), whose modules are imported in its launcher's
    # order: the settings, then Orca itself.
    from orca import debugging_tools_manager, messages, settings, script_manager  # noqa: F401
    from orca import settings_manager

    manager = settings_manager.get_manager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca
else:
    # Orca 43 (Debian 12).
    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
