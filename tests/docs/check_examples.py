#!/usr/bin/python3
"""Runs every command example of README.md and docs/*.md and compares what it prints.

The convention (docs/contributing.md, "Examples in the documentation"):
- An example is a fenced block opened with ```console. In it a line "$ COMMAND" is a command
  (a line ending in "\\" goes on in the next one), and the lines up to the next "$ " line or
  the block's end are what the command prints, standard output and standard error together,
  as a terminal shows them.
- A line "..." in the expected output stands for any number of lines (none too), so a long
  output is checked by its first lines, its last lines, or an excerpt; a line that ends in
  "..." stands for any line that begins with the text before it (a long JSON line, a time
  stamp).
- A command runs in /bin/sh, from a scratch folder holding the repository's Data/ and the
  files of docs/examples/, with no display, the user's settings in a scratch folder, and
  `chronel` (and `chronel-driver`) on the PATH. Its first word must be chronel or
  chronel-driver. It must exit with status 0, unless its comment says "# exit status N".
- docs/reference.md shows `chronel --help` and each subcommand's --help in full, so it holds
  every option the help texts name (the manual page is made from the same texts).
- The guide's table of calendars has a row for every calendar `chronel calendars` lists.
- Every link between the pages leads to a file, and to a heading where it names one.
- A command in any other fenced block is not run, so none may appear there: a line of
  another block that starts with "$ chronel" or "chronel " is reported.

Usage: check_examples.py SOURCE_DIR CHRONEL [CHRONEL_DRIVER] [--update]
--update rewrites the expected output of every example that has no line ending in "..." with what the
command prints now (to refresh the docs after a change of output; read the diff).
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ELLIPSIS = "..."


def doc_files(source):
    files = [os.path.join(source, "README.md")]
    docs = os.path.join(source, "docs")
    for folder, _, names in os.walk(docs):
        files += [os.path.join(folder, n) for n in sorted(names) if n.endswith(".md")]
    return files


class Example:
    def __init__(self, path, line, command):
        self.path, self.line, self.command = path, line, command
        self.expected = []       # lines
        self.first_output = None  # index in the file's lines of the first expected line
        self.last_output = None   # one past the last


def read_examples(path, problems):
    """The examples of one file, and the problems of its other fenced blocks."""
    lines = open(path, encoding="utf-8").read().split("\n")
    examples, fence, kind, current = [], None, None, None
    i = 0
    while i < len(lines):
        text = lines[i]
        opening = re.match(r"^(\s*)(```+|~~~+)\s*([\w-]*)", text)
        if fence is None:
            if opening:
                fence, kind, current = opening.group(2), opening.group(3), None
            i += 1
            continue
        if text.strip().startswith(fence):
            if current is not None:
                current.last_output = i
            fence = None
            i += 1
            continue
        if kind != "console":
            stripped = text.strip()
            if stripped.startswith("$ chronel") or stripped.startswith("chronel "):
                problems.append(f"{path}:{i + 1}: a command outside a ```console block is never run: {stripped}")
            i += 1
            continue
        if text.startswith("$ "):
            if current is not None:
                current.last_output = i
            start = i
            command = text[2:]
            while command.endswith("\\") and i + 1 < len(lines):
                i += 1
                command = command[:-1] + " " + lines[i].strip()
            current = Example(path, start + 1, command)
            current.first_output = i + 1
            examples.append(current)
        elif current is None:
            problems.append(f"{path}:{i + 1}: a ```console block must begin with a \"$ \" command line")
        else:
            current.expected.append(text)
        i += 1
    return examples, lines


def expected_status(command):
    match = re.search(r"#.*\bexit status (\d+)", command)
    return int(match.group(1)) if match else 0


def matches(expected, actual):
    """expected may hold "..." lines, each standing for any run of lines."""
    if not expected:
        return not actual
    if expected[0] == ELLIPSIS:
        return any(matches(expected[1:], actual[k:]) for k in range(len(actual) + 1))
    return bool(actual) and line_matches(expected[0], actual[0]) and matches(expected[1:], actual[1:])


def line_matches(expected, actual):
    if expected.endswith(ELLIPSIS):
        return actual.startswith(expected[:-len(ELLIPSIS)])
    return expected == actual


def scratch_folder(source, chronel, driver):
    folder = tempfile.mkdtemp(prefix="chronel-docs-")
    os.symlink(os.path.join(source, "Data"), os.path.join(folder, "Data"))
    examples = os.path.join(source, "docs", "examples")
    if os.path.isdir(examples):
        for name in os.listdir(examples):
            shutil.copy(os.path.join(examples, name), folder)
    bin_folder = os.path.join(folder, ".bin")
    os.mkdir(bin_folder)
    os.symlink(os.path.abspath(chronel), os.path.join(bin_folder, "chronel"))
    if driver:
        os.symlink(os.path.abspath(driver), os.path.join(bin_folder, "chronel-driver"))
    os.mkdir(os.path.join(folder, ".config"))
    os.mkdir(os.path.join(folder, ".runtime"), 0o700)  # Qt asks for it, and warns without one
    return folder, bin_folder


def run(example, folder, bin_folder):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["PATH"] = bin_folder + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    env["XDG_CONFIG_HOME"] = os.path.join(folder, ".config")
    env["XDG_RUNTIME_DIR"] = os.path.join(folder, ".runtime")
    env["HOME"] = folder
    env["LC_ALL"] = "C.UTF-8"
    result = subprocess.run(["/bin/sh", "-c", example.command], cwd=folder, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    # CSV and iCalendar end their lines with CR LF, as their standards ask; a terminal shows
    # them as any other line, and so does the page.
    text = result.stdout.decode("utf-8", errors="replace").replace("\r\n", "\n")
    if text.endswith("\n"):
        text = text[:-1]
    return result.returncode, (text.split("\n") if text else [])


def check_reference(source, examples_by_file, folder, bin_folder, problems):
    """docs/reference.md shows, in full, `chronel --help` and the --help of every subcommand
    that `chronel --help` lists, so it names every option the help texts (and the manual page
    made from them) name."""
    path = os.path.join(source, "docs", "reference.md")
    shown = {e.command.strip(): e for e in examples_by_file.get(path, [])}
    status, text = run(Example(path, 0, "chronel --help"), folder, bin_folder)
    subcommands, listing = [], False
    for line in text:
        if line.startswith("Subcommands"):
            listing = True
        elif listing and not line.strip():
            break
        elif listing and re.match(r"^  [a-z]+ ", line):
            subcommands.append(line.split()[0])
    if not subcommands:
        problems.append("chronel --help lists no subcommands")
    for command in ["chronel --help"] + [f"chronel {s} --help" for s in subcommands]:
        example = shown.get(command)
        if example is None:
            problems.append(f"docs/reference.md: no example \"$ {command}\" (the reference shows every --help in full)")
        elif any(e.endswith(ELLIPSIS) for e in example.expected):
            problems.append(f"docs/reference.md:{example.line}: \"$ {command}\" is shown with \"...\"; show it in full")


def check_calendar_table(source, folder, bin_folder, problems):
    """The guide's table of calendars (the table whose first column is "key") has a row for
    every calendar `chronel calendars` lists, in the registry's order, and no other."""
    import json
    path = os.path.join(source, "docs", "GUIDE.md")
    status, text = run(Example(path, 0, "chronel calendars --format json"), folder, bin_folder)
    registered = [c["key"] for c in json.loads("\n".join(text))] if status == 0 else []
    listed, header = [], None
    for line in open(path, encoding="utf-8"):
        if not line.startswith("|"):
            header = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if header is None:
            header = cells[0].lower()
        elif header == "key" and re.match(r"^`\w+`$", cells[0]):
            listed.append(cells[0].strip("`"))
    if listed != registered:
        missing = [k for k in registered if k not in listed]
        extra = [k for k in listed if k not in registered]
        problems.append("docs/GUIDE.md: the table of calendars lists " + ", ".join(listed)
                        + "; chronel calendars lists " + ", ".join(registered)
                        + (f" (add {', '.join(missing)})" if missing else "")
                        + (f" (remove {', '.join(extra)})" if extra else "")
                        + ("" if missing or extra else " (the order differs)"))


