"""The tract files: paths from right to left past the pair.

A path is drawn as a few shape keys (x, height above the ground); between them the height
follows a half cosine, so the path is smooth, and control points are written every `chord`
pixels along x so that things move at the speed the playfield asks for (playfield.py).
Near the pair every path is level, so what reaches the pair is at its path's height.
"""

import math


def _shape(keys, chord):
    """Control points (x, y up) every `chord` pixels from the first key's x to the last's."""
    points = []
    x = keys[0][0]
    end = keys[-1][0]
    while x > end:
        for (x0, y0), (x1, y1) in zip(keys, keys[1:]):
            if x1 <= x <= x0:
                t = (x0 - x) / (x0 - x1)
                points.append((x, y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2))
                break
        x -= chord
    points.append(keys[-1])
    return [(int(px), round(py)) for px, py in points]


def _file(name, what, field, points):
    lines = [f"# {name}: {what}",
             "# Written by tools/contentmake; x from the left edge, y from the top edge.",
             "[GENERAL]",
             f"noofPoints = {len(points)}",
             "[POINTS]"]
    lines += [f"{x}, {field.height - y}" for x, y in points]
    return "\n".join(lines) + "\n"


def tract_files(field):
    """File name under Raw/ to its text."""
    f = field
    near = f.pair_x + round(160 * f.scale)   # level from here ...
    past = f.pair_x - round(120 * f.scale)   # ... to here
    s = f.scale
    paths = {
        "qvob01.tract": ("high obstacles: swoop down from the sky to Zuk's height, level past the pair, climb away",
                         [(f.enter_x, f.high_path + round(70 * s)), (near, f.high_path),
                          (past, f.high_path), (f.leave_x, f.high_path + round(60 * s))]),
        "qvob02.tract": ("a spare path between the two heights (loaded, not followed)",
                         [(f.enter_x, (f.low_path + f.high_path) // 2), (f.leave_x, (f.low_path + f.high_path) // 2)]),
        "qvob03.tract": ("low obstacles: skim in over the ground, level past the pair",
                         [(f.enter_x, f.low_path + round(40 * s)), (near, f.low_path),
                          (f.leave_x, f.low_path)]),
        # The collectable waits off the right edge for about eight seconds at the start speed
        # (480 frames, two tract points per control point), so that one comes every ten
        # seconds or so however often the spawner asks for one.
        "qvcolt01.tract": ("collectables: wait off the right edge, float in, pass at jump height",
                           [(f.enter_x + 240 * f.chord, f.collect_path + round(60 * s)),
                            (f.enter_x, f.collect_path + round(60 * s)), (near, f.collect_path),
                            (past, f.collect_path), (f.leave_x, f.collect_path + round(40 * s))]),
        "qvcolt02.tract": ("a spare collectable path (loaded, not followed)",
                           [(f.enter_x, f.collect_path), (f.leave_x, f.collect_path)]),
    }
    return {name: _file(name, what, f, _shape(keys, f.chord)) for name, (what, keys) in paths.items()}
