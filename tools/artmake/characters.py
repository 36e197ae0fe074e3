"""The player's sheet "Sprites/k4vcharacters": every frame played on the pair's sprites
(running, jumps, split, eyes, hit reactions, start and game-over animations) and their
animation files. All frames share one canvas centred on the point under the pair's feet,
so every sprite placed at the character position lines up; jumps are drawn into the frames.

Jump timing: the code plays the fused rise and the split rise in 0.2 s and every other
animation at its own length: fused hold 0.5 s, fused fall 0.3 s, split hold 0.6 s, split
fall 0.3 s. Dax's lone hold ("k4vfdhold", 0.5 s) ends before Zuk lands (0.2 + 0.6 + 0.3 s)."""

import math
from dataclasses import replace

import cast
import draw as d
from cast import Dax, Zuk
from model import ENDLESS, Anim, Art, Frame, Sheet

SHEET = "Sprites/k4vcharacters.plist"
WIDTH, HEIGHT = 240, 760  # design units, centred on the feet
JUMP = 100                # fused jump height: the tuning's "CollisionUpOffset" at 800x480
SPLIT = 90                # Zuk's split lift above it: "CollisionBottomoffset"

_frames = {}
_poses = {}  # a pose drawn once, whatever animations show it


def _frame(key, **pose):
    drawn = repr(sorted(pose.items()))
    if drawn in _poses:
        return _poses[drawn]
    name = "k4vzd_" + key
    _frames[name] = Frame(name, WIDTH, HEIGHT, lambda ctx, pose=pose: cast.scene(ctx, **pose))
    _poses[drawn] = name
    return name


def _seq(prefix, poses, units):
    """Frames prefix_01.. for a list of poses, each shown for `units` (a number or a list)."""
    units = units if isinstance(units, list) else [units] * len(poses)
    return [(_frame(f"{prefix}_{i + 1:02d}", **pose), u) for i, (pose, u) in enumerate(zip(poses, units))]


def _eyes_frame(key, who, kind, look=(1, 0), spin=0.0):
    name = "k4vzd_" + key
    if who == "zuk":
        draw = lambda ctx: cast.zuk_eye(ctx, Zuk(), Dax(), kind, look, spin)
    else:
        draw = lambda ctx: cast.dax_eyes(ctx, Dax(), kind, look, spin)
    _frames.setdefault(name, Frame(name, WIDTH, HEIGHT, draw))
    return name


def _reverse(frames):
    return list(reversed(frames))


def pair(h=0, dax=None, zuk=None, dax_eyes="open", zuk_eyes="open", **kw):
    dax = replace(dax or Dax(), h=h + (dax.h if dax else 0), eyes=dax_eyes)
    zuk = replace(zuk or Zuk(), eyes=zuk_eyes)
    return dict(dax=dax, zuk=zuk, **kw)


# Running, jumping, splitting

def _run():
    poses = [dict(dax=Dax(legs="run", phase=i / 6), zuk=Zuk(legs="run", phase=i / 6)) for i in range(6)]
    return _seq("run", poses, 1)


def _fused_jump():
    poses = [pair(6, Dax(squash=0.12, legs="tuck"), Zuk(squash=0.05), dax_eyes="happy"),
             pair(45, Dax(squash=-0.12, legs="kick", arms="hold"), Zuk(squash=-0.1, legs="kick"), zuk_eyes="wide"),
             pair(82, Dax(squash=-0.06, legs="kick"), Zuk(legs="kick", arms="up")),
             pair(JUMP, Dax(legs="tuck"), Zuk(legs="tuck", arms="up"))]
    return _seq("jump", poses, 0.75)


def _fused_hold():
    poses = [pair(JUMP, Dax(legs="tuck"), Zuk(legs="tuck", arms="up")),
             pair(JUMP + 3, Dax(legs="kick", arms="hold"), Zuk(legs="kick", arms="up", phase=0.25), dax_eyes="happy"),
             pair(JUMP + 1, Dax(legs="tuck"), Zuk(legs="tuck", arms="up"))]
    return _seq("hold", poses, [1.5, 2, 1.5])


def _zuk_alone(lift, **kw):
    return dict(zuk=Zuk(seated=False, y=JUMP + cast.RIDE + lift, x=-4, eyes=kw.pop("eyes", "open"), **kw))


