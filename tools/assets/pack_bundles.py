#!/usr/bin/env python3
"""Packs the downloadable bundles that data/content/bundles.json lists, as zips of ordinary asset files.

usage: pack_bundles.py ASSETS_FOLDER DOWNLOADS_FOLDER

A bundle is written again only when one of its files is newer, and with fixed dates, so that the same files give the
same bytes and players do not download an unchanged bundle again.
"""

import json
import sys
import zipfile
from pathlib import Path

FIXED_DATE = (2024, 1, 1, 0, 0, 0)


def is_stale(output, sources):
    return not output.exists() or any(source.stat().st_mtime > output.stat().st_mtime for source in sources)


def pack(name, files, assets, downloads):
    sources = [assets / file for file in files]
    missing = [str(source) for source in sources if not source.is_file()]
    if missing:
        sys.exit(f"The bundle {name} names files that do not exist: {', '.join(missing)}")
    output = downloads / f"{name}.zip"
    if not is_stale(output, [*sources, assets / "data/content/bundles.json"]):
        return
    partial = output.with_suffix(".zip.tmp")
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as archive:
        for file, source in sorted(zip(files, sources)):
            archive.writestr(zipfile.ZipInfo(file, FIXED_DATE), source.read_bytes(), zipfile.ZIP_DEFLATED)
    partial.replace(output)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, downloads = map(Path, sys.argv[1:])
    downloads.mkdir(parents=True, exist_ok=True)
    for name, bundle in json.loads((assets / "data/content/bundles.json").read_text(encoding="utf-8")).items():
        pack(name, bundle["files"], assets, downloads)


if __name__ == "__main__":
    main()
