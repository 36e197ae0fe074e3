"""Things that fly at the pair, on the level sheet "Sprites/k4vleveldata": the three
obstacles (a rolling spiky ball, a buzzing bee and a meteor), the blast that ends a hit
obstacle, the HUD life puff and the three collectables (life, night, surprise).
An obstacle's first frame gives its sprite the box that collisions test, so each kind keeps
one frame size with little empty border."""

import math

import draw as d
from model import ENDLESS, Anim, Art, Frame, Sheet

SHEET = "Sprites/k4vleveldata.plist"
LEVEL_USE = "level frames: obstacles, collectables, blast, puff, dust, life effect, score pop-ups (level batch)"


def _spiky_ball(turn):
    def draw_ball(ctx):
        body = d.hexc("a05cf0")
        spikes = 9
        ctx.new_sub_path()
        for i in range(spikes * 2):
            r = 21 if i % 2 == 0 else 14.5
            a = math.radians(turn + i * 180 / spikes)
            ctx.line_to(r * math.cos(a), r * math.sin(a))
        ctx.close_path()
        d.paint(ctx, d.hexc("ffffff"), line=2.2)
        d.ellipse(ctx, 0, 0, 15, 15)
        d.paint(ctx, body)
        d.shine(ctx, -5, -6, 7, 4)
        for x in (-5.5, 5.5):
            d.ellipse(ctx, x - 3, -1, 3.8, 4.4)
            d.paint(ctx, d.WHITE, shaded=False, line=1.4)
            d.ellipse(ctx, x - 4.2, -0.5, 1.9, 2.2)
            d.flat(ctx, d.OUTLINE)
            ctx.move_to(x - 7, -7 + (1 if x < 0 else 3))
            ctx.line_to(x + 1, -7 + (3 if x < 0 else 1))
            d.stroke(ctx, width=2)
        ctx.move_to(-7, 8)
        ctx.curve_to(-3, 5, 1, 5, 4, 8)
        d.stroke(ctx, width=2)
    return Frame(f"k4voba_{turn // 10 + 1:02d}", 46, 46, draw_ball)


def _bee(flap):
    def draw_bee(ctx):
        ctx.translate(0, 6)
        wing = [(-4, -16, -20), (-2, -19, 5)][flap]
        for dx in (0, 8):
            d.ellipse(ctx, wing[0] + dx, wing[1], 8, 11, wing[2] + dx)
            d.paint(ctx, d.hexc("e6f7ff"), alpha=0.85, line=1.8)
        d.ellipse(ctx, 2, 3, 18, 13)
        d.paint(ctx, d.hexc("ffd23a"))
        ctx.save()
        d.ellipse(ctx, 2, 3, 18, 13)
        ctx.clip()
        for x in (0, 11):
            ctx.rectangle(x, -12, 5, 30)
            d.flat(ctx, d.OUTLINE, 0.9)
        ctx.restore()
        d.ellipse(ctx, 2, 3, 18, 13)
        d.stroke(ctx, width=2.2)
        ctx.move_to(19, 5)
        ctx.line_to(25, 7)
        d.stroke(ctx, width=2.4)
        d.ellipse(ctx, -12, 0, 10, 10)
        d.paint(ctx, d.hexc("ffd23a"))
        d.ellipse(ctx, -15, -1, 3.6, 4.2)
        d.paint(ctx, d.WHITE, shaded=False, line=1.4)
        d.ellipse(ctx, -16.2, -0.5, 1.8, 2.1)
        d.flat(ctx, d.OUTLINE)
        ctx.move_to(-19, -7)
        ctx.line_to(-12, -5)
        d.stroke(ctx, width=2)
        for ax in (-16, -9):
            ctx.move_to(ax, -8)
            ctx.line_to(ax - 3, -16)
            d.stroke(ctx, width=1.8)
            d.ellipse(ctx, ax - 3, -17, 2, 2)
            d.flat(ctx, d.OUTLINE)
        d.shine(ctx, -2, -3, 7, 3)
    return Frame(f"k4vobb_{flap + 1:02d}", 54, 62, draw_bee)


def _meteor(flicker):
    def draw_meteor(ctx):
        ctx.translate(-8, 0)
        tongues = [(6, -7, 12, 5), (8, 0, 15, 6), (6, 7, 10, 4)]
        for i, (x, y, length, width) in enumerate(tongues):
            stretch = length + (4 if (i + flicker) % 2 else -3)
            d.capsule(ctx, x, y, x + stretch, y + (flicker - 1) * 1.5, width * 2)
            d.flat(ctx, d.hexc("ff7a2a"), 0.9)
            d.capsule(ctx, x, y, x + stretch * 0.6, y, width)
            d.flat(ctx, d.hexc("ffe16b"), 0.95)
        d.ellipse(ctx, -4, 0, 16, 15, 10 * flicker)
        d.paint(ctx, d.hexc("8a5a44"))
        for cx, cy, r in ((-9, -5, 3.5), (2, 5, 4), (-2, -9, 2.2)):
            d.ellipse(ctx, cx, cy, r, r)
            d.flat(ctx, d.darker(d.hexc("8a5a44"), 0.35))
        d.shine(ctx, -10, -7, 6, 3)
        d.eye(ctx, -11, 1, 4, "open", (-1, 0.2))
        d.eye(ctx, -1, 1, 4, "open", (-1, 0.2))
        ctx.move_to(-15, -5)
        ctx.line_to(-7, -3)
        ctx.move_to(-5, -3)
        ctx.line_to(3, -5)
        d.stroke(ctx, width=2)
    return Frame(f"k4vobc_{flicker + 1:02d}", 60, 40, draw_meteor)


