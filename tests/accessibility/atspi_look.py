"""The desktop's accessibility tree as a screen reader reads it.

  atspi_look.py tree          every application and its objects, one line each:
                              the role and the name, indented by depth
  atspi_look.py press NAME    the default action of the push button NAME in
                              the application tavik, as a screen reader's
                              command would press it

A fresh process sees the applications as they are now: the registry of a
running one does not learn of applications that come later.
"""

import sys

import pyatspi


def lines(node, depth, out):
    out.append(f"{'  ' * depth}{node.getRoleName()} '{node.name}'")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            lines(child, depth + 1, out)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)) if a]


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def main(argv):
    if argv[1:] == ["tree"]:
        out = []
        for app in applications():
            lines(app, 0, out)
        print("\n".join(out))
        return 0
    if len(argv) == 3 and argv[1] == "press":
        for app in applications():
            if app.name == "tavik":
                button = find(app, "push button", argv[2])
                if button:
                    button.queryAction().doAction(0)
                    return 0
        print(f"no push button {argv[2]!r} in tavik", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
