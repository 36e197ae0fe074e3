"""Where the pair runs and where things fly past it, per resource set (design units, origin
bottom left, y up). Everything that must agree between the game-world layout, the tuning
files and the tracts is written here once.

How the numbers make a fair run, in units of the 800x480 set above the ground line (82 up
from the bottom, where the art puts the grass); the other sets scale them with the art's
scale (the smaller of width / 800 and height / 480) and place the pair by hand:

- The art draws the fused jump 100 high and Zuk's split 90 above that. The boxes follow:
  Dax 4 to 54, Zuk riding 64 to 116; a fused jump lifts both by "CollisionUpOffset" (100).
- Low obstacles pass at 36 (the tallest, 62 high, spans 5 to 67): they hit the running pair
  and pass under the lifted Dax (104 and up), so a fused jump clears them.
- High obstacles pass at 226 (195 to 257 for the tallest): over the running pair (116), but
  through Zuk in a fused jump (164 to 216). A split moves Zuk's box to the split box (262
  to 298, and "CollisionBottomoffset" (8) higher at its top), over them, while the waiting
  Dax stays below 154, with his raised hands (198) under them: only the split clears them,
  and only a split earns their 50 points.
- Collectables pass at 150 (122 to 178): out of reach of the running pair, caught by the
  lifted Dax in either jump.
- Obstacles move one tract point per frame at the start speed; the tracts place a control
  point every `chord` pixels, and the spline gives every segment shorter than 16 pixels two
  points (its ends), so a thing moves chord / 2 pixels per frame: 300 pixels a second here,
  which shows it for about two seconds before it reaches the pair. From the third speed
  step on it moves two points per frame, twice as fast.
"""


GROUND = 82  # the art's ground line at 800x480


class Playfield:
    def __init__(self, width, height, pair_x, chord):
        self.width, self.height = width, height
        self.scale = min(width / 800, height / 480)  # the art's scale
        self.pair_x = pair_x
        self.chord = chord  # tract control point spacing in pixels (below 16: see above)

        def s(value):
            return round(value * self.scale)

        self.ground = s(GROUND)
        g = self.ground
        # Collision boxes as (centre x, centre y, width, height).
        self.dax_box = (pair_x, g + s(29), s(60), s(50))
        self.zuk_box = (pair_x, g + s(90), s(36), s(52))
        self.split_box = (pair_x, g + s(280), s(48), s(36))
        self.up_offset = s(100)     # "CollisionUpOffset": the fused jump
        self.split_offset = s(8)   # "CollisionBottomoffset": the top of the split
        # Centre heights of the paths where they pass the pair.
        self.low_path = g + s(36)
        self.high_path = g + s(226)
        self.collect_path = g + s(150)
        # Off the right edge where things start, off the left edge where they end.
        self.enter_x = width + s(40)
        self.leave_x = -s(60)


SETS = {
    "Resource480x320": Playfield(480, 320, pair_x=110, chord=6),
    "Resource800x480": Playfield(800, 480, pair_x=190, chord=10),
    "Resource1280x720": Playfield(1280, 720, pair_x=300, chord=15),
    # 20:9 at the 16:9 set's scale: the extra width goes behind the pair, which stands as far
    # from the right edge as in the 16:9 set, so things show for as long before they reach it.
    "Resource1600x720": Playfield(1600, 720, pair_x=620, chord=15),
}
