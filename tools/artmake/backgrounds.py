"""Window-sized scenery. The game world's sheet "Background/k4vgwbg00": the landscape over
the world's colour gradient (hills and the ground; its sky is left clear so the gradient
shows), the night sky of the night mode and loose clouds. The title sheet
"Sprites/k4vtitle": a full title picture, the logo, the big pair and the loading dots, for
the loading screen and the main menu; and the splash picture "Sprites/k4vsplash.png".
Window-sized frames are drawn at the set's own window size, the rest at the set's scale."""

import math
import random

import cairo

import cast
import draw as d
from model import ENDLESS, Anim, Art, Frame, Picture, Sheet

WORLD_SHEET = "Background/k4vgwbg00.plist"
TITLE_SHEET = "Sprites/k4vtitle.plist"
GROUND = 82  # design units from the window's bottom to the line the pair runs on

GRASS, GRASS_DARK, SOIL = d.hexc("63c53c"), d.hexc("3f9a2a"), d.hexc("c98a4b")


def _design(res):
    return res.width / res.scale, res.height / res.scale


# Pixels the game world's scenery reaches past each edge of the window, so that the world's
# shake (under a pixel) never shows what lies behind it.
BLEED = 4


def _window_frame(name, res, draw, bleed=0):
    """A picture of the window's size drawn in design units, with `bleed` more pixels of the
    same drawing on every side (the drawings reach past the window's edges)."""
    def draw_window(ctx, res=res):
        ctx.translate(bleed, bleed)
        ctx.scale(res.scale, res.scale)
        draw(ctx, *_design(res))
    return Frame(name, 0, 0, draw_window, pixels=(res.width + 2 * bleed, res.height + 2 * bleed))


def _hills(ctx, w, h, base, height, colour, alpha, seed, bumps):
    rng = random.Random(seed)
    ctx.move_to(-10, h)
    ctx.line_to(-10, base)
    x = -10
    while x < w + 10:
        step = w / bumps * rng.uniform(0.7, 1.3)
        top = base - height * rng.uniform(0.55, 1.0)
        ctx.curve_to(x + step * 0.25, top, x + step * 0.75, top, x + step, base - height * rng.uniform(0.05, 0.3))
        x += step
    ctx.line_to(w + 10, h)
    ctx.close_path()
    d.paint(ctx, colour, alpha=alpha, line=d.LINE if alpha > 0.9 else 0)


def _bush(ctx, x, y, size, colour):
    for dx, dy, r in ((-0.6, 0, 0.55), (0.6, 0, 0.55), (0, -0.35, 0.7)):
        d.ellipse(ctx, x + dx * size, y + dy * size, r * size, r * size * 0.9)
        d.paint(ctx, colour)
    d.shine(ctx, x - size * 0.2, y - size * 0.6, size * 0.35, size * 0.18, 0.4)


def _tree(ctx, x, y, size):
    d.rounded_rect(ctx, x - size * 0.12, y - size * 1.1, size * 0.24, size * 1.1, size * 0.08)
    d.paint(ctx, d.hexc("9c6233"))
    for dx, dy, r in ((-0.35, -1.25, 0.45), (0.35, -1.3, 0.45), (0, -1.65, 0.55)):
        d.ellipse(ctx, x + dx * size, y + dy * size, r * size, r * size)
        d.paint(ctx, d.hexc("4fb842"))
    d.shine(ctx, x - size * 0.2, y - size * 1.9, size * 0.3, size * 0.15, 0.45)


def _flowers(ctx, w, y, seed):
    rng = random.Random(seed)
    for _ in range(int(w / 26)):
        x = rng.uniform(0, w)
        colour = rng.choice([d.hexc("ffe14d"), d.hexc("ff7eb6"), d.WHITE, d.hexc("b48cff")])
        fy = y + rng.uniform(6, 26)
        for i in range(5):
            a = math.radians(i * 72)
            d.ellipse(ctx, x + 2.6 * math.cos(a), fy + 2.6 * math.sin(a), 2.2, 2.2)
            d.flat(ctx, colour)
        d.ellipse(ctx, x, fy, 1.6, 1.6)
        d.flat(ctx, d.hexc("ff9a1f"))


