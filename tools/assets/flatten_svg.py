"""Rewrites an icon in the part of SVG that the game can draw."""

from itertools import groupby
from xml.etree import ElementTree

GRADIENTS = ("linearGradient", "radialGradient")
NOT_DRAWN = ("defs", "symbol", "clipPath", *GRADIENTS)


def flatten(body, width, height):
    """Returns a document with no `use` and no `currentColor`, whose clip paths have become masks (see Svg.h)."""
    source = ElementTree.fromstring(f"<svg>{body.replace('xlink:href', 'href').replace('currentColor', '#fff')}</svg>")
    by_id = {element.get("id"): element for element in source.iter()}

    root = ElementTree.Element("svg", xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}")
    ElementTree.SubElement(root, "defs").extend(element for element in source.iter() if element.tag in GRADIENTS)
    for mask, shapes in groupby(_shapes(source, {}, None, by_id), key=lambda shape: shape[1]):
        if mask is not None:
            root.append(mask)
        ElementTree.SubElement(root, "g").extend(shape for shape, _ in shapes)
    return ElementTree.tostring(root, encoding="unicode")


def _shapes(element, inherited, mask, by_id):
    """Yields each shape below `element`, carrying all that it inherits, with the innermost mask that applies to it."""
    attributes = _inherit(inherited, element.attrib)
    if "clip-path" in element.attrib:
        clip = by_id[element.get("clip-path")[len("url(#") : -1]]
        mask = ElementTree.Element("g", {"data-mask": "true"})
        placement = {"transform": attributes.get("transform", "")}
        mask.extend(shape for shape, _ in _shapes(clip, placement, None, by_id))

    if element.tag == "use":
        target = by_id[element.get("href")[1:]]
        # A symbol in these sets is always used at its own size.
        left, top = map(float, target.get("viewBox", "0 0").split()[:2])
        offset = f"translate({float(element.get('x', 0)) - left} {float(element.get('y', 0)) - top})"
        yield from _shapes(target, _inherit(attributes, {"transform": offset}), mask, by_id)
    elif element.tag in ("svg", "g", "symbol", "clipPath"):
        for child in element:
            if child.tag not in NOT_DRAWN:
                yield from _shapes(child, attributes, mask, by_id)
    else:
        yield ElementTree.Element(element.tag, attributes), mask


def _inherit(outer, own):
    result = outer | {name: value for name, value in own.items() if name not in ("id", "href", "clip-path", "viewBox")}
    if "transform" in outer and "transform" in own:
        result["transform"] = f"{outer['transform']} {own['transform']}"
    if "opacity" in outer and "opacity" in own:
        result["opacity"] = str(float(outer["opacity"]) * float(own["opacity"]))
    return result