def _split():
    poses = [_zuk_alone(8, squash=-0.15, legs="kick", arms="up", eyes="wide"),
             _zuk_alone(42, squash=-0.1, legs="kick", arms="up"),
             _zuk_alone(74, legs="tuck", arms="up"),
             _zuk_alone(SPLIT, legs="tuck", arms="up", eyes="happy")]
    return _seq("split", poses, 0.75)


def _split_hold():
    def sparkles(turn):
        def draw_sparkles(ctx):
            for a in (0, 120, 240):
                angle = math.radians(turn + a)
                d.sparkle(ctx, -4 + 34 * math.cos(angle), -(JUMP + cast.RIDE + SPLIT + 22) + 26 * math.sin(angle), 6)
        return draw_sparkles

    poses = [dict(**_zuk_alone(SPLIT, legs="tuck", arms="up", eyes="happy", mouth="grin"), extra=sparkles(0)),
             dict(**_zuk_alone(SPLIT + 4, legs="kick", arms="up", eyes="happy", mouth="grin", tilt=-8), extra=sparkles(40)),
             dict(**_zuk_alone(SPLIT + 2, legs="tuck", arms="up", eyes="open", mouth="grin", tilt=6), extra=sparkles(80))]
    return _seq("zhold", poses, 2)


def _dax_alone_hold():
    poses = [dict(dax=Dax(h=JUMP, legs="tuck", arms="up", eyes="open", look=(0.3, -1))),
             dict(dax=Dax(h=JUMP + 2, legs="kick", arms="up", eyes="open", look=(0.2, -1), mouth="o")),
             dict(dax=Dax(h=JUMP, legs="tuck", arms="up", eyes="open", look=(0.3, -1), mouth="grin"))]
    return _seq("dhold", poses, [1.5, 1.5, 2])


# Eyes over the running pair

def _zuk_idle():
    return [(_eyes_frame("zeye_open", "zuk", "open"), 28), (_eyes_frame("zeye_half", "zuk", "half"), 0.6),
            (_eyes_frame("zeye_shut", "zuk", "shut"), 1), (_eyes_frame("zeye_half", "zuk", "half"), 0.6),
            (_eyes_frame("zeye_open", "zuk", "open"), 14), (_eyes_frame("zeye_up", "zuk", "open", (0.4, -1)), 8),
            (_eyes_frame("zeye_open", "zuk", "open"), 10)]


def _dax_idle():
    return [(_eyes_frame("deye_open", "dax", "open"), 19), (_eyes_frame("deye_half", "dax", "half"), 0.6),
            (_eyes_frame("deye_shut", "dax", "shut"), 1.2), (_eyes_frame("deye_half", "dax", "half"), 0.6),
            (_eyes_frame("deye_open", "dax", "open"), 30), (_eyes_frame("deye_up", "dax", "open", (-0.2, -1)), 6),
            (_eyes_frame("deye_open", "dax", "open"), 4)]


def _zuk_cheer():
    return [(_eyes_frame("zeye_happy", "zuk", "happy"), 10), (_eyes_frame("zeye_open", "zuk", "open"), 20),
            (_eyes_frame("zeye_up", "zuk", "open", (0.4, -1)), 6), (_eyes_frame("zeye_open", "zuk", "open"), 12)]


def _zuk_worried():
    return [(_eyes_frame("zeye_wide", "zuk", "wide"), 3), (_eyes_frame("zeye_down", "zuk", "open", (0.2, 1)), 4),
            (_eyes_frame("zeye_wince", "zuk", "wince"), 2), (_eyes_frame("zeye_open", "zuk", "open"), 1)]


def _dax_dazed():
    return [(_eyes_frame("deye_wince", "dax", "wince"), 2), (_eyes_frame("deye_dizzy_a", "dax", "dizzy"), 1.5),
            (_eyes_frame("deye_dizzy_b", "dax", "dizzy", spin=120), 1.5),
            (_eyes_frame("deye_dizzy_a", "dax", "dizzy"), 1.5),
            (_eyes_frame("deye_dizzy_b", "dax", "dizzy", spin=120), 1.5), (_eyes_frame("deye_open", "dax", "open"), 1)]


