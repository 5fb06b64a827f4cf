#!/usr/bin/env python3
"""Checks that includes follow the layers: a component may include only what
lies at its own level or below. The build already refuses most wrong includes
(each component sees only the targets it links); this catches a header found
through a name that happens to resolve, and raw source paths in CMake files.

Usage: check_layers.py [source tree]  (default: the current folder). Prints
each offending line and exits 1.
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')

# (who, what it must not reach): a header found only under a forbidden
# folder is an include against the layers. From the bottom: the engine and
# its contract; the platform stand-ins, the tag files, the handheld reader
# and the script host; the modules and the program's settings; the windows;
# the program's wiring of editors and tools.
# The windows' tests may install the editors and tools as the program does
# (app/tool_windows), so that rule leaves tests out.
WIRING = ('app/tool_windows', 'app/main.cpp')
RULES = [
    (('engine/',), ('datafile/', 'platform/', 'handheld/', 'scripthost/', 'setupsupport/', 'app/', 'betmodules/')),
    (('datafile/', 'platform/', 'handheld/', 'scripthost/'), ('setupsupport/', 'app/', 'betmodules/')),
    (('setupsupport/',), ('app/', 'betmodules/')),
    (('betmodules/',), ('app/',)),
    (('app/core/',), ('app/setup/', 'app/analysis/', 'app/wizard_common/') + WIRING),
    (('app/wizard_common/',), ('app/setup/', 'app/analysis/')),
    (('app/setup/',), ('app/analysis/',)),
    (('app/analysis/',), ('app/setup/',)),
    (('app/wizard_common/', 'app/setup/', 'app/analysis/'), WIRING, 'not tests'),
]
# A build file reaches another component's folder through a path from the
# top of the tree, or by climbing out of its own.
RAW_PATH = re.compile(r'PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|_SOURCE_DIR\}/\.\.|_LIST_DIR\}/\.\.')
SKIPPED_FOLDERS = {'.git'}


def tracked_files(root):
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [s for s in subfolders
                         if s not in SKIPPED_FOLDERS and not s.startswith('build')]
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def find_problems(root):
    files = sorted(tracked_files(root))
    by_name = {}
    for f in files:
        if f.endswith(SOURCE_SUFFIXES):
            parts = f.split('/')
            for i in range(len(parts)):
                by_name.setdefault('/'.join(parts[i:]), []).append(f)

    problems = []
    for f in files:
        if not f.endswith(SOURCE_SUFFIXES):
            continue
        for who, forbidden, *scope in RULES:
            if not f.startswith(who) or (scope and '/tests/' in f):
                continue
            with open(os.path.join(root, f), errors='replace') as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    homes = by_name.get(match.group(1), [])
                    if homes and all(h.startswith(forbidden) for h in homes):
                        problems.append(f'{f}:{number}: includes {match.group(1)} ({homes[0]})')

    for f in files:
        if (f.endswith('.cmake') or f.endswith('/CMakeLists.txt')) and f != 'CMakeLists.txt':
            with open(os.path.join(root, f), errors='replace') as text:
                for number, line in enumerate(text, 1):
                    if RAW_PATH.search(line):
                        problems.append(f'{f}:{number}: reaches outside its own folder; link a target '
                                        f'or use a variable of the top-level CMakeLists.txt')

    return problems


def main():
    problems = find_problems(sys.argv[1] if len(sys.argv) > 1 else os.getcwd())
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
