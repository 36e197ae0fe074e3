"""The interface sheet "Sprites/k4vui": round buttons in their three states (normal "_n",
highlighted "_h", pressed "_d", all the same size), the sound icons, the fold-out strip,
the pop-up panel and title ribbon (nine-patch friendly: corners within a third), the text
plates of the menu, the HUD lives widget, and the pop-up background picture "Sprites/k4vpopbg.png"."""

import math

import cairo

import cast
import draw as d
from model import Art, Frame, Picture, Sheet

SHEET = "Sprites/k4vui.plist"
STATES = ("_n", "_h", "_d")
LIVES = 6
SLOT = 34  # width of one life slot of the lives widget

GREEN, PURPLE, SKY, ORANGE = d.hexc("3ccf5a"), d.hexc("9b6bff"), d.hexc("33aef5"), d.hexc("ff9a1f")
PINK, YELLOW, BLUE, RED, TEAL = d.hexc("ff5fa2"), d.hexc("ffc21f"), d.hexc("3f7dff"), d.hexc("ff4d4d"), d.hexc("27c3c9")


# Pictograms, white on the button face, drawn around (0, 0) for a face of radius r

def _pictogram_paint(ctx, line):
    path = ctx.copy_path()
    d.stroke(ctx, width=line * 2.6)
    ctx.append_path(path)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()


def _play(ctx, r):
    ctx.move_to(-r * 0.28, -r * 0.42)
    ctx.line_to(r * 0.46, 0)
    ctx.line_to(-r * 0.28, r * 0.42)
    ctx.close_path()
    _pictogram_paint(ctx, r * 0.06)


