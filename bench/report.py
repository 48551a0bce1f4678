"""report.py BUILD [GROUP...]: what bench/run runs."""

import os
import pathlib
import sys

import parts
import tables
import window

GROUPS = {"window": window, "tables": tables, "parts": parts}


def main(build, *names):
    if not set(names) <= set(GROUPS):
        sys.exit(f"the groups are: {', '.join(GROUPS)}")
    print(f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    missed = 0
    for name in names or GROUPS:
        print("\n" + GROUPS[name].__doc__.splitlines()[0])
        for figure in GROUPS[name].measure(pathlib.Path(build).resolve()):
            print(figure, flush=True)
            missed += figure.is_missed()
    print(f"\nLimits missed: {missed}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
