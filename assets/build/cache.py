"""Finished jobs, kept by key under the user's cache directory and shared by all build trees."""

import fcntl
import os
import shutil
import sys
import time
from pathlib import Path

from build.jobs import BuildError

KEEP_SECONDS = 7 * 24 * 3600


class Cache:
    def __init__(self):
        home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        self._folder = Path(home) / "card-hall" / "assets"
        try:
            self._folder.mkdir(parents=True, exist_ok=True)
        except OSError as error:
            raise BuildError(f"no cache directory ({error}): set XDG_CACHE_HOME to a writable one") from error

    def result(self, job):
        return self._folder / job.key

    def fill(self, jobs):
        """Runs, side by side, the jobs that have no result yet."""
        from concurrent.futures import ProcessPoolExecutor

        missing = [job for job in jobs if not self.result(job).is_dir()]
        if missing:
            with ProcessPoolExecutor(min(len(missing), os.cpu_count())) as pool:
                list(pool.map(self._make, missing))
        for job in jobs:
            os.utime(self.result(job))

    def prune(self):
        """Drops what no build has asked for in a week."""
        for entry in self._folder.iterdir():
            if entry.suffix == "" and time.time() - entry.stat().st_mtime > KEEP_SECONDS:
                shutil.rmtree(entry, ignore_errors=True)
                entry.with_suffix(".lock").unlink(missing_ok=True)

    def _make(self, job):
        """A result appears whole or not at all; a second build that wants it meanwhile waits for the first."""
        result = self.result(job)
        with result.with_suffix(".lock").open("w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if result.is_dir():
                return
            # One write, so that the lines of jobs side by side do not run into each other.
            sys.stdout.flush()
            os.write(sys.stdout.fileno(), f"Making assets/{job.name}\n".encode())
            draft = result.with_suffix(".draft")
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir()
            try:
                job.run(draft)
                draft.rename(result)
            finally:
                shutil.rmtree(draft, ignore_errors=True)