def _gear(ctx, r):
    teeth = 8
    ctx.new_sub_path()
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) + 5)
        rr = r * (0.5 if (i // 2) % 2 == 0 else 0.38)
        ctx.line_to(rr * math.cos(a), rr * math.sin(a))
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc_negative(0, 0, r * 0.15, 0, -2 * math.pi)
    _pictogram_paint(ctx, r * 0.05)


def _question(ctx, r):
    d.text(ctx, "?", 0, 0, r * 1.05, d.WHITE, line=r * 0.16)


def _gauge(ctx, r):
    ctx.new_sub_path()
    ctx.arc(0, r * 0.15, r * 0.5, math.pi, 2 * math.pi)
    ctx.arc_negative(0, r * 0.15, r * 0.3, 2 * math.pi, math.pi)
    ctx.close_path()
    _pictogram_paint(ctx, r * 0.05)
    d.capsule(ctx, 0, r * 0.15, r * 0.3, -r * 0.22, r * 0.12)
    ctx.new_sub_path()
    ctx.arc(0, r * 0.15, r * 0.1, 0, 2 * math.pi)
    _pictogram_paint(ctx, r * 0.04)


def _pause(ctx, r):
    for x in (-r * 0.2, r * 0.2):
        d.rounded_rect(ctx, x - r * 0.1, -r * 0.38, r * 0.2, r * 0.76, r * 0.06)
    _pictogram_paint(ctx, r * 0.06)


def _restart(ctx, r):
    """A ring open at the top right, its arrowhead turning back round it."""
    outer, inner, end = r * 0.44, r * 0.25, math.radians(-40)
    ctx.new_sub_path()
    ctx.arc(0, 0, outer, end, end + math.radians(290))
    ctx.arc_negative(0, 0, inner, end + math.radians(290), end)
    ctx.close_path()
    mid, half = (outer + inner) / 2, (outer - inner) * 1.05
    radial, tangent = (math.cos(end), math.sin(end)), (math.sin(end), -math.cos(end))
    ctx.new_sub_path()
    ctx.move_to(radial[0] * (mid + half), radial[1] * (mid + half))
    ctx.line_to(radial[0] * (mid - half), radial[1] * (mid - half))
    ctx.line_to(radial[0] * mid + tangent[0] * r * 0.3, radial[1] * mid + tangent[1] * r * 0.3)
    ctx.close_path()
    _pictogram_paint(ctx, r * 0.05)


def _home(ctx, r):
    ctx.move_to(0, -r * 0.48)
    ctx.line_to(r * 0.48, -r * 0.04)
    ctx.line_to(r * 0.32, -r * 0.04)
    ctx.line_to(r * 0.32, r * 0.4)
    ctx.line_to(r * 0.1, r * 0.4)
    ctx.line_to(r * 0.1, r * 0.14)
    ctx.line_to(-r * 0.1, r * 0.14)
    ctx.line_to(-r * 0.1, r * 0.4)
    ctx.line_to(-r * 0.32, r * 0.4)
    ctx.line_to(-r * 0.32, -r * 0.04)
    ctx.line_to(-r * 0.48, -r * 0.04)
    ctx.close_path()
    _pictogram_paint(ctx, r * 0.05)


def _power(ctx, r):
    ctx.new_sub_path()
    ctx.arc(0, r * 0.04, r * 0.42, math.radians(-55), math.radians(235))
    ctx.arc_negative(0, r * 0.04, r * 0.26, math.radians(235), math.radians(-55))
    ctx.close_path()
    d.rounded_rect(ctx, -r * 0.08, -r * 0.5, r * 0.16, r * 0.5, r * 0.08)
    _pictogram_paint(ctx, r * 0.05)


def _arrow(angle):
    def draw_arrow(ctx, r):
        with cast.saved(ctx):
            ctx.rotate(math.radians(angle))
            ctx.move_to(-r * 0.46, 0)
            ctx.line_to(-r * 0.02, -r * 0.4)
            ctx.line_to(-r * 0.02, -r * 0.16)
            ctx.line_to(r * 0.42, -r * 0.16)
            ctx.line_to(r * 0.42, r * 0.16)
            ctx.line_to(-r * 0.02, r * 0.16)
            ctx.line_to(-r * 0.02, r * 0.4)
            ctx.close_path()
            path = ctx.copy_path()
        ctx.append_path(path)
        _pictogram_paint(ctx, r * 0.05)
    return draw_arrow


def _faces(ctx, r):
    with cast.saved(ctx):
        k = r * 1.45 / 118  # the pair stands about 118 units tall
        ctx.scale(k, k)
        ctx.translate(2, 60)
        cast.scene(ctx, cast.Dax(eyes="open", arms="down"), cast.Zuk(eyes="happy", arms="up", mouth="grin"))


def _speaker(ctx, r, muted):
    ctx.move_to(-r * 0.62, -r * 0.22)
    ctx.line_to(-r * 0.3, -r * 0.22)
    ctx.line_to(r * 0.05, -r * 0.55)
    ctx.line_to(r * 0.05, r * 0.55)
    ctx.line_to(-r * 0.3, r * 0.22)
    ctx.line_to(-r * 0.62, r * 0.22)
    ctx.close_path()
    _pictogram_paint(ctx, r * 0.06)
    if muted:
        for s in (-1, 1):
            ctx.move_to(r * 0.25, -r * 0.25 * s)
            ctx.line_to(r * 0.7, r * 0.25 * s)
        d.stroke(ctx, width=r * 0.3)
        for s in (-1, 1):
            ctx.move_to(r * 0.25, -r * 0.25 * s)
            ctx.line_to(r * 0.7, r * 0.25 * s)
        d.stroke(ctx, d.hexc("ff6060"), width=r * 0.14)
    else:
        for radius in (r * 0.32, r * 0.58):
            ctx.new_sub_path()
            ctx.arc(r * 0.08, 0, radius, math.radians(-45), math.radians(45))
            d.stroke(ctx, width=r * 0.26)
            ctx.new_sub_path()
            ctx.arc(r * 0.08, 0, radius, math.radians(-45), math.radians(45))
            d.stroke(ctx, d.WHITE, width=r * 0.11)


BUTTONS = [  # frame prefix, diameter in design units, colour, pictogram (none: the layout's icon)
    ("k4vbtnplay", 130, GREEN, _play),
    ("k4vbtnsetting", 80, PURPLE, _gear),
    ("k4vbtnhelp", 80, SKY, _question),
    ("k4vbtnsound", 80, ORANGE, None),
    ("k4vbtndifficulty", 80, PINK, _gauge),
    ("k4vbtncontinue", 80, GREEN, _play),
    ("k4vbtnrestart", 80, ORANGE, _restart),
    ("k4vbtnmainmenu", 80, BLUE, _home),
    ("k4vbtnexit", 80, RED, _power),
    ("k4vbtnback", 70, PURPLE, _arrow(0)),
    ("k4vbtnup", 60, SKY, _arrow(90)),
    ("k4vbtndwn", 60, SKY, _arrow(-90)),
    ("k4vbtnpause", 60, YELLOW, _pause),
    ("k4vbtnzukdax", 60, d.hexc("fff3d6"), _faces),
]
MARGIN = 10  # room around the face for the shadow and the highlight ring


def button(prefix, state="_n"):
    """The frame of one of BUTTONS in one state (the desktop icon is "k4vbtnzukdax")."""
    for name, size, colour, pictogram in BUTTONS:
        if name == prefix:
            return _button(name, size, colour, pictogram, state)
    raise KeyError(prefix)


def _button(prefix, diameter, colour, pictogram, state):
    r = diameter / 2
    lip = r * 0.08

    def draw_button(ctx):
        pressed = state == "_d"
        face_y = lip * 0.7 if pressed else 0
        d.ellipse(ctx, 0, lip + 3, r, r)
        d.flat(ctx, d.OUTLINE, 0.25)
        if state == "_h":
            halo = cairo.RadialGradient(0, 0, r * 0.9, 0, 0, r + MARGIN)
            halo.add_color_stop_rgba(0, *d.hexc("fff6a8"), 0.95)
            halo.add_color_stop_rgba(1, *d.hexc("fff6a8"), 0)
            ctx.set_source(halo)
            ctx.arc(0, 0, r + MARGIN, 0, 2 * math.pi)
            ctx.fill()
        d.ellipse(ctx, 0, lip, r - 1, r - 1)
        d.paint(ctx, d.darker(colour, 0.3), shaded=False, line=d.LINE * 1.1)
        face = {"_n": colour, "_h": d.lighter(colour, 0.18), "_d": d.darker(colour, 0.12)}[state]
        d.ellipse(ctx, 0, face_y, r - 1, r - 1)
        d.paint(ctx, face, line=d.LINE * 1.1)
        if not pressed:
            d.shine(ctx, -r * 0.22, -r * 0.5, r * 0.55, r * 0.22, 0.45, rotation=-10)
        if state == "_h":
            d.ellipse(ctx, 0, face_y, r + 2.5, r + 2.5)
            d.stroke(ctx, d.WHITE, width=3.2)
        if pictogram:
            with cast.saved(ctx):
                ctx.translate(0, face_y)
                pictogram(ctx, r)
    size = diameter + 2 * MARGIN
    return Frame(prefix + state, size, size, draw_button)


def _icon(name, muted):
    return Frame(name, 46, 46, lambda ctx: _speaker(ctx, 23, muted))


def _strip(ctx):
    w, h = 290, 92
    d.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 5, w - 4, h - 4, h / 2 - 2)
    d.flat(ctx, d.OUTLINE, 0.25)
    d.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 2, w - 4, h - 6, h / 2 - 4)
    ctx.set_source(d.shade(ctx, d.hexc("fff4dc"), 0.5, 0.12))
    ctx.fill_preserve()
    d.stroke(ctx, d.hexc("ffb347"), width=5)
    d.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 2, w - 4, h - 6, h / 2 - 4)
    d.stroke(ctx, width=d.LINE)