# Hit reactions: Zuk's "u" ones start at the top of the fused jump, the "ur" ones on the ground;
# Dax's "d" ones on the ground, the "dr" ones at the top. All end on the ground, ready to run.

def _fall(heights, dax_kw=None, zuk_kw=None, **eyes):
    return [pair(h, Dax(**(dax_kw or {})), Zuk(**(zuk_kw or {})), **eyes) for h in heights]


def _stars(turn, lift=0):
    return (-4, -(cast.RIDE + 58 + lift), turn)


def _zuk_dizzy():
    return [pair(0, Dax(look=(0.3, -1), mouth="o"), Zuk(tilt=10 * (-1) ** i, mouth="flat", spin=i * 120),
                 zuk_eyes="dizzy", stars=_stars(i * 40)) for i in range(6)]


def _zuk_shaken():
    return [pair(0, Dax(look=(0.3, -1), mouth="o"), Zuk(x=3 * (-1) ** i, mouth="ouch"), zuk_eyes="wince")
            for i in range(5)] + [pair(0)]


def _zuk_flinch(top):
    start = [pair(JUMP if top else 0, Dax(mouth="o"), Zuk(squash=0.2, mouth="ouch"), zuk_eyes="wince")]
    middle = _fall([70, 35], {"legs": "kick"}, {"mouth": "ouch"}, zuk_eyes="wince") if top else \
        [pair(0, Dax(mouth="o"), Zuk(squash=-0.1, mouth="ouch"), zuk_eyes="wince")]
    return start + middle + [pair(0, Dax(squash=0.12), Zuk(mouth="flat"), zuk_eyes="wince"), pair(0)]


def _zuk_bend(top):
    h = [JUMP, JUMP, 75, 40, 0] if top else [0, 0, 0, 0, 0]
    bends = [-20, -42, -40, -30, -18]
    poses = [pair(hh, Dax(squash=0.16 if i == 4 else 0, legs="kick" if hh else "stand", mouth="o"),
                  Zuk(tilt=b, mouth="ouch", arms="out"), zuk_eyes="wince") for i, (hh, b) in enumerate(zip(h, bends))]
    return poses + [pair(0, zuk=Zuk(tilt=-8), zuk_eyes="half"), pair(0)]


def _zuk_popup(top):
    dax_h = [JUMP, 70, 35, 0, 0, 0, 0, 0] if top else [0] * 8
    zuk_y = [20, 200, 250, 262, 225, 150, None, None] if top else [14, 120, 165, 178, 160, 110, None, None]
    poses = []
    for i, (dh, zy) in enumerate(zip(dax_h, zuk_y)):
        dax = Dax(h=dh, arms="up" if i < 5 else "hold", legs="kick" if dh else "stand",
                  look=(0.3, -1), mouth="o", squash=0.14 if i == 3 else 0, eyes="open")
        if i == 0:
            zuk = Zuk(y=zy, squash=-0.15, mouth="o", eyes="wide", arms="up")
        elif zy is None:
            zuk = Zuk(y=8 if i == 6 else 0, squash=0.18 if i == 7 else 0, eyes="happy" if i == 7 else "wince")
        else:
            zuk = Zuk(seated=False, x=-4, y=zy, tilt=90 * i, arms="out", legs="kick", mouth="o", eyes="dizzy", spin=90 * i)
        poses.append(dict(dax=dax, zuk=zuk))
    return poses + [pair(0)]


def _zuk_popout(top):
    dax_h = [JUMP, 70, 35, 0, 0, 0, 0, 0] if top else [0] * 8
    path = [(-30, 60, -60), (-62, 20, -140), (-84, -40, -220), (-92, None, -270),
            (-92, None, -270), (-66, 8, -360), (-34, 28, -360)]
    poses = []
    for i, dh in enumerate(dax_h[:7]):
        x, y, tilt = path[i]
        ground = y is None
        zy = 0 if ground else (dh if top else 0) + cast.RIDE + y
        zuk = Zuk(seated=False, x=x, y=max(zy, 0) if not ground else 12, tilt=tilt,
                  arms="out", legs="kick", mouth="o" if not ground else "flat",
                  eyes="dizzy" if ground else "wince", spin=i * 90)
        dax = Dax(h=dh, legs="kick" if dh else "stand", look=(-1, 0), mouth="o", arms="out",
                  squash=0.14 if (top and i == 3) else 0, eyes="open")
        stars = (x + 6, -44, i * 50) if ground else None
        poses.append(dict(dax=dax, zuk=zuk, zuk_behind=True, stars=stars))
    return poses + [pair(0, zuk=Zuk(y=6), zuk_eyes="happy"), pair(0)]