def _ground(ctx, w, h):
    top = h - GROUND
    ctx.move_to(-10, top)
    for i in range(int(w / 40) + 2):
        ctx.curve_to(i * 40 + 10, top - 3, i * 40 + 30, top - 3, i * 40 + 40, top)
    ctx.line_to(w + 10, h + 10)
    ctx.line_to(-10, h + 10)
    ctx.close_path()
    d.paint(ctx, SOIL)
    ctx.rectangle(-10, top - 2, w + 20, 20)
    d.paint(ctx, GRASS, line=0)
    for i in range(int(w / 12) + 1):
        x = i * 12
        ctx.move_to(x - 6, top + 17)
        ctx.curve_to(x - 3, top + 26, x + 3, top + 26, x + 6, top + 17)
    ctx.line_to(w + 10, top + 14)
    ctx.line_to(-10, top + 14)
    d.flat(ctx, GRASS)
    ctx.move_to(-10, top - 1)
    ctx.line_to(w + 10, top - 1)
    d.stroke(ctx, width=d.LINE)
    rng = random.Random(4)
    for _ in range(int(w / 30)):
        x, y = rng.uniform(0, w), rng.uniform(top + 32, h - 6)
        d.ellipse(ctx, x, y, rng.uniform(3, 7), rng.uniform(2, 4))
        d.flat(ctx, d.darker(SOIL, 0.2), 0.7)


def _landscape(ctx, w, h):
    """Hills and ground for the game world; the sky stays transparent."""
    ground = h - GROUND
    _hills(ctx, w, h, ground - 30, 120, d.hexc("f2f7ff"), 0.28, 1, 3)
    _hills(ctx, w, h, ground - 4, 70, d.hexc("8fd86a"), 1.0, 2, 5)
    for x, size in ((w * 0.1, 26), (w * 0.86, 30)):
        _tree(ctx, x, ground - 2, size)
    for x, size in ((w * 0.04, 15), (w * 0.3, 12), (w * 0.72, 14), (w * 0.97, 13)):
        _bush(ctx, x, ground - size * 0.5, size, d.hexc("4fb842"))
    _ground(ctx, w, h)
    _flowers(ctx, w, ground, 9)


def _sky(ctx, w, h, top, bottom):
    gradient = cairo.LinearGradient(0, 0, 0, h)
    gradient.add_color_stop_rgb(0, *top)
    gradient.add_color_stop_rgb(1, *bottom)
    ctx.set_source(gradient)
    ctx.rectangle(-10, -10, w + 20, h + 20)
    ctx.fill()


def _night(ctx, w, h):
    _sky(ctx, w, h, d.hexc("0e1240"), d.hexc("3b2f7a"))
    rng = random.Random(21)
    for _ in range(int(w * h / 2600)):
        x, y, s = rng.uniform(0, w), rng.uniform(0, h * 0.8), rng.uniform(0.6, 1.8)
        d.ellipse(ctx, x, y, s, s)
        d.flat(ctx, d.WHITE, rng.uniform(0.4, 1.0))
    for _ in range(10):
        d.sparkle(ctx, rng.uniform(0, w), rng.uniform(0, h * 0.6), rng.uniform(4, 8), d.hexc("fff6c8"))
    mx, my = w * 0.58, h * 0.3
    d.glow(ctx, mx, my, 90, d.hexc("c9d2ff"), 0.45)
    d.ellipse(ctx, mx, my, 38, 38)
    d.paint(ctx, d.hexc("fff4c2"))
    for cx, cy, r in ((-12, -8, 7), (10, 6, 9), (14, -14, 4), (-10, 16, 5)):
        d.ellipse(ctx, mx + cx, my + cy, r, r)
        d.flat(ctx, d.hexc("e9dc9c"), 0.8)
    _hills(ctx, w, h, h - GROUND - 20, 90, d.hexc("1d1852"), 0.85, 5, 4)


