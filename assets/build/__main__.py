"""Usage, from the assets folder: python3 -m build PACKAGE_FOLDER"""

import sys
from pathlib import Path

from build.cache import Cache
from build.jobs import BuildError, find_jobs
from build.package import Package


def main(package_folder):
    jobs = find_jobs(Path.cwd())
    package = Package(package_folder)
    if package.holds(jobs):
        return
    cache = Cache()
    cache.fill(jobs)
    package.update(jobs, cache)
    cache.prune()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]).resolve())
    except BuildError as error:
        sys.exit(f"error: {error}")
