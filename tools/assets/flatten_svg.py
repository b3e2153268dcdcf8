"""Rewrites an icon in the part of SVG that the game can draw."""

import copy
from xml.etree import ElementTree

GRADIENTS = ("linearGradient", "radialGradient")
NOT_DRAWN = ("defs", "symbol", "clipPath", *GRADIENTS)


def flatten(body, width, height):
    """Returns a document with no `use`, no `currentColor` and its clip paths in the form that Sprite.h describes."""
    source = ElementTree.fromstring(f"<svg>{body.replace('xlink:href', 'href').replace('currentColor', '#fff')}</svg>")
    by_id = {element.get("id"): element for element in source.iter()}

    root = ElementTree.Element("svg", xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}")
    ElementTree.SubElement(root, "defs").extend(element for element in source.iter() if element.tag in GRADIENTS)
    root.extend(_flatten_children(source, by_id))
    return ElementTree.tostring(root, encoding="unicode")


def _flatten_children(parent, by_id):
    return [_flatten_element(child, by_id) for child in parent if child.tag not in NOT_DRAWN]


def _flatten_element(element, by_id):
    attributes = {name: value for name, value in element.items() if name not in ("id", "href", "clip-path")}
    if element.tag == "use":
        result = ElementTree.Element("g", attributes)
        result.append(_instantiate(element, by_id))
    else:
        result = ElementTree.Element(element.tag, attributes)
        result.extend(_flatten_children(element, by_id))

    clip = by_id.get(element.get("clip-path", "url(#)")[len("url(#") : -1])
    return result if clip is None else _clipped(result, clip, by_id)


def _instantiate(use, by_id):
    target = copy.copy(by_id[use.get("href")[1:]])
    x, y = float(use.get("x", 0)), float(use.get("y", 0))
    if target.tag == "symbol":
        # Symbols in these sets are always used at their own size.
        left, top = map(float, target.get("viewBox", "0 0").split()[:2])
        x, y = x - left, y - top
        target.tag = "g"
    placed = ElementTree.Element("g", transform=f"translate({x} {y})")
    placed.append(_flatten_element(target, by_id))
    return placed


def _clipped(element, clip, by_id):
    # A clip path lies in the coordinates of what it clips, so the transform has to move outside both.
    group = ElementTree.Element("g")
    if "transform" in element.attrib:
        group.set("transform", element.attrib.pop("transform"))
    ElementTree.SubElement(group, "clipPath").extend(_flatten_children(clip, by_id))
    group.append(element)
    return group
