"""Zuk and Dax as drawable poses. Coordinates: design units, origin on the ground under the
middle of the pair, x to the right (the way they run), y downwards, so heights above the
ground are negative y. Dax is the round orange three-eyed carrier; Zuk the small teal
one-eyed rider with an antenna, seated on Dax's head."""

import math
from contextlib import contextmanager
from dataclasses import dataclass

import draw as d

DAX = d.hexc("ff8a3d")
DAX_BELLY = d.hexc("ffd79e")
DAX_FEET = d.hexc("b8481a")
ZUK = d.hexc("3fc8e4")
ZUK_FEET = d.hexc("1f7fb0")
ANTENNA = d.hexc("ffe14d")
BLUSH = d.hexc("ff5f7e")

SEAT = 62          # Zuk's bottom above Dax's body base when he rides
BODY_Y = -36       # centre of Dax's body above its base
LEGS = 7           # the body's base stands this high on Dax's legs
RIDE = SEAT + LEGS  # Zuk's bottom above the ground when he rides a standing Dax
ZUK_BODY_Y = -19   # centre of Zuk's body above his bottom


@dataclass(frozen=True)
class Dax:
    x: float = 0
    h: float = 0            # feet above the ground
    squash: float = 0       # > 0 flattens, < 0 stretches
    tilt: float = 0         # degrees, clockwise, around the body
    legs: str = "stand"     # stand, run, tuck, kick
    phase: float = 0        # run cycle, 0 to 1
    arms: str = "hold"      # hold, up, out, down
    eyes: str = None        # None: eyes left to the eye sprite
    look: tuple = (1, 0)
    mouth: str = "smile"    # smile, grin, o, ouch, flat
    spin: float = 0


@dataclass(frozen=True)
class Zuk:
    x: float = 0
    y: float = 0            # seated: lift above the seat; free: bottom above the ground
    seated: bool = True
    squash: float = 0
    tilt: float = 0
    legs: str = "dangle"    # dangle, run, tuck, kick
    phase: float = 0
    arms: str = "grip"      # grip, up, out
    eyes: str = None
    look: tuple = (1, 0)
    mouth: str = "smile"
    spin: float = 0


@contextmanager
def saved(ctx):
    ctx.save()
    try:
        yield
    finally:
        ctx.restore()


def _squash(ctx, amount, pivot_y):
    ctx.translate(0, pivot_y)
    ctx.scale(1 + amount * 0.55, 1 - amount)
    ctx.translate(0, -pivot_y)


def _rotate(ctx, degrees, cx, cy):
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(degrees))
    ctx.translate(-cx, -cy)


@contextmanager
def dax_space(ctx, dax, body=True):
    """Dax's own coordinates: his feet's ground at y 0, or with `body` his body's base."""
    with saved(ctx):
        ctx.translate(dax.x, -dax.h)
        _squash(ctx, dax.squash, 0)
        _rotate(ctx, dax.tilt, 0, BODY_Y - LEGS)
        if body:
            ctx.translate(0, -LEGS)
        yield


@contextmanager
def zuk_space(ctx, zuk, dax=None):
    with saved(ctx):
        if zuk.seated and dax is not None:
            ctx.translate(dax.x, -dax.h)
            _squash(ctx, dax.squash, 0)
            _rotate(ctx, dax.tilt, 0, BODY_Y - LEGS)
            ctx.translate(-4 + zuk.x, -LEGS - SEAT - zuk.y)
        else:
            ctx.translate(zuk.x, -zuk.y)
        _squash(ctx, zuk.squash, 0)
        _rotate(ctx, zuk.tilt, 0, ZUK_BODY_Y)
        yield


