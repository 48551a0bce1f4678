"""The package folder, and the record beside it of which results it was put together from."""

import json
import os
import shutil

from build.jobs import BuildError, files_below

ENTRIES = ".entries"


class Package:
    def __init__(self, folder):
        self._folder = folder
        self._record = folder.with_suffix(".json")
        known = self._record.is_file() and folder.is_dir()
        self._keys = set(json.loads(self._record.read_text())) if known else set()

    def holds(self, jobs):
        return self._keys == {job.key for job in jobs}

    def update(self, jobs, cache):
        """Copies in what is new and removes what no job makes any more."""
        owners, lists = self._survey(jobs, cache)
        self._record.unlink(missing_ok=True)
        self._folder.mkdir(parents=True, exist_ok=True)
        for path in files_below(self._folder):
            if str(path.relative_to(self._folder)) not in owners:
                path.unlink()
        for name, job in owners.items():
            if job.key not in self._keys:
                shutil.copyfile(cache.result(job) / name, self._place(name))
        for name, entries in lists.items():
            self._place(name).write_text(f"<list>\n{entries}</list>\n", encoding="utf-8")
        self._record.write_text(json.dumps([job.key for job in jobs]))

    @staticmethod
    def _survey(jobs, cache):
        """The job behind each file, and the joined entries of each file that several jobs fill."""
        owners, lists = {}, {}
        for job in jobs:
            for path in files_below(cache.result(job)):
                name = os.path.relpath(path, cache.result(job))
                if name.endswith(ENTRIES):
                    name = name.removesuffix(ENTRIES)
                    lists[name] = lists.get(name, "") + path.read_text(encoding="utf-8")
                elif owners.setdefault(name, job) is not job:
                    raise BuildError(f"{name} is made by both {owners[name].name} and {job.name}")
        return owners, lists

    def _place(self, name):
        path = self._folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path
