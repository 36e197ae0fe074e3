"""Shelf packing of rectangles into one picture, shared by the sheet packer and the font maker."""

import math


def pack(items, padding):
    """Places (key, width, height) items in rows, tallest first, `padding` pixels apart.

    Returns (width, height, {key: (x, y)}). The order depends only on sizes and keys, so the
    same items always give the same layout. Items of zero area get no place.
    """
    boxes = sorted((item for item in items if item[1] > 0 and item[2] > 0),
                   key=lambda item: (-item[2], -item[1], item[0]))
    if not boxes:
        return 1, 1, {}
    area = sum((w + padding) * (h + padding) for _, w, h in boxes)
    # A power-of-two width near the square root keeps the picture roughly square.
    width = max(max(w for _, w, _ in boxes), 1 << math.ceil(math.log2(math.sqrt(area))))

    places = {}
    x = y = row_height = 0
    for key, w, h in boxes:
        if x > 0 and x + w > width:
            x, y = 0, y + row_height + padding
            row_height = 0
        places[key] = (x, y)
        x += w + padding
        row_height = max(row_height, h)
    return width, y + row_height, places