def _dax_bend():
    squash = [0.3, 0.36, 0.22, -0.1, 0.06]
    return [pair(0, Dax(squash=s, mouth="ouch"), Zuk(y=4 * i, mouth="o"), dax_eyes="wince", zuk_eyes="wide")
            for i, s in enumerate(squash)] + [pair(0)]


def _dax_popup(top):
    heights = [JUMP, JUMP + 45, JUMP + 60, JUMP + 30, 40, 0, 0] if top else [0, 50, 76, 60, 25, 0, 0]
    poses = []
    for i, h in enumerate(heights):
        dax = Dax(squash=[0.25, -0.15, 0, 0, -0.05, 0.2, 0][i], tilt=[0, 4, 10, 6, 0, 0, 0][i],
                  legs="kick" if h else "stand", arms="hold", mouth="ouch" if i < 4 else "o", spin=i * 120)
        poses.append(pair(h, dax, Zuk(arms="grip", y=[0, -2, 4, 8, 6, 0, 0][i], mouth="o"),
                          dax_eyes="wince" if i < 2 else ("dizzy" if i < 5 else "open"), zuk_eyes="wide",
                          stars=(4, -95 - h, i * 45) if 1 < i < 6 else None))
    return poses + [pair(0)]


def _dax_popout(top):
    tilts = [-30, -90, -180, -270, -360, -360]
    xs = [-10, -26, -36, -30, -16, -4]
    lifts = [JUMP, 80, 55, 30, 0, 0] if top else [0, 20, 26, 12, 0, 0]
    poses = []
    for i, (t, x, h) in enumerate(zip(tilts, xs, lifts)):
        poses.append(pair(h, Dax(x=x, tilt=t, legs="kick", arms="hold", mouth="ouch" if i < 4 else "o",
                                 squash=0.18 if i == 4 else 0),
                          Zuk(arms="grip", mouth="o"), dax_eyes="wince" if i < 4 else "dizzy", zuk_eyes="wide"))
    return poses + [pair(0, dax_eyes="half"), pair(0)]


# Start and end of a run

def _hand(x, y, pressed):
    def draw_hand(ctx):
        with cast.saved(ctx):
            ctx.translate(x, y + (4 if pressed else 0))
            ctx.rotate(math.radians(-25))
            d.capsule(ctx, 0, -2, 0, 24, 10)
            d.paint(ctx, d.WHITE)
            d.rounded_rect(ctx, -9, 16, 22, 24, 8)
            d.paint(ctx, d.WHITE)
            d.capsule(ctx, 11, 22, 15, 31, 7)
            d.paint(ctx, d.WHITE)
        if pressed:
            for r, a in ((14, 0.9), (22, 0.5)):
                d.ellipse(ctx, x + 8, y - 6, r, r * 0.45)
                d.stroke(ctx, d.WHITE, width=3, alpha=a)
    return draw_hand


def _badge(x, y, digit):
    def draw_badge(ctx):
        d.ellipse(ctx, x, y, 13, 13)
        d.paint(ctx, d.hexc("ffcf33"))
        d.text(ctx, digit, x, y + 0.5, 17, d.WHITE, line=3.2)
    return draw_badge


def _both(*drawings):
    def draw_both(ctx):
        for drawing in drawings:
            drawing(ctx)
    return draw_both


def _ring(count, radius, turn, lift=50):
    def draw_ring(ctx):
        for i in range(count):
            a = math.radians(turn + i * 360 / count)
            d.sparkle(ctx, radius * math.cos(a), -lift + radius * 0.6 * math.sin(a), 7, d.hexc("fff3a0"))
    return draw_ring


