"""The desktop's accessibility tree as a screen reader reads it.

  atspi_look.py tree PID      every application of the process PID and its
                              objects, one line each: the role and the name,
                              indented by depth (a desktop's own processes,
                              such as its window manager, may have
                              applications of their own on the bus); the
                              roles the game uses by the names that
                              at-spi2-core 2.46 (Debian 12) gives them,
                              whatever a later release calls them (2.56 calls
                              a push button "button"), any other role by the
                              name that the bus gives it; hidden
                              notifications left out (the game's message
                              objects, which only Qt before 6.8 has, and
                              which stay hidden until the first message)
  atspi_look.py press NAME    the default action of the push button NAME in
                              the application tavik, as a screen reader's
                              command would press it

A fresh process sees the applications as they are now: the registry of a
running one does not learn of applications that come later.
"""

import sys

import pyatspi

# A role is compared by what it is, not by its name: the bus renames roles
# from one release to the next, while their numbers stay.
ROLE_NAMES = {
    pyatspi.ROLE_APPLICATION: "application",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_CANVAS: "canvas",
    pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
}


def role_name(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName())


def hidden_notification(node):
    return node.getRole() == pyatspi.ROLE_NOTIFICATION and not node.getState().contains(
        pyatspi.STATE_SHOWING)


def lines(node, depth, out):
    out.append(f"{'  ' * depth}{role_name(node)} '{node.name}'")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and not hidden_notification(child):
            lines(child, depth + 1, out)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)) if a]


def applications_of(pid):
    return [a for a in applications() if a.get_process_id() == pid]


def find(node, role, name):
    if node.getRole() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def main(argv):
    if len(argv) == 3 and argv[1] == "tree" and argv[2].isdigit():
        out = []
        for app in applications_of(int(argv[2])):
            lines(app, 0, out)
        print("\n".join(out))
        return 0
    if len(argv) == 3 and argv[1] == "press":
        for app in applications():
            if app.name == "tavik":
                button = find(app, pyatspi.ROLE_PUSH_BUTTON, argv[2])
                if button:
                    button.queryAction().doAction(0)
                    return 0
        print(f"no push button {argv[2]!r} in tavik", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