def slug(heading):
    """The anchor a heading gets (GitHub's rule): lower case, punctuation dropped, blanks to '-'."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def check_links(source, paths, problems):
    """Every link between the pages reaches a file, and a heading where it names one."""
    anchors = {}
    for path in paths:
        names = set()
        for line in open(path, encoding="utf-8"):
            heading = re.match(r"^#+\s+(.*)$", line)
            if heading:
                names.add(slug(heading.group(1)))
        anchors[os.path.abspath(path)] = names
    for path in paths:
        in_fence, name = False, os.path.relpath(path, source)
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            if re.match(r"^\s*(```|~~~)", line):
                in_fence = not in_fence
            if in_fence:
                continue
            for target in re.findall(r"\]\(([^)\s]+)\)", line):
                if re.match(r"^[a-z]+:", target):
                    continue
                file_part, _, anchor = target.partition("#")
                goal = os.path.abspath(os.path.join(os.path.dirname(path), file_part)) if file_part else os.path.abspath(path)
                if not os.path.exists(goal):
                    problems.append(f"{name}:{number}: the link {target} leads nowhere")
                elif anchor and goal in anchors and anchor not in anchors[goal]:
                    problems.append(f"{name}:{number}: the link {target} names no heading of {os.path.basename(goal)}")


def main():
    args = [a for a in sys.argv[1:] if a != "--update"]
    update = "--update" in sys.argv[1:]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    source, chronel = os.path.abspath(args[0]), args[1]
    driver = args[2] if len(args) > 2 else None
    problems, count, examples_by_file, skipped = [], 0, {}, []
    folder, bin_folder = scratch_folder(source, chronel, driver)
    try:
        for path in doc_files(source):
            examples, lines = read_examples(path, problems)
            examples_by_file[path] = examples
            changed = False
            for example in reversed(examples):  # from the end, so rewriting keeps line numbers
                count += 1
                where = f"{os.path.relpath(path, source)}:{example.line}"
                try:
                    words = shlex.split(example.command, comments=True)
                except ValueError as error:
                    problems.append(f"{where}: cannot read the command ({error}): {example.command}")
                    continue
                if not words or words[0] not in ("chronel", "chronel-driver"):
                    problems.append(f"{where}: an example runs chronel or chronel-driver, not: {example.command}")
                    continue
                if words[0] == "chronel-driver" and not driver:
                    # A build without the windows (-DCHRONEL_WITH_UI=OFF) has no driver.
                    skipped.append(where)
                    continue
                status, actual = run(example, folder, bin_folder)
                want = expected_status(example.command)
                if update and not any(e.endswith(ELLIPSIS) for e in example.expected) and status == want:
                    if actual != example.expected:
                        lines[example.first_output:example.last_output] = actual
                        changed = True
                    continue
                if status != want:
                    problems.append(f"{where}: exit status {status}, expected {want}: {example.command}\n"
                                    + "\n".join("    " + a for a in actual[:20]))
                elif not matches(example.expected, actual):
                    problems.append(f"{where}: the output differs: {example.command}\n  --- expected\n"
                                    + "\n".join("    " + e for e in example.expected)
                                    + "\n  --- got\n" + "\n".join("    " + a for a in actual))
            if changed:
                with open(path, "w", encoding="utf-8") as out:
                    out.write("\n".join(lines))
                print(f"updated {os.path.relpath(path, source)}")
        check_reference(source, examples_by_file, folder, bin_folder, problems)
        check_calendar_table(source, folder, bin_folder, problems)
        check_links(source, doc_files(source), problems)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for problem in problems:
        print("FAIL: " + problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problem(s) in the documentation ({count} examples)", file=sys.stderr)
        return 1
    for where in skipped:
        print(f"skipped {where}: a driver example, and this build has no chronel-driver")
    if count == 0:
        print("FAIL: no examples found", file=sys.stderr)
        return 1
    print(f"{count - len(skipped)} documentation examples ran and printed what the docs show")
    return 0


if __name__ == "__main__":
    sys.exit(main())
