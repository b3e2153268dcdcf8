#!/usr/bin/env python3
"""Copies the fonts and extracts the icons that the game names, out of node_modules.

usage: prepare.py NODE_MODULES OUTPUT_FOLDER FOLDER_TO_SEARCH...

It runs on every build, so it opens an icon set only when something from it is missing or out of date.
"""

import json
import os
import re
import shutil
import sys
from pathlib import Path

import flatten_svg

ICON_SETS = ("noto", "game-icons")
ICON_NAME = re.compile(rf"\b({'|'.join(ICON_SETS)}):([a-z0-9]+(?:-[a-z0-9]+)*)")
FONT_FILE = re.compile(r"\b([a-z-]+?)-(?:latin|cyrillic|vietnamese)(?:-ext)?-\d00-normal\.woff\b")
SEARCHED_SUFFIXES = (".xml", ".json", ".cpp", ".h")
SCRIPTS = (Path(__file__), Path(flatten_svg.__file__))


def read_texts(folders):
    for folder in folders:
        for parent, _, names in os.walk(folder):
            for name in names:
                if name.endswith(SEARCHED_SUFFIXES):
                    yield Path(parent, name).read_text(encoding="utf-8", errors="replace")


def is_stale(output, *sources):
    return not output.exists() or any(source.stat().st_mtime > output.stat().st_mtime for source in sources)


def copy_fonts(fonts, modules, output):
    output.mkdir(parents=True, exist_ok=True)
    for name, family in fonts.items():
        source = modules / "@fontsource" / family / "files" / name
        if not source.exists():
            print(f"warning: there is no font file {name}")
        elif is_stale(output / name, source):
            shutil.copyfile(source, output / name)


def extract_icons(prefix, names, modules, output):
    source = modules / "@iconify-json" / prefix / "icons.json"
    output.mkdir(parents=True, exist_ok=True)
    # An icon left over from an earlier build would hide a name that a fresh build cannot find.
    for path in output.glob("*.svg"):
        if path.stem not in names:
            path.unlink()

    wanted = sorted(name for name in names if is_stale(output / f"{name}.svg", source, *SCRIPTS))
    if not wanted:
        return
    icon_set = json.loads(source.read_bytes())
    for name in wanted:
        icon = icon_set["icons"].get(icon_set.get("aliases", {}).get(name, {}).get("parent", name))
        if icon is None:
            print(f"warning: there is no icon {prefix}:{name}")
            continue
        width, height = (icon.get(side, icon_set[side]) for side in ("width", "height"))
        (output / f"{name}.svg").write_text(flatten_svg.flatten(icon["body"], width, height), encoding="utf-8")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    modules, output, *folders = map(Path, sys.argv[1:])
    if not (modules / "@fontsource").is_dir():
        sys.exit("The fonts and icons are not installed. Run `npm ci`, or ./play, which does it for you.")

    fonts = {}
    icons = {prefix: set() for prefix in ICON_SETS}
    for text in read_texts(folders):
        if ".woff" in text:
            fonts.update((match[0], match[1]) for match in FONT_FILE.finditer(text))
        if any(f"{prefix}:" in text for prefix in ICON_SETS):
            for prefix, name in ICON_NAME.findall(text):
                icons[prefix].add(name)

    copy_fonts(fonts, modules, output / "fonts")
    for prefix, names in icons.items():
        extract_icons(prefix, names, modules, output / "icons" / prefix)


if __name__ == "__main__":
    main()
