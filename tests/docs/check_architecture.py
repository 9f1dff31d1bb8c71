#!/usr/bin/python3
"""The table of libraries in docs/architecture.md matches the build.

The build writes BUILD/docs/libraries.txt (tests/docs/CMakeLists.txt): every chronel_* library
with what it links ("NAME<TAB>TYPE<TAB>LINKED;LINKED"). A library may include the headers of
what it links and of what those link in turn (cmake/Layers.cmake), so its direct links are what
the page must say. The page's table has the columns | Library | Folder | Links | ...: the
library in backticks, its folder in backticks (which must exist), and its direct links in
backticks, comma-separated ("none" for none). The page's mermaid diagram draws the same links
between Chronel's own libraries. Every difference is named with the line to write.

Usage: check_architecture.py ARCHITECTURE_MD LIBRARIES_TXT SOURCE_DIR
"""
import os
import re
import sys


def read_build(path):
    libraries = {}
    for line in open(path, encoding="utf-8"):
        if not line.strip():
            continue
        name, kind, links = (line.rstrip("\n").split("\t") + ["", ""])[:3]
        libraries[name] = (kind, set(l for l in links.split(";") if l))
    return libraries


def read_page(path):
    rows, header = {}, None
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if not line.startswith("|"):
            header = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if header is None:
            header = [c.lower() for c in cells]
            continue
        if set("".join(cells)) <= set("-: "):
            continue
        if header[:3] != ["library", "folder", "links"]:
            continue
        name = re.findall(r"`([^`]+)`", cells[0])
        if not name:
            continue
        folder = re.findall(r"`([^`]+)`", cells[1])
        links = set(re.findall(r"`([^`]+)`", cells[2]))
        rows[name[0]] = (number, folder[0] if folder else None, links)
    return rows


def read_diagram(path):
    """The mermaid flowchart's arrows between libraries: {library: {linked library}}.
    A node is declared as `id[chronel_name<br/>note]`; an arrow `a --> b & c`."""
    text = open(path, encoding="utf-8").read()
    match = re.search(r"```mermaid\n(.*?)```", text, re.S)
    if not match:
        return None
    names, arrows = {}, {}
    for line in match.group(1).splitlines():
        node = re.match(r"^\s*(\w+)\[(chronel_\w+)", line)
        if node:
            names[node.group(1)] = node.group(2)
            continue
        edge = re.match(r"^\s*(\w+)\s*-->\s*(.+)$", line)
        if edge:
            targets = [t.strip() for t in edge.group(2).split("&")]
            arrows.setdefault(edge.group(1), set()).update(targets)
    return {names.get(a, a): {names.get(t, t) for t in ts} for a, ts in arrows.items()} | \
        {n: set() for n in names.values() if n not in {names.get(a, a) for a in arrows}}


def row_text(name, links):
    shown = ", ".join(f"`{l}`" for l in sorted(links)) or "none"
    return f"| `{name}` | `FOLDER/` | {shown} | WHAT |"


def main():
    page_path, build_path, source = sys.argv[1:4]
    page, build = read_page(page_path), read_build(build_path)
    problems = []
    if not page:
        problems.append(f"{page_path}: no table with the columns | Library | Folder | Links |")
    for name, (kind, links) in sorted(build.items()):
        if name not in page:
            problems.append(f"the build has the library {name} ({kind.lower()}), which the page does not list;"
                            f" add the row\n    {row_text(name, links)}")
            continue
        number, folder, shown = page[name]
        if shown != links:
            added, gone = sorted(links - shown), sorted(shown - links)
            what = []
            if added:
                what.append("add " + ", ".join(added))
            if gone:
                what.append("remove " + ", ".join(gone))
            problems.append(f"line {number}: {name} links {', '.join(sorted(links)) or 'nothing'} in the build,"
                            f" the page says {', '.join(sorted(shown)) or 'nothing'} ({'; '.join(what)})")
        if not folder or not os.path.exists(os.path.join(source, folder)):
            problems.append(f"line {number}: {name}: the folder {folder!r} does not exist")
    for name, (number, _, _) in sorted(page.items()):
        if name not in build:
            problems.append(f"line {number}: the page lists {name}, which the build has no more; remove the row")
    diagram = read_diagram(page_path)
    if diagram is None:
        problems.append("no ```mermaid diagram of the layers")
    else:
        # The picture shows the arrows between Chronel's own libraries (not the object library
        # compiled into locations core, nor Qt, ICU and the date library).
        for name, (kind, links) in sorted(build.items()):
            if kind == "OBJECT_LIBRARY":
                continue
            own = {l for l in links if l.startswith("chronel_")}
            drawn = diagram.get(name)
            if drawn is None:
                problems.append(f"the diagram has no node for {name}")
            elif drawn != own:
                what = []
                if own - drawn:
                    what.append("draw " + ", ".join(f"{name} --> {l}" for l in sorted(own - drawn)))
                if drawn - own:
                    what.append("remove " + ", ".join(f"{name} --> {l}" for l in sorted(drawn - own)))
                problems.append(f"the diagram's arrows from {name} differ from the build: {'; '.join(what)}")
        for name in sorted(set(diagram) - set(build)):
            problems.append(f"the diagram has a node {name}, which the build has no more")
    for problem in problems:
        print(f"FAIL: {os.path.basename(page_path)}: {problem}", file=sys.stderr)
    if problems:
        print("Update the table, and the diagram above it, in docs/architecture.md to match the build.", file=sys.stderr)
        return 1
    print(f"the page's {len(page)} libraries, their links and the diagram are the build's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
