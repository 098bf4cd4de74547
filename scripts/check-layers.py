#!/usr/bin/env python3
"""Checks the layers of the code, from the includes of every C++ file:

- a file includes only its own layer and the layers below it:
  platform <- window <- lessons <- graph, window <- marquee,
  platform <- interpreter <- exercises <- tryit, platform <- guide <- tryit;
  app, the tests of the course folders and the benchmarks above all;
- no file outside platform/ includes a Qt header or platform/NativeWidget.h (bench/floor/,
  the plain Qt program that the benchmarks compare with, excepted);
- no two modules (a header with its source) include each other, directly or in a circle;
- no header of ours bears the name of a C or POSIX header in any letter case: on a
  case-insensitive file system, "String.h" found through -I platform is <string.h>.

Usage: check-layers.py <source root>. Prints every breach and exits with 1 if there is any.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r'^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]+\.h)$')
FOLDERS = ("platform", "interpreter", "exercises", "window", "app", "lessons", "graph", "marquee",
           "controls", "guide", "tryit", "tests", "bench")
SEARCH_PATH = (".", "platform", "platform/testing", "tests/support")

SYSTEM_HEADERS = set("""
assert complex ctype errno fenv float inttypes iso646 limits locale math setjmp signal
stdalign stdarg stdatomic stdbool stddef stdint stdio stdlib stdnoreturn string tgmath
threads time uchar wchar wctype aio cpio dirent dlfcn fcntl fnmatch glob grp iconv langinfo
libgen monetary netdb nl_types poll pthread pwd regex sched search semaphore spawn strings
syslog tar termios ulimit unistd utime utmpx wordexp windows memory malloc
""".split())

BELOW = {
    "platform": {"platform"},
    "interpreter": {"platform", "interpreter"},
    "window": {"platform", "window"},
    "lessons": {"platform", "window", "lessons"},
    "graph": {"platform", "window", "lessons", "graph"},
    "marquee": {"platform", "window", "marquee"},
    "controls": {"platform", "window", "lessons", "graph", "controls"},
    "exercises": {"platform", "interpreter", "exercises"},
    "guide": {"platform", "guide"},
    "tryit": {"platform", "interpreter", "exercises", "guide", "tryit"},
    "app": {"platform", "interpreter", "exercises", "window", "lessons", "graph", "marquee",
            "controls", "guide", "tryit", "app"},
    "tests": {"platform", "interpreter", "exercises", "window", "lessons", "graph", "marquee",
              "controls", "guide", "tryit", "app", "tests"},
    "bench": {"platform", "interpreter", "exercises", "window", "lessons", "graph", "marquee",
              "controls", "guide", "tryit", "app", "bench"},
}


def layer(path):
    parts = path.split("/")
    if parts[0] == "platform":
        return "platform"  # its tests too: they know nothing of the program
    if len(parts) > 2 and parts[1] == "tests":
        return "tests"  # the tests of a course folder run the whole program
    return parts[0]


def main(root):
    root = Path(root).resolve()
    files = sorted(
        str(p.relative_to(root))
        for folder in FOLDERS
        for p in (root / folder).rglob("*")
        if p.suffix in (".h", ".cpp") and "floor" not in p.relative_to(root).parts
    )
    known = set(files)
    breaches = []
    modules = {}

    def resolve(includer, name):
        for base in (str(Path(includer).parent),) + SEARCH_PATH:
            candidate = str(Path(base, name)).removeprefix("./")
            if candidate in known:
                return candidate
        return None

    for path in files:
        text = (root / path).read_text(encoding="utf-8")
        module = path.rsplit(".", 1)[0]
        for bracket, name in INCLUDE.findall(text):
            if bracket == "<":
                if QT_HEADER.match(name) and layer(path) != "platform":
                    breaches.append(f"{path}: includes the Qt header <{name}> outside platform/")
                continue
            target = resolve(path, name)
            if target is None:
                continue
            if target == "platform/NativeWidget.h" and layer(path) != "platform":
                breaches.append(f"{path}: includes {target}, which hands out Qt widgets")
            if layer(target) not in BELOW[layer(path)]:
                breaches.append(
                    f"{path}: includes {target}, a layer above it ({layer(path)} -> {layer(target)})")
            target_module = target.rsplit(".", 1)[0]
            if target_module != module:
                modules.setdefault(module, set()).add(target_module)

    for path in files:
        if path.endswith(".h") and Path(path).stem.lower() in SYSTEM_HEADERS:
            breaches.append(f"{path}: shadows the system header <{Path(path).name.lower()}>")

    for circle in circles(modules):
        breaches.append("modules include each other in a circle: " + " -> ".join(circle))

    for breach in breaches:
        print(breach)
    print(f"{len(files)} files checked, {len(breaches)} breaches of the layers")
    return 1 if breaches else 0


def circles(graph):
    """Each strongly connected group of two or more modules, as one circle through it."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group) + [sorted(group)[0]])

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
