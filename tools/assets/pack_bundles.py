#!/usr/bin/env python3
"""Packs the downloadable bundles that data/content/bundles.json lists, as zips of ordinary asset files, and writes
the content catalogue that the game loads assets by key from, with its hash. Then does the same for the shop's card
templates that data/content/shop_cards.json names, whose catalogue the backend publishes beside them.

usage: pack_bundles.py ASSETS_FOLDER GENERATED_FOLDER

The bundles go to GENERATED_FOLDER/downloads, which the backend publishes; catalog.json and catalog.hash to the top of
GENERATED_FOLDER, which ships with the game. The shop's shop_bundles_catalog.json and .hash go to downloads too, since
the game fetches them from the backend.

A bundle is written again only when one of its files is newer, and with fixed dates, so that the same files give the
same bytes and players do not download an unchanged bundle again.
"""

import hashlib
import json
import sys
import zipfile
from pathlib import Path

FIXED_DATE = (2024, 1, 1, 0, 0, 0)


def is_stale(output, sources):
    return not output.exists() or any(source.stat().st_mtime > output.stat().st_mtime for source in sources)


def pack(name, files, assets, downloads, listing):
    sources = [assets / file for file in files]
    missing = [str(source) for source in sources if not source.is_file()]
    if missing:
        sys.exit(f"The bundle {name} names files that do not exist: {', '.join(missing)}")
    output = downloads / f"{name}.zip"
    if not is_stale(output, [*sources, listing]):
        return
    partial = output.with_suffix(".zip.tmp")
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as archive:
        for file, source in sorted(zip(files, sources)):
            archive.writestr(zipfile.ZipInfo(file, FIXED_DATE), source.read_bytes(), zipfile.ZIP_DEFLATED)
    partial.replace(output)


# The folders whose assets the game asks for by key, with the extension of their files and the folder of their asset
# names (sprites are named without "sprites/"; the look of a badge, a lucky spin pack or a special offer by its name
# alone).
ADDRESSABLE_FOLDERS = {
    "characters": (".xml", "characters"),
    "sprites/costumes": (".svg", "costumes"),
    "sprites/shop": (".svg", "shop"),
    "badges": (".json", ""),
    "lucky_spin": (".json", ""),
    "special_offers": (".json", ""),
}


def catalogue(bundles, assets):
    """Every addressable asset by its key, which is its asset name, with the bundle that brings a newer copy."""
    entries = {}
    for folder, (extension, named) in ADDRESSABLE_FOLDERS.items():
        for file in sorted((assets / folder).glob("*" + extension)):
            key = f"{named}/{file.stem}" if named else file.stem
            path = f"{folder}/{file.stem}{extension}"
            holders = [name for name, bundle in bundles.items() if path in bundle["files"]]
            entry = {"asset": key, "labels": [named or folder, *holders]}
            if holders:
                entry["bundle"] = holders[0]
            entries[key] = entry
    listed = {name: {"file": f"{name}.zip", "files": bundle["files"]} for name, bundle in bundles.items()}
    return {"bundles": listed, "entries": entries}


def shop_catalogue(cards):
    """The card templates by the keys that the store's products name as their visual. Every card comes in one bundle,
    so that a shop that shows one has them all."""
    name = cards["bundle"]
    files = sorted(set(cards["cards"].values()))
    entries = {}
    for key, file in cards["cards"].items():
        if "." in key or key.startswith("/"):
            sys.exit(f"The shop card {key} needs a key, not a file name")
        entries[key] = {"asset": file.removesuffix(".xml"), "bundle": name, "labels": ["shop_cards"]}
    return {"bundles": {name: {"file": f"{name}.zip", "files": files}}, "entries": entries}


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def write_catalogue(folder, name, catalogue_json):
    text = json.dumps(catalogue_json, indent=1, sort_keys=True)
    write_if_changed(folder / f"{name}.json", text)
    write_if_changed(folder / f"{name}.hash", hashlib.sha256(text.encode("utf-8")).hexdigest())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    assets, generated = map(Path, sys.argv[1:])
    downloads = generated / "downloads"
    downloads.mkdir(parents=True, exist_ok=True)
    listing = assets / "data/content/bundles.json"
    bundles = json.loads(listing.read_text(encoding="utf-8"))
    for name, bundle in bundles.items():
        pack(name, bundle["files"], assets, downloads, listing)
    write_catalogue(generated, "catalog", catalogue(bundles, assets))

    listing = assets / "data/content/shop_cards.json"
    shop = shop_catalogue(json.loads(listing.read_text(encoding="utf-8")))
    for name, bundle in shop["bundles"].items():
        pack(name, bundle["files"], assets, downloads, listing)
    write_catalogue(downloads, "shop_bundles_catalog", shop)


if __name__ == "__main__":
    main()