def _cloud(size, seed):
    """One silhouette: four puffs on a rounded base, outlined once all round. The outline is
    stroked at twice its width and the fill laid over it, which leaves only its outer half."""
    def draw_cloud(ctx):
        rng = random.Random(seed)
        puffs = [(-0.55, 0.1, 0.38), (0.55, 0.12, 0.36), (-0.1, -0.12, 0.5), (0.3, -0.05, 0.42)]
        puffs = [(dx, dy, r * rng.uniform(0.9, 1.1)) for dx, dy, r in puffs]

        def silhouette():
            for dx, dy, r in puffs:
                d.ellipse(ctx, dx * size, dy * size, r * size, r * size * 0.85)
            d.rounded_rect(ctx, -size * 0.75, 0, size * 1.5, size * 0.42, size * 0.21)

        silhouette()
        d.stroke(ctx, d.hexc("b9c9e6"), width=4.4)
        silhouette()
        ctx.set_source(d.shade(ctx, d.WHITE, 0, 0.12))
        ctx.fill()
    return Frame(f"k4vgwcloud{seed:02d}", size * 2.1, size * 1.2, draw_cloud)


# The title scene's clouds: centre as shares of the window's width and of its height from
# the top, and size. The menu and the loading screen show them drifting, as animations
# (the layouts place them at the same shares); the splash picture has them still.
TITLE_CLOUDS = ((0.12, 0.16, 34), (0.86, 0.12, 28), (0.68, 0.3, 20))
DRIFT = 24        # design units a cloud drifts to and fro
DRIFT_STEPS = 12  # frames of one way


def _title_scene(ctx, w, h, clouds=True):
    _sky(ctx, w, h, d.hexc("52b8ff"), d.hexc("c8f0ff"))
    cx, cy = w * 0.5, h * 0.42
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 11)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + w * math.cos(a0), cy + w * math.sin(a0))
        ctx.line_to(cx + w * math.cos(a1), cy + w * math.sin(a1))
        ctx.close_path()
        d.flat(ctx, d.WHITE, 0.12)
    for x, y, size in TITLE_CLOUDS if clouds else ():
        with cast.saved(ctx):
            ctx.translate(w * x, h * y)
            _cloud(size, 3).draw(ctx)
    _landscape(ctx, w, h)


def _drifting_cloud(number, size, step):
    """Cloud `number` of the title scene, moved along its drift to `step`."""
    def draw(ctx):
        with cast.saved(ctx):
            ctx.translate(DRIFT * (step / (DRIFT_STEPS - 1) - 0.5), 0)
            _cloud(size, 3).draw(ctx)
    return Frame(f"k4vtitlecloud{number}_{step + 1:02d}", size * 2.1 + DRIFT + 4, size * 1.2, draw)


def _drift(number, frames, seconds_per_step):
    """To and fro, easing at both ends: the end frames hold twice as long."""
    units = seconds_per_step * 10
    there = [(f.name, units * (2 if i in (0, len(frames) - 1) else 1)) for i, f in enumerate(frames)]
    back = [(f.name, units) for f in reversed(frames[1:-1])]
    return Anim(f"k4vtitlecloud{number}", TITLE_SHEET, there + back, ENDLESS,
                f"cloud {number} of the title scene drifting to and fro (menu and loading screen)")


def _logo(ctx):
    with cast.saved(ctx):
        ctx.rotate(math.radians(-4))
        d.rounded_rect(ctx, -196, -58, 392, 116, 50)
        d.flat(ctx, d.OUTLINE, 0.22)
        d.text(ctx, "Zuk", -112, -4, 78, d.hexc("3fc8e4"), line=14)
        d.text(ctx, "&", 0, 6, 54, d.hexc("ffe14d"), line=12)
        d.text(ctx, "Dax", 108, -4, 78, d.hexc("ff8a3d"), line=14)
        for x, y, s in ((-186, -52, 12), (184, 44, 10), (34, -58, 8)):
            d.sparkle(ctx, x, y, s)


# The title pair's idle loop: standing happy, a hop, and Zuk waving.
_TITLE_POSES = [
    (cast.Dax(eyes="happy", arms="hold", mouth="grin"), cast.Zuk(eyes="open", arms="up", mouth="grin"), 0),
    (cast.Dax(eyes="happy", arms="hold", mouth="grin", squash=0.08), cast.Zuk(eyes="happy", arms="up", mouth="grin"), 0),
    (cast.Dax(eyes="open", arms="hold", mouth="grin", legs="kick", h=4),
     cast.Zuk(eyes="happy", arms="up", mouth="grin", legs="kick"), 30),
    (cast.Dax(eyes="open", arms="hold", mouth="smile"), cast.Zuk(eyes="open", arms="out", mouth="grin", tilt=8), 60),
    (cast.Dax(eyes="half", arms="hold", mouth="smile"), cast.Zuk(eyes="open", arms="up", mouth="o", tilt=-6), 90),
]


