#!/usr/bin/python3
"""Every header compiles on its own, with the include path of its own library only.

The build checks each library's sources against the include path of that library; a header that
no source of its library includes (a header-only type) is compiled only by its users, which may
sit higher up and see more. This compiles each header of each library's include folder
(BUILD/include/<library>/) alone, with the flags of that library's sources from
BUILD/compile_commands.json, so a header that reaches up the layers, or needs an include its
users happen to make first, fails here.

Usage: check_headers.py COMPILER BUILD
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

compiler, build = sys.argv[1], sys.argv[2]

# The include path, definitions and standard of one source of each library.
flags = {}
for command in json.load(open(os.path.join(build, "compile_commands.json"))):
    match = re.search(r"CMakeFiles/(chronel_[a-z_]+)\.dir/", command["command"])
    if not match or match.group(1) in flags:
        continue
    args, kept, i = shlex.split(command["command"]), [], 0
    while i < len(args):
        if args[i] == "-isystem":
            kept += args[i:i + 2]
            i += 2
            continue
        if args[i].startswith(("-I", "-D", "-std=")):
            kept.append(args[i])
        i += 1
    flags[match.group(1)] = kept

checks = []
for library in sorted(os.listdir(os.path.join(build, "include"))):
    if library not in flags:  # a program's own headers
        continue
    root = os.path.join(build, "include", library)
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            checks.append((library, os.path.relpath(os.path.join(folder, name), root)))


def check(item):
    library, header = item
    result = subprocess.run([compiler, "-fsyntax-only", "-x", "c++", "-", "-Wall", "-Wextra"] + flags[library],
                            input=f'#include "{header}"\n', capture_output=True, text=True)
    return library, header, result.returncode == 0 and not result.stderr, result.stderr


failures = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
    for library, header, ok, errors in pool.map(check, checks):
        if not ok:
            failures += 1
            print(f"{library}: {header} does not compile on its own:\n{errors}")
print(f"{len(checks)} headers, {failures} failed")
sys.exit(1 if failures or not checks else 0)