def _panel(ctx):
    s = 120
    d.rounded_rect(ctx, -s / 2 + 3, -s / 2 + 6, s - 6, s - 8, 26)
    d.flat(ctx, d.OUTLINE, 0.3)
    d.rounded_rect(ctx, -s / 2 + 3, -s / 2 + 3, s - 6, s - 9, 26)
    d.paint(ctx, d.hexc("ffb347"), line=d.LINE * 1.2)
    # A deep inside, so that the screens' white texts read on it.
    d.rounded_rect(ctx, -s / 2 + 11, -s / 2 + 11, s - 22, s - 25, 19)
    ctx.set_source(d.shade(ctx, d.hexc("3a3488"), 0.12, 0.3))
    ctx.fill_preserve()
    d.stroke(ctx, d.darker(d.hexc("ffb347"), 0.25), width=2)


def _ribbon(ctx):
    w, h = 340, 70
    for side in (-1, 1):
        ctx.move_to(side * (w / 2 - 40), -h / 2 + 18)
        ctx.line_to(side * (w / 2 - 2), -h / 2 + 18)
        ctx.line_to(side * (w / 2 - 18), 6)
        ctx.line_to(side * (w / 2 - 2), h / 2 - 4)
        ctx.line_to(side * (w / 2 - 40), h / 2 - 4)
        ctx.close_path()
        d.paint(ctx, d.darker(d.hexc("ff5f7e"), 0.22), shaded=False)
    d.rounded_rect(ctx, -w / 2 + 28, -h / 2 + 4, w - 56, h - 18, 10)
    d.paint(ctx, d.hexc("ff5f7e"), line=d.LINE * 1.1)
    d.shine(ctx, 0, -h / 2 + 14, w / 2 - 50, 6, 0.4, rotation=0)


