"""What the generator makes: resource sets, frames grouped in sheets, animations, pictures."""

import math
from dataclasses import dataclass, field
from typing import Callable

DESIGN_WIDTH, DESIGN_HEIGHT = 800, 480
ENDLESS = 0            # loops of an animation that must outlast any run ...
ENDLESS_SECONDS = 7200  # ... by lasting this long


@dataclass(frozen=True)
class Res:
    """One resource set: its folder, its window size and the scale of the 800x480 design."""
    folder: str
    width: int
    height: int

    @property
    def scale(self):
        # The design fits whole in both directions, so a jump never leaves the screen.
        return min(self.width / DESIGN_WIDTH, self.height / DESIGN_HEIGHT)


@dataclass
class Frame:
    """A sprite frame drawn in design units around its centre (y grows downwards).
    `pixels` gives the size in pixels directly, for pictures that fill the window."""
    name: str
    width: float
    height: float
    draw: Callable
    pixels: tuple = None

    def size(self, res):
        if self.pixels:
            return self.pixels
        # Even sizes keep the centre, where the frame's anchor sits, on a pixel corner.
        return tuple(max(2, 2 * round(v * res.scale / 2)) for v in (self.width, self.height))


@dataclass
class Sheet:
    path: str  # the property list, relative to the resource folder; the picture lies beside it
    frames: list
    trim: bool = True
    use: str = ""


@dataclass
class Anim:
    name: str
    sheet: str
    frames: list  # (frame name, delay units of 0.1 s)
    loops: int = 1
    use: str = ""

    def __post_init__(self):
        if self.loops == ENDLESS:
            self.loops = math.ceil(ENDLESS_SECONDS / self.seconds)

    @property
    def seconds(self):
        """One pass, in seconds."""
        return round(sum(units for _, units in self.frames) / 10, 3)


@dataclass
class Picture:
    """A stand-alone PNG, drawn in design units unless `pixels` is set."""
    path: str
    width: float
    height: float
    draw: Callable
    pixels: tuple = None
    use: str = ""

    def size(self, res):
        return Frame.size(self, res)


@dataclass
class Extra:
    """A text file written for one set, such as a particle description."""
    path: str
    text: Callable  # res -> text
    use: str = ""


@dataclass
class Art:
    sheets: list = field(default_factory=list)
    anims: list = field(default_factory=list)
    pictures: list = field(default_factory=list)
    extras: list = field(default_factory=list)
