"""Plays the game by keys, as a blind player does, and checks what the
screen reader (Orca) says at each step.

  orca_steps.py STEPS LOG GAME TITLE

STEPS is the table of steps (orca_steps.txt): each step is a line
"step NAME", what the player does (lines "start": the game starts;
"key K ...": each xdotool key name pressed in turn; "click X Y": a left
click at X, Y of the game's client area), then what Orca must say for it
(lines "say TEXT": an utterance, exactly as Orca says it; "like REGEX": an
utterance that matches the whole pattern; "tell TEXT": one of the game's
own messages, which Orca 43 says as a notification, "notification TEXT",
and Orca 48 as an announcement, "TEXT"; a closing full stop, which
Orca 43 adds to some utterances and Orca 48 does not, is not compared). A
line "43: …" is for Orca 43 alone, "48: …" for Orca 48. The game's
messages are said once each: a step gets exactly the messages it lists, in
order, no more, no repeats. LOG is Orca's debug file,
which this marks at each step's start. GAME is the game's program, which
"start" runs in the current folder, its output in game.out and game.err and
its process id in game.pid. TITLE is the title of the game's window in
the language it runs in.

Prints, for each step, everything Orca said; exits with 1 when a step's
speech was not right, and otherwise with the game's exit code once the
last step has ended it.
"""

import re
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
# Orca 43 names its version as it starts, Orca 48 in its debugging tools'
# first line.
VERSION = re.compile(r"ORCA: Launching version ([0-9]+)|Orca version ([0-9]+)")
# How long a step waits for what it must hear, and for Orca to fall quiet.
HEAR_SECONDS = 15
QUIET_SECONDS = 1.5


def orca_version(log):
    found = VERSION.search(open(log, encoding="utf-8", errors="replace").read())
    return (found.group(1) or found.group(2)) if found else ""


def read_steps(path, version):
    if version not in ("43", "48"):
        sys.exit(f"Orca's version is {version or 'not in its log'}: the steps know 43 and 48")
    steps = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        # A line for one version of Orca only: "43: say …".
        only, colon, rest = line.partition(": ")
        if colon and only.isdigit():
            if only != version:
                continue
            line = rest
        word, _, rest = line.partition(" ")
        if word == "step":
            steps.append({"name": rest, "do": [], "say": []})
        elif word in ("start", "key", "click") and steps:
            steps[-1]["do"].append((word, rest.split()))
        elif word in ("say", "like", "tell") and steps:
            steps[-1]["say"].append((word, rest))
        else:
            sys.exit(f"{path}:{number}: not a step's line: {line}")
    return steps


def spoken_since(log, mark):
    """The utterances after the line MARK of LOG."""
    lines = open(log, encoding="utf-8", errors="replace").read().split("\n")
    try:
        start = lines.index(mark)
    except ValueError:
        return []
    return [m.group(1) for m in map(SPEECH.search, lines[start + 1:]) if m]


def plain(utterance):
    """An utterance without the full stop that Orca 43 adds to some and
    Orca 48 does not."""
    return utterance[:-1] if utterance.endswith(".") else utterance


def said_as(utterance, message):
    """Whether utterance is the game's message: Orca 43 says it as the
    name of a notification, Orca 48 as an announcement, alone."""
    return plain(utterance) in (plain(message), "notification " + plain(message))


def heard(expected, spoken):
    kind, text = expected
    if kind == "tell":
        return any(said_as(s, text) for s in spoken)
    if kind == "say":
        return plain(text) in map(plain, spoken)
    return any(re.fullmatch(text, plain(s)) for s in spoken)


def messages_in(utterances, messages):
    """The game's messages among utterances: each utterance that is one of
    messages, or any notification."""
    found = []
    for u in utterances:
        known = [m for m in messages if said_as(u, m)]
        if known:
            found.append(plain(known[0]))
        elif u.startswith("notification "):
            found.append(plain(u))
    return found


def windows(pid, *criterion):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), *criterion],
                           capture_output=True, text=True)
    return found.stdout.split()


def window_of(pid, title):
    """The game's own window, by its title: not the frame that GNOME 48's
    window manager draws around it, which has the same title and process
    id but the window manager's class, and whose corner is the frame's."""
    for _ in range(100):
        own = windows(pid, "--classname", "^tavik$")
        found = [w for w in windows(pid, "--name", f"^{title}$") if w in own]
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit("the game's window did not show")


def main(argv):
    steps_file, log, game, title = argv[1:5]
    steps = read_steps(steps_file, orca_version(log))
    messages = {text for step in steps for kind, text in step["say"] if kind == "tell"}
    process = None
    window = None
    failed = False
    for number, step in enumerate(steps, 1):
        mark = f"=== step {number}: {step['name']}"
        with open(log, "a", encoding="utf-8") as out:
            out.write(mark + "\n")
        for action, args in step["do"]:
            if action == "start":
                process = subprocess.Popen([game], stdout=open("game.out", "w"),
                                           stderr=open("game.err", "w"))
                open("game.pid", "w").write(str(process.pid))
                window = window_of(process.pid, title)
            elif action == "key":
                for key in args:
                    subprocess.run(["xdotool", "key", key], check=True)
                    time.sleep(0.3)
            elif action == "click":
                subprocess.run(["xdotool", "mousemove", "--window", window, args[0], args[1],
                                "click", "1"], check=True)
        deadline = time.monotonic() + HEAR_SECONDS
        while time.monotonic() < deadline:
            spoken = spoken_since(log, mark)
            if all(heard(e, spoken) for e in step["say"]):
                break
            time.sleep(0.1)
        # Orca quiet for a while: nothing more to come from this step.
        count, quiet_since = -1, time.monotonic()
        while time.monotonic() - quiet_since < QUIET_SECONDS:
            spoken = spoken_since(log, mark)
            if len(spoken) != count:
                count, quiet_since = len(spoken), time.monotonic()
            time.sleep(0.1)
        print(f"{number}. {step['name']}: " + " | ".join(spoken))
        missing = [text for kind, text in step["say"] if not heard((kind, text), spoken)]
        wanted = [plain(text) for kind, text in step["say"] if kind == "tell"]
        if missing:
            print(f"step {number} ({step['name']}): Orca did not say: {missing}")
            failed = True
        if messages_in(spoken, messages) != wanted:
            print(f"step {number} ({step['name']}): the game's messages were "
                  f"{messages_in(spoken, messages)}, not {wanted}")
            failed = True
    if failed or process is None:
        if process is not None:
            process.kill()
        return 1 if failed else 0
    try:
        return process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        print("the game did not end after the last step")
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