def _pop_in():
    return [pair(0, zoom=0.35, zuk_eyes="shut", dax_eyes="shut", extra=_ring(6, 40, 0)),
            pair(0, Dax(squash=-0.1), Zuk(squash=-0.1), zoom=1.15, extra=_ring(8, 80, 20)),
            pair(0, Dax(squash=0.1), zoom=0.95, extra=_ring(8, 100, 40)),
            pair(0, Dax(arms="hold"), Zuk(arms="up", mouth="grin"), zuk_eyes="happy", dax_eyes="happy")]


def _start_hint():
    hand_x, hand_y = 78, -168
    tap1 = _both(_hand(hand_x, hand_y, True), _badge(hand_x + 34, hand_y - 26, "1"))
    tap2 = _both(_hand(hand_x, hand_y - 40, True), _badge(hand_x + 34, hand_y - 66, "2"))
    return _pop_in() + [
        pair(0, extra=_hand(hand_x, hand_y, False)),
        pair(45, Dax(squash=-0.12, legs="kick"), Zuk(legs="kick"), zuk_eyes="wide", extra=tap1),
        pair(JUMP, Dax(legs="tuck"), Zuk(legs="tuck", arms="up"), extra=tap1),
        dict(dax=Dax(h=JUMP, legs="tuck", arms="up", eyes="open", look=(0.3, -1)),
             zuk=Zuk(seated=False, x=-4, y=JUMP + cast.RIDE + 50, legs="kick", arms="up", eyes="wide"), extra=tap2),
        dict(dax=Dax(h=JUMP, legs="tuck", arms="up", eyes="open", look=(0.3, -1), mouth="grin"),
             zuk=Zuk(seated=False, x=-4, y=JUMP + cast.RIDE + SPLIT, legs="tuck", arms="up", eyes="happy",
                     mouth="grin"), extra=tap2),
        pair(JUMP, Dax(legs="tuck"), Zuk(legs="tuck", arms="up")),
        pair(40, Dax(legs="kick"), Zuk(legs="kick")),
        pair(0, Dax(squash=0.15), Zuk(squash=0.1), dax_eyes="happy"),
        pair(0, zuk=Zuk(arms="up", mouth="grin"), zuk_eyes="happy", dax_eyes="happy"),
        pair(0)]


def _game_over():
    poses = [pair(0, Dax(tilt=8, mouth="ouch"), Zuk(tilt=10, mouth="ouch"), dax_eyes="wince", zuk_eyes="wince"),
             pair(0, Dax(tilt=-8, mouth="ouch"), Zuk(tilt=-12, mouth="ouch"), dax_eyes="wince", zuk_eyes="wince"),
             dict(dax=Dax(squash=0.28, mouth="o", eyes="cross", arms="out"),
                  zuk=Zuk(seated=False, x=30, y=64, tilt=60, arms="out", legs="kick", mouth="o", eyes="wide"))]
    for i in range(5):
        poses.append(dict(dax=Dax(squash=0.34, mouth="flat", eyes="cross", arms="down", legs="kick"),
                          zuk=Zuk(seated=False, x=52, y=2, tilt=90, arms="out", legs="kick", mouth="flat",
                                  eyes="cross"),
                          stars=(6, -52, i * 60, 4, 30)))
    return poses