def _blast(step, steps=6):
    def draw_blast(ctx):
        t = (step + 1) / steps
        fade = 1 - max(0.0, (t - 0.5) * 2)
        radius = 10 + 34 * t
        d.star_path(ctx, 0, 0, radius, radius * 0.55, points=9, rotation=step * 9)
        d.paint(ctx, d.hexc("ffb627"), alpha=fade, line=2.4)
        d.star_path(ctx, 0, 0, radius * 0.7, radius * 0.4, points=7, rotation=-step * 11)
        d.flat(ctx, d.hexc("fff4b0"), fade)
        for i in range(8):
            a = math.radians(i * 45 + step * 7)
            r = radius * 1.05
            d.sparkle(ctx, r * math.cos(a), r * math.sin(a), 5 * fade + 1, d.WHITE, fade)
    return Frame(f"k4vblst_{step + 1:02d}", 100, 100, draw_blast)


def _puff(step, steps=5):
    def draw_puff(ctx):
        t = (step + 1) / steps
        fade = 1 - max(0.0, (t - 0.4) / 0.6)
        for i in range(6):
            a = math.radians(i * 60 + 20)
            r = 6 + 14 * t
            d.ellipse(ctx, r * math.cos(a), r * math.sin(a), 7 + 5 * t, 7 + 5 * t)
            d.paint(ctx, d.hexc("fff1f6"), alpha=fade, line=1.8)
        d.sparkle(ctx, 0, 0, 10 * (1 - t) + 3, d.hexc("ffe14d"), fade)
    return Frame(f"k4vpuff_{step + 1:02d}", 64, 64, draw_puff)


def _heart(step):
    def draw_heart(ctx):
        beat = [1.0, 1.12, 0.96, 1.0][step]
        d.glow(ctx, 0, 0, 25, d.hexc("ffb3c6"), 0.7)
        d.heart_path(ctx, 0, 1, 34 * beat)
        d.paint(ctx, d.hexc("ff3d6e"), line=2.6)
        d.shine(ctx, -7, -6, 6, 4)
        d.sparkle(ctx, 13, -12, [4, 6, 3, 5][step])
    return Frame(f"k4vclt01_{step + 1:02d}", 56, 56, draw_heart)


def _moon(step):
    def draw_moon(ctx):
        d.glow(ctx, 0, 0, 26, d.hexc("b9c6ff"), 0.7)
        d.crescent(ctx, 18, 9, -7, 14)
        d.paint(ctx, d.hexc("ffe98a"))
        d.eye(ctx, -6, 0, 3.2, "shut", skin=d.hexc("ffe98a"))
        ctx.move_to(-10, 8)
        ctx.curve_to(-7, 11, -3, 11, -1, 9)
        d.stroke(ctx, width=1.8)
        for i, (x, y) in enumerate(((14, 8), (18, -14), (-18, -16))):
            d.sparkle(ctx, x, y, 5 if (i + step) % 2 else 3, d.hexc("fffbe0"))
    return Frame(f"k4vclt02_{step + 1:02d}", 56, 56, draw_moon)


def _surprise(step):
    def draw_gift(ctx):
        hop = [0, -2, -3, -1][step]
        d.glow(ctx, 0, 0, 26, d.hexc("c7ffb0"), 0.7)
        ctx.save()
        ctx.translate(0, hop)
        d.rounded_rect(ctx, -14, -6, 28, 22, 4)
        d.paint(ctx, d.hexc("37c45c"))
        d.rounded_rect(ctx, -17, -12, 34, 9, 3)
        d.paint(ctx, d.hexc("4fe07a"))
        ctx.rectangle(-3.5, -12, 7, 28)
        d.paint(ctx, d.hexc("ffd23a"), line=1.6)
        for side in (-1, 1):
            d.ellipse(ctx, side * 7, -16, 7, 4.5, side * 25)
            d.paint(ctx, d.hexc("ffd23a"), line=1.8)
        ctx.restore()
        d.text(ctx, "?", 0, 5 + hop, 15, d.WHITE, line=3)
        d.sparkle(ctx, 16, -16, [3, 6, 4, 2][step])
    return Frame(f"k4vclt03_{step + 1:02d}", 56, 56, draw_gift)


def art(res):
    balls = [_spiky_ball(turn) for turn in range(0, 40, 10)]
    bees = [_bee(flap) for flap in (0, 1)]
    meteors = [_meteor(flicker) for flicker in range(3)]
    blast = [_blast(i) for i in range(6)]
    puff = [_puff(i) for i in range(5)]
    hearts, moons, gifts = ([make(i) for i in range(4)] for make in (_heart, _moon, _surprise))

    def A(name, frames, units, loops, use):
        return Anim(name, SHEET, [(f.name, units) for f in frames], loops, use)

    anims = [A("k4voba", balls, 0.8, ENDLESS, "spiky ball rolling along its tract"),
             A("k4vobb", bees, 0.6, ENDLESS, "bee buzzing along its tract"),
             A("k4vobc", meteors, 0.7, ENDLESS, "meteor flaming along its tract"),
             A("k4vblst", blast, 0.8, 1, "blast of a hit obstacle"),
             A("k4vblst_1", puff, 1, 1, "puff on the HUD life slot that changed"),
             A("k4vclt01", hearts, 1.5, ENDLESS, "life collectable, a beating heart"),
             A("k4vclt02", moons, 2, ENDLESS, "night collectable, a sleepy moon"),
             A("k4vclt03", gifts, 1.5, ENDLESS, "surprise collectable, a hopping gift")]
    frames = balls + bees + meteors + blast + puff + hearts + moons + gifts
    return Art(sheets=[Sheet(SHEET, frames, use=LEVEL_USE)], anims=anims)