def _mouth(ctx, kind, x, y, w):
    if kind == "smile":
        ctx.move_to(x - w, y - w * 0.2)
        ctx.curve_to(x - w * 0.4, y + w * 0.7, x + w * 0.4, y + w * 0.7, x + w, y - w * 0.2)
        d.stroke(ctx, width=d.LINE * 0.85)
    elif kind == "grin":
        ctx.move_to(x - w * 1.1, y - w * 0.3)
        ctx.curve_to(x - w * 0.5, y + w * 1.3, x + w * 0.5, y + w * 1.3, x + w * 1.1, y - w * 0.3)
        ctx.close_path()
        d.paint(ctx, d.hexc("a3213f"), line=d.LINE * 0.85, shaded=False)
    elif kind == "o":
        d.ellipse(ctx, x, y + w * 0.2, w * 0.45, w * 0.55)
        d.paint(ctx, d.hexc("a3213f"), line=d.LINE * 0.8, shaded=False)
    elif kind == "ouch":
        ctx.move_to(x - w, y + w * 0.3)
        for i in range(1, 5):
            ctx.line_to(x - w + i * w / 2, y + (w * -0.2 if i % 2 else w * 0.3))
        d.stroke(ctx, width=d.LINE * 0.85)
    else:
        ctx.move_to(x - w * 0.7, y)
        ctx.line_to(x + w * 0.7, y)
        d.stroke(ctx, width=d.LINE * 0.85)


def _dax_feet(dax):
    if dax.legs == "run":
        feet = []
        for i, hip in enumerate((-15, 15)):
            angle = 2 * math.pi * (dax.phase + i / 2)
            feet.append((hip + 9 * math.cos(angle), -5 * max(0.0, math.sin(angle))))
        return feet
    return {"stand": [(-16, 0), (16, 0)], "tuck": [(-13, -9), (15, -9)],
            "kick": [(-25, -4), (24, -2)]}[dax.legs]


_DAX_HANDS = {"hold": [(-26, -62), (20, -64)], "up": [(-44, -80), (42, -82)],
              "out": [(-52, -46), (52, -48)], "down": [(-40, -18), (40, -18)]}


def _dax_arms(ctx, dax):
    for (hx, hy), side in zip(_DAX_HANDS[dax.arms], (-1, 1)):
        d.capsule(ctx, side * 30, -42, hx, hy, 11)
        d.paint(ctx, DAX)
        d.ellipse(ctx, hx, hy, 7, 7)
        d.paint(ctx, DAX)


def dax_eyes(ctx, dax, kind, look=None, spin=None):
    look = look if look is not None else dax.look
    spin = spin if spin is not None else dax.spin
    with dax_space(ctx, dax):
        d.eye(ctx, -5, -42, 8.5, kind, look, DAX, spin)
        d.eye(ctx, 16, -42, 8.5, kind, look, DAX, spin + 60)
        d.eye(ctx, 6, -54, 5.5, kind, look, DAX, spin + 120)


def zuk_eye(ctx, zuk, dax, kind, look=None, spin=None):
    look = look if look is not None else zuk.look
    spin = spin if spin is not None else zuk.spin
    with zuk_space(ctx, zuk, dax):
        d.eye(ctx, 5, -22, 10, kind, look, ZUK, spin)


def draw_dax(ctx, dax, arms=True):
    with dax_space(ctx, dax, body=False):
        for fx, fy in _dax_feet(dax):
            hip = -16 if fx < 0 else 16
            d.capsule(ctx, hip * 0.9, -14 - LEGS, fx, fy - 6, 13)
            d.paint(ctx, d.darker(DAX, 0.12))
            d.ellipse(ctx, fx + 3, fy - 4.5, 10, 6)
            d.paint(ctx, DAX_FEET)
    with dax_space(ctx, dax):
        for i, (ex, ey) in enumerate(((-27, -58), (24, -61))):
            if dax.legs == "run":  # the ears bounce with the steps
                ey += 1.8 * math.sin(2 * math.pi * (dax.phase + i / 2))
            d.ellipse(ctx, ex, ey, 11, 11)
            d.paint(ctx, DAX)
            d.ellipse(ctx, ex, ey, 5.5, 5.5)
            d.flat(ctx, BLUSH, 0.55)
        d.ellipse(ctx, 0, BODY_Y, 37, 31)
        d.paint(ctx, DAX)
        d.ellipse(ctx, 5, -22, 23, 14)
        d.flat(ctx, DAX_BELLY)
        d.shine(ctx, -15, -54, 14, 8)
        d.ellipse(ctx, 29, -31, 5, 3)
        d.flat(ctx, BLUSH, 0.5)
        _mouth(ctx, dax.mouth, 13, -28, 7)
    if dax.eyes:
        dax_eyes(ctx, dax, dax.eyes)
    if arms:
        with dax_space(ctx, dax):
            _dax_arms(ctx, dax)