def _plate(edge):
    """A dark see-through plate that white text reads on over any sky (nine-patch friendly:
    corners within a third of its height), with an edge of its own colour."""
    def draw_plate(ctx):
        w, h = 120, 40
        d.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 2, w - 4, h - 4, 12)
        d.flat(ctx, d.hexc("1c2247"), 0.74)
        d.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 2, w - 4, h - 4, 12)
        d.stroke(ctx, edge, width=2.5, alpha=0.9)
    return draw_plate


def _lives(count):
    def draw_lives(ctx):
        width = SLOT * LIVES + 8
        d.rounded_rect(ctx, -width / 2, -20, width, 40, 20)
        d.flat(ctx, d.hexc("1c2247"), 0.35)
        for slot in range(1, LIVES + 1):
            x = (slot - (LIVES + 1) / 2) * SLOT
            d.heart_path(ctx, x, 1, 26)
            if slot <= count:
                d.paint(ctx, d.hexc("ff3d6e"), line=2.4)
                d.shine(ctx, x - 5, -4, 4.5, 3)
            else:
                d.paint(ctx, d.hexc("8e8aa8"), alpha=0.55, line=2.0, shaded=False)
    return Frame(f"k4vlife{count:02d}", SLOT * LIVES + 12, 44, draw_lives)


def _popup_background(ctx):
    """Dims whatever lies under a pop-up; darker towards the window's edges once stretched."""
    gradient = cairo.RadialGradient(0, 0, 10, 0, 0, 68)
    gradient.add_color_stop_rgba(0, 0.07, 0.06, 0.2, 0.45)
    gradient.add_color_stop_rgba(1, 0.05, 0.03, 0.14, 0.78)
    ctx.set_source(gradient)
    ctx.rectangle(-48, -48, 96, 96)
    ctx.fill()


def art(res):
    frames = [_button(prefix, size, colour, pictogram, state)
              for prefix, size, colour, pictogram in BUTTONS for state in STATES]
    frames += [_icon("k4vicaud", False), _icon("k4vicmute", True),
               Frame("k4vbstrip", 294, 96, _strip), Frame("k4vpanel", 120, 120, _panel),
               Frame("k4vribbon", 344, 74, _ribbon),
               Frame("k4vplate", 120, 40, _plate(d.hexc("5a62a8"))),
               Frame("k4vbestplate", 120, 40, _plate(d.hexc("ffd23a")))]
    frames += [_lives(n) for n in range(LIVES + 1)]
    sheet = Sheet(SHEET, frames, trim=False, use="buttons, icons, strip, panel, ribbon, plates, lives widget (menus, pop-ups, HUD)")
    popbg = Picture("Sprites/k4vpopbg.png", 96, 96, _popup_background,
                    use="nine-patch behind every pop-up (middle third stretches)")
    return Art(sheets=[sheet], pictures=[popbg])