def art(res):
    _frames.clear()
    _poses.clear()
    run = _run()
    jump, hold, split, zhold, dhold = _fused_jump(), _fused_hold(), _split(), _split_hold(), _dax_alone_hold()
    zidle, didle, zcheer, zworry, ddazed = _zuk_idle(), _dax_idle(), _zuk_cheer(), _zuk_worried(), _dax_dazed()
    hint = _seq("starthint", _start_hint(), [1, 1, 1, 3, 4, 2, 3, 2, 4, 2, 1, 1, 2, 6])
    short = _seq("start", _pop_in(), [1, 1, 1, 5])

    def hit(key, poses, units=1.2):
        return _seq("hit_" + key, poses, units)

    A = lambda name, frames, loops=1, use="": Anim(name, SHEET, frames, loops, use)
    anims = [
        A("k4vfudrun", run, ENDLESS, "the pair running (BottomPlayer)"),
        A("k4vfudjump", jump, 1, "fused rise (played in 0.2 s) and, reversed, the fused fall"),
        A("k4vfudjumpr", _reverse(jump), 1, "the fused jump backwards: the fall on its own"),
        A("k4vfudhold", hold, 1, "the pair hanging at the top of the fused jump: the window for the split tap"),
        A("k4vfudholdr", _reverse(hold), 1, "the fused hold backwards"),
        A("k4vfsplt2", split, 1, "Zuk's split rise (played in 0.2 s) and, reversed, his split fall (TopPlayer)"),
        A("k4vfspltr2", _reverse(split), 1, "Zuk's split backwards"),
        A("k4vfhold2", zhold, 1, "Zuk at the top of the split, cheering"),
        A("k4vfholdr2", _reverse(zhold), 1, "Zuk's split hold backwards"),
        A("k4vfdhold", dhold, 1, "Dax alone at the top, waiting for Zuk; ends before Zuk lands"),
        A("k4vfdholdr", _reverse(dhold), 1, "Dax's lone hold backwards"),
        A("k4vf1eye1", zidle, ENDLESS, "Zuk's eyes while running: blinks and glances"),
        A("k4vf1eyer1", _reverse(zidle), ENDLESS, "Zuk's idle eyes in the other order"),
        A("k4vf2eye1", zcheer, ENDLESS, "Zuk's cheerful idle eyes"),
        A("k4vf1eye2", zworry, 1, "Zuk's eyes when Dax is hit"),
        A("k4vf1eyer2", _reverse(zworry), 1, "Zuk's worried eyes in the other order"),
        A("k4v3eye1", didle, ENDLESS, "Dax's eyes while running"),
        A("k4v3eyer1", _reverse(didle), ENDLESS, "Dax's idle eyes in the other order"),
        A("k4v3eye3", ddazed, 1, "Dax's eyes when he is hit"),
        A("k4v3eyer3", _reverse(ddazed), 1, "Dax's dazed eyes in the other order"),
        A("k4vfudhitu0_1", hit("u0", _zuk_flinch(True)), 1, "Zuk flinches at the top; the pair drops to the ground"),
        A("k4vfudhitur0_1", hit("ur0", _zuk_flinch(False), 1.5), 1, "Zuk flinches while riding on the ground"),
        A("k4vfudhitu1_1", hit("u1", _zuk_dizzy(), 1.5), 1, "Zuk's eyes roll (on the ground)"),
        A("k4vfudhitur1_1", hit("ur1", _zuk_shaken(), 1.5), 1, "Zuk shakes, wincing (on the ground)"),
        A("k4vfudhitu2_1", hit("u2", _zuk_bend(True), 1.4), 1, "Zuk bends back at the top and the pair drops"),
        A("k4vfudhitu3_1", hit("u3", _zuk_popup(True)), 1, "Zuk is flung up from the top and lands on Dax"),
        A("k4vfudhitur3_1", hit("ur3", _zuk_popup(False)), 1, "Zuk is flung up while riding on the ground"),
        A("k4vfudhitu4_1", hit("u4", _zuk_popout(True)), 1, "Zuk is knocked off backwards at the top, climbs back"),
        A("k4vfudhitur4_1", hit("ur4", _zuk_popout(False)), 1, "Zuk is knocked off backwards on the ground"),
        A("k4vfudhitd2_2", hit("d2", _dax_bend(), 1.5), 1, "Dax is squashed flat on the ground"),
        A("k4vfudhitd3_2", hit("d3", _dax_popup(False), 1.3), 1, "Dax bounces up, dazed"),
        A("k4vfudhitdr3_2", hit("dr3", _dax_popup(True), 1.3), 1, "Dax bounces at the top and drops"),
        A("k4vfudhitd4_2", hit("d4", _dax_popout(False), 1.3), 1, "Dax tumbles over backwards"),
        A("k4vfudhitdr4_2", hit("dr4", _dax_popout(True), 1.3), 1, "Dax tumbles backwards down from the top"),
        A("k4vstart", hint, 1, "long start with the hint: tap to jump, tap at the top to split"),
        A("k4vstart_01", short, 1, "short start: the pair pops in"),
        A("k4vfgameover", _seq("gameover", _game_over(), [3, 3, 3, 3, 3, 3, 3, 4]), 1,
          "the pair falls over, dazed"),
    ]
    sheet = Sheet(SHEET, list(_frames.values()), use="frames played on the pair's sprites (character batch)")
    return Art(sheets=[sheet], anims=anims)