def _zuk_feet(zuk):
    if zuk.legs == "run":
        bob = math.sin(2 * math.pi * zuk.phase) * 2.5
        return [(-9, -1 - bob), (9, -1 + bob)]
    return {"dangle": [(-9, -1), (9, -1)], "tuck": [(-7, -5), (8, -5)],
            "kick": [(-15, 0), (14, 1)]}[zuk.legs]


_ZUK_HANDS = {"grip": [(-22, -5), (22, -5)], "up": [(-28, -40), (30, -40)], "out": [(-34, -20), (34, -20)]}


def draw_zuk(ctx, zuk, dax=None):
    with zuk_space(ctx, zuk, dax):
        sway = math.sin(2 * math.pi * zuk.phase) * 3
        ctx.move_to(2, -34)
        ctx.curve_to(0, -44, 8 + sway, -46, 7 + sway, -54)
        d.stroke(ctx, width=d.LINE * 2.2)
        ctx.move_to(2, -34)
        ctx.curve_to(0, -44, 8 + sway, -46, 7 + sway, -54)
        d.stroke(ctx, d.darker(ZUK, 0.1), width=d.LINE * 1.1)
        d.ellipse(ctx, 7 + sway, -56, 5.5, 5.5)
        d.paint(ctx, ANTENNA)
        for fx, fy in _zuk_feet(zuk):
            d.ellipse(ctx, fx, fy - 2, 6.5, 4.5)
            d.paint(ctx, ZUK_FEET)
        for (hx, hy), side in zip(_ZUK_HANDS[zuk.arms], (-1, 1)):
            d.capsule(ctx, side * 16, -17, hx, hy, 7)
            d.paint(ctx, ZUK)
        d.ellipse(ctx, 0, ZUK_BODY_Y, 21, 19)
        d.paint(ctx, ZUK)
        d.shine(ctx, -9, -29, 8, 5)
        d.ellipse(ctx, 16, -12, 3.5, 2.2)
        d.flat(ctx, BLUSH, 0.5)
        _mouth(ctx, zuk.mouth, 7, -9, 4.5)
    if zuk.eyes:
        zuk_eye(ctx, zuk, dax, zuk.eyes)


def dizzy_stars(ctx, x, y, turn, count=3, radius=18):
    """Little stars circling a dazed head, seen from the side."""
    for i in range(count):
        angle = math.radians(turn + i * 360 / count)
        px, py = x + radius * math.cos(angle), y + radius * 0.35 * math.sin(angle)
        d.star_path(ctx, px, py, 5.5, 2.4)
        d.paint(ctx, d.hexc("ffe14d"), line=1.4)


def scene(ctx, dax=None, zuk=None, zuk_behind=False, zoom=1.0, stars=None, extra=None):
    """Draws the pair: Dax, then Zuk (seated Zuk follows Dax), then Dax's holding arms."""
    with saved(ctx):
        if zoom != 1.0:
            ctx.scale(zoom, zoom)
        seat_dax = dax if (zuk is not None and zuk.seated) else None
        if zuk is not None and zuk_behind:
            draw_zuk(ctx, zuk, seat_dax)
        if dax is not None:
            draw_dax(ctx, dax, arms=not (zuk is not None and zuk.seated and dax.arms == "hold"))
        if zuk is not None and not zuk_behind:
            draw_zuk(ctx, zuk, seat_dax)
        if dax is not None and zuk is not None and zuk.seated and dax.arms == "hold":
            with dax_space(ctx, dax):
                _dax_arms(ctx, dax)
        if stars is not None:
            dizzy_stars(ctx, *stars)
        if extra is not None:
            extra(ctx)

