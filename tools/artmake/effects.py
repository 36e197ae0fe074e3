"""Short effects: the dust under the running pair, the life-collected burst and the score
pop-ups (all on the level sheet, which the level batch draws), and the drifting stars of
the game world (their texture and "Sprites/zukdaxstars.plist")."""

import math

import characters
import draw as d
from model import ENDLESS, Anim, Art, Extra, Frame, Picture, Sheet
from obstacles import LEVEL_USE, SHEET

DUST = d.hexc("ecd6a6")


def _dust(step, steps=4):
    def draw_dust(ctx):
        for i in range(3):
            t = ((step / steps) + i / 3) % 1
            x, y, r = -34 - 58 * t, -5 - 9 * t, 4 + 7 * t
            d.ellipse(ctx, x, y, r, r * 0.85)
            d.paint(ctx, DUST, alpha=1 - t * 0.7, line=1.8, outline=d.hexc("b08a5a"))
    return Frame(f"k4vsnd_{step + 1:02d}", characters.WIDTH, characters.HEIGHT, draw_dust)


def _life_burst(step, steps=6):
    def draw_burst(ctx):
        t = (step + 1) / steps
        fade = 1 - max(0.0, (t - 0.6) / 0.4)
        d.glow(ctx, 0, 0, 30 + 30 * t, d.hexc("ff9ab5"), 0.6 * fade)
        for i in range(6):
            a = math.radians(i * 60 - 90 + step * 6)
            r = 14 + 42 * t
            d.heart_path(ctx, r * math.cos(a), r * math.sin(a), 12 + 4 * (1 - t))
            d.paint(ctx, d.hexc("ff3d6e"), alpha=fade, line=1.8)
        d.heart_path(ctx, 0, -10 * t, 30 + 6 * math.sin(t * math.pi))
        d.paint(ctx, d.hexc("ff3d6e"), alpha=fade, line=2.6)
        d.shine(ctx, -6, -6 - 10 * t, 5, 3, 0.6 * fade)
        d.sparkle(ctx, 0, -10 * t, 20 * (1 - t) + 4, d.WHITE, fade)
    return Frame(f"k4vlfclt1_{step + 1:02d}", 150, 150, draw_burst)


def _score(name, label, colour, size, star):
    def draw_score(ctx):
        if star:
            d.star_path(ctx, -size * 1.25, 0, size * 0.55, size * 0.25)
            d.paint(ctx, d.hexc("ffe14d"), line=2)
        d.text(ctx, label, size * (0.25 if star else 0), 0, size, colour)
    width = size * (2.9 if star else 2.4)
    return Frame(name, width, size * 1.4, draw_score)


def _star_texture(ctx):
    """A golden-rimmed star, so that it shows on pale skies as well as on the night."""
    d.glow(ctx, 0, 0, 12, d.hexc("fff3b0"), 0.5)
    d.star_path(ctx, 0, 0, 9.5, 4.2)
    d.paint(ctx, d.hexc("fff6c8"), line=1.8, outline=d.hexc("e0a020"))


def _stars_plist(res):
    """Gravity-mode emitter: a tall band of stars at the emitter drifting left across the sky.
    The game sets the gravity again at every step up: -(obstacle speed x 30)."""
    s = res.scale
    values = [("texture", "string", "k4vstar.png"), ("emitterType", "integer", 0),
              ("maxParticles", "integer", 40), ("emissionRate", "real", 5), ("duration", "real", -1),
              ("life", "real", 7), ("lifeVariance", "real", 2), ("speed", "real", round(28 * s, 2)),
              ("speedVariance", "real", round(10 * s, 2)), ("angle", "real", 180), ("angleVariance", "real", 6),
              ("positionVarianceX", "real", round(30 * s, 2)), ("positionVarianceY", "real", round(res.height * 0.26, 2)),
              ("startSize", "real", round(15 * s, 2)), ("startSizeVariance", "real", round(7 * s, 2)),
              ("endSize", "real", round(7 * s, 2)), ("endSizeVariance", "real", round(3 * s, 2)),
              ("gravityX", "real", -30), ("gravityY", "real", 0), ("seed", "integer", 11)]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key, kind, value in values:
        text = f"{value:g}" if isinstance(value, float) else str(value)
        lines.append(f"    <key>{key}</key><{kind}>{text}</{kind}>")
    for key, (r, g, b, a) in (("startColor", (255, 255, 255, 240)), ("endColor", (255, 255, 255, 0))):
        lines.append(f"    <key>{key}</key>")
        lines.append(f"    <dict><key>r</key><integer>{r}</integer><key>g</key><integer>{g}</integer>"
                     f"<key>b</key><integer>{b}</integer><key>a</key><integer>{a}</integer></dict>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def art(res):
    dust = [_dust(i) for i in range(4)]
    burst = [_life_burst(i) for i in range(6)]
    scores = [_score("k4vqvbonus", "+10", d.hexc("8ff06a"), 26, False),
              _score("k4vqvminus", "\u221210", d.hexc("ff6a6a"), 26, False),
              _score("k4vqvbonus50", "+50", d.hexc("ffd23a"), 34, True),
              _score("k4vqvminus50", "\u221250", d.hexc("ff4a5e"), 34, False)]
    anims = [Anim("k4vsnd", SHEET, [(f.name, 1) for f in dust], ENDLESS, "dust under the running pair"),
             Anim("k4vlfclt1", SHEET, [(f.name, 1.5) for f in burst], 1, "burst of hearts when a life is collected")]
    return Art(sheets=[Sheet(SHEET, dust + burst + scores, use=LEVEL_USE)], anims=anims,
               pictures=[Picture("Sprites/k4vstar.png", 24, 24, _star_texture, use="texture of the star particles")],
               extras=[Extra("Sprites/zukdaxstars.plist", _stars_plist, "star particles, gravity mode")])