def _big_pair(pose=0):
    dax, zuk, turn = _TITLE_POSES[pose]

    def draw_big_pair(ctx):
        with cast.saved(ctx):
            ctx.scale(2, 2)
            ctx.translate(0, 67)
            cast.scene(ctx, dax, zuk)
        for i, (x, y, s) in enumerate(((-84, -90, 10), (88, -60, 8), (70, -130, 6))):
            d.sparkle(ctx, x, y, s * (0.7 + 0.3 * math.cos(math.radians(turn * (i + 1)))), d.hexc("fff3a0"))
    return draw_big_pair


def _dots(step):
    def draw_dots(ctx):
        for i, colour in enumerate((d.hexc("3fc8e4"), d.hexc("ffe14d"), d.hexc("ff8a3d"))):
            hop = -10 * max(0.0, math.sin(math.pi * (step - i) / 2)) if 0 <= step - i <= 2 else 0
            d.ellipse(ctx, (i - 1) * 30, 6 + hop, 10, 10)
            d.paint(ctx, colour)
    return Frame(f"k4vloaddots_{step + 1:02d}", 100, 44, draw_dots)


def _splash(ctx, res):
    w, h = _design(res)
    ctx.scale(res.scale, res.scale)
    _title_scene(ctx, w, h)
    with cast.saved(ctx):
        ctx.translate(w * 0.38, h * 0.3)
        _logo(ctx)
    with cast.saved(ctx):
        ctx.translate(w * 0.74, h - GROUND - 128)
        _big_pair()(ctx)


def art(res):
    world = Sheet(WORLD_SHEET, [_window_frame("k4vgwbg00", res, _landscape, BLEED),
                                _window_frame("k4vgwnight", res, _night, BLEED),
                                _cloud(40, 1), _cloud(30, 2), _cloud(52, 3)],
                  use="game-world scenery: landscape over the colour gradient, night sky, clouds")
    dots = [_dots(i) for i in range(5)]
    pair = [Frame(f"k4vtitlepair_{i + 1:02d}", 250, 280, _big_pair(i)) for i in range(1, len(_TITLE_POSES))]
    clouds = [[_drifting_cloud(n, size, step) for step in range(DRIFT_STEPS)]
              for n, (_, _, size) in enumerate(TITLE_CLOUDS, 1)]
    cloudless = _window_frame("k4vtitlebg", res, lambda ctx, w, h: _title_scene(ctx, w, h, clouds=False))
    title = Sheet(TITLE_SHEET, [cloudless, Frame("k4vlogo", 420, 150, _logo),
                                Frame("k4vtitlepair", 250, 280, _big_pair())] + pair + dots + sum(clouds, []),
                  use="title picture without its clouds, logo, big pair, loading dots and drifting clouds "
                      "(loading screen, main menu)")
    drifts = [_drift(n, frames, 0.4 - 0.1 * (n - 1)) for n, frames in enumerate(clouds, 1)]
    loading = Anim("k4vloaddots", TITLE_SHEET, [(f.name, 1.5) for f in dots], ENDLESS,
                   "three dots hopping on the loading screen")
    idle = Anim("k4vtitlepair", TITLE_SHEET,
                [("k4vtitlepair", 12), (pair[0].name, 1.5), (pair[1].name, 2), (pair[0].name, 1.5),
                 ("k4vtitlepair", 8), (pair[2].name, 5), (pair[3].name, 4)], ENDLESS,
                "the title pair hopping and waving, for a \"CCAnimation\" entry on the menu or loading screen")
    splash = Picture("Sprites/k4vsplash.png", 0, 0, _splash, pixels=(res.width, res.height),
                     use="the splash screen's picture (01config.xml names it)")
    return Art(sheets=[world, title], anims=[loading, idle] + drifts, pictures=[splash])
