"""Writes property lists in the XML dialect the platform reads, always with the same bytes:
keys in the order given, integers as <integer>, other numbers as <real>, text as <string>."""

from xml.sax.saxutils import escape

HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n'


def _value(value, depth):
    pad = "    " * depth
    if isinstance(value, bool):
        return [f"{pad}<{'true' if value else 'false'}/>"]
    if isinstance(value, int):
        return [f"{pad}<integer>{value}</integer>"]
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return [f"{pad}<real>{text}</real>"]
    if isinstance(value, str):
        return [f"{pad}<string>{escape(value)}</string>"]
    if isinstance(value, dict):
        lines = [f"{pad}<dict>"]
        for key, item in value.items():
            lines.append(f"{pad}    <key>{escape(str(key))}</key>")
            lines.extend(_value(item, depth + 1))
        lines.append(f"{pad}</dict>")
        return lines
    raise TypeError(f"no plist form for {value!r}")


def dumps(root):
    """The whole document for a root dictionary."""
    return HEADER + "\n".join(_value(root, 0)) + "\n</plist>\n"


def numbered(items):
    """A dictionary keyed "1", "2", ... in the order of `items`, as layouts and animations want."""
    return {str(i): item for i, item in enumerate(items, 1)}
