"""Drawing helpers shared by every kind of art: colours, outlined and shaded shapes, eyes,
stars and text. Every shape is drawn in design units on a context that the caller has
already scaled to the resource set, so the same code draws every set."""

import math

import cairo

OUTLINE = (0.17, 0.10, 0.22)
LINE = 2.6
WHITE = (1.0, 1.0, 1.0)


def hexc(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    return mix(colour, (0, 0, 0), amount)


def canvas(width_px, height_px):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width_px, height_px)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def render(item, res):
    """Draws a frame or picture into a cairo surface of its size for this set."""
    width, height = item.size(res)
    surface, ctx = canvas(width, height)
    if item.pixels:
        item.draw(ctx, res)
    else:
        ctx.scale(res.scale, res.scale)
        ctx.translate(width / 2 / res.scale, height / 2 / res.scale)
        item.draw(ctx)
    surface.flush()
    return surface


# Paths

def ellipse(ctx, x, y, rx, ry, rotation=0.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(rotation))
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def star_path(ctx, x, y, outer, inner, points=5, rotation=-90.0):
    ctx.new_sub_path()
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / points)
        px, py = x + radius * math.cos(angle), y + radius * math.sin(angle)
        ctx.line_to(px, py) if i else ctx.move_to(px, py)
    ctx.close_path()


def heart_path(ctx, x, y, size):
    """A heart of the given width centred on (x, y)."""
    s = size / 2
    ctx.new_sub_path()
    ctx.move_to(x, y + s * 0.95)
    ctx.curve_to(x - s * 1.35, y + s * 0.05, x - s * 0.95, y - s * 1.05, x, y - s * 0.45)
    ctx.curve_to(x + s * 0.95, y - s * 1.05, x + s * 1.35, y + s * 0.05, x, y + s * 0.95)
    ctx.close_path()


def crescent(ctx, radius, bite_dx, bite_dy, bite_radius):
    """A disc of `radius` at (0, 0) with a disc bitten out of it, as one path."""
    distance = math.hypot(bite_dx, bite_dy)
    along = (radius ** 2 - bite_radius ** 2 + distance ** 2) / (2 * distance)
    across = math.sqrt(max(radius ** 2 - along ** 2, 0))
    ux, uy = bite_dx / distance, bite_dy / distance
    px, py = along * ux, along * uy
    first = (px - across * uy, py + across * ux)
    second = (px + across * uy, py - across * ux)
    angle = lambda p, cx=0, cy=0: math.atan2(p[1] - cy, p[0] - cx)
    ctx.new_sub_path()
    ctx.arc(0, 0, radius, angle(first), angle(second) + (2 * math.pi if angle(second) < angle(first) else 0))
    ctx.arc_negative(bite_dx, bite_dy, bite_radius, angle(second, bite_dx, bite_dy), angle(first, bite_dx, bite_dy))
    ctx.close_path()


def capsule(ctx, x0, y0, x1, y1, width):
    """A rounded stroke from one point to another, as a fillable path."""
    angle = math.atan2(y1 - y0, x1 - x0)
    r = width / 2
    ctx.new_sub_path()
    ctx.arc(x1, y1, r, angle - math.pi / 2, angle + math.pi / 2)
    ctx.arc(x0, y0, r, angle + math.pi / 2, angle + 3 * math.pi / 2)
    ctx.close_path()


# Painting

def shade(ctx, colour, light=0.38, dark=0.28):
    """A top-lit vertical gradient over the extent of the current path."""
    x0, y0, x1, y1 = ctx.fill_extents()
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    gradient.add_color_stop_rgb(0, *lighter(colour, light))
    gradient.add_color_stop_rgb(0.45, *colour)
    gradient.add_color_stop_rgb(1, *darker(colour, dark))
    return gradient


def paint(ctx, colour, line=LINE, shaded=True, alpha=1.0, outline=OUTLINE):
    """Fills the current path (shaded from the top) and strokes it with the outline."""
    if shaded:
        ctx.set_source(shade(ctx, colour))
    else:
        ctx.set_source_rgb(*colour)
    if alpha < 1:
        ctx.save()
        ctx.clip_preserve()
        ctx.paint_with_alpha(alpha)
        ctx.restore()
    else:
        ctx.fill_preserve()
    if line > 0:
        ctx.set_source_rgba(*outline, alpha)
        ctx.set_line_width(line)
        ctx.stroke()
    else:
        ctx.new_path()


def flat(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(*colour, alpha)
    ctx.fill()


def stroke(ctx, colour=OUTLINE, width=LINE, alpha=1.0):
    ctx.set_source_rgba(*colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def shine(ctx, x, y, rx, ry, alpha=0.55, rotation=-20.0):
    """A soft white highlight where the light falls on a round shape."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(rotation))
    ctx.scale(rx, ry)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    gradient.add_color_stop_rgba(0, 1, 1, 1, alpha)
    gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def glow(ctx, x, y, radius, colour, alpha=0.8):
    gradient = cairo.RadialGradient(x, y, 0, x, y, radius)
    gradient.add_color_stop_rgba(0, *colour, alpha)
    gradient.add_color_stop_rgba(1, *colour, 0)
    ctx.set_source(gradient)
    ctx.arc(x, y, radius, 0, 2 * math.pi)
    ctx.fill()


def sparkle(ctx, x, y, size, colour=WHITE, alpha=1.0):
    """A four-pointed twinkle."""
    star_path(ctx, x, y, size, size * 0.28, points=4, rotation=0)
    ctx.set_source_rgba(*colour, alpha)
    ctx.fill()


def text(ctx, label, x, y, size, colour, outline=OUTLINE, line=None, font="DejaVu Sans"):
    """Bold text centred on (x, y), filled with a top-lit gradient over a thick outline."""
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    extents = ctx.text_extents(label)
    ctx.move_to(x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2)
    ctx.text_path(label)
    path = ctx.copy_path()
    ctx.set_source_rgb(*outline)
    ctx.set_line_width(line if line is not None else size * 0.22)
    ctx.stroke()
    ctx.append_path(path)
    ctx.set_source(shade(ctx, colour, 0.45, 0.2))
    ctx.fill()


# Eyes

def eye(ctx, x, y, r, kind="open", look=(1.0, 0.0), skin=WHITE, spin=0.0):
    """One cartoon eye of radius r: open, half, shut, happy, wide, wince, dizzy or cross."""
    if kind in ("shut", "happy"):
        ellipse(ctx, x, y, r, r * 1.1)
        paint(ctx, skin, line=0)
        ctx.move_to(x - r * 0.8, y + (0.1 if kind == "shut" else 0.35) * r)
        if kind == "shut":
            ctx.curve_to(x - r * 0.3, y + r * 0.55, x + r * 0.3, y + r * 0.55, x + r * 0.8, y + r * 0.1)
        else:
            ctx.curve_to(x - r * 0.3, y - r * 0.55, x + r * 0.3, y - r * 0.55, x + r * 0.8, y + r * 0.35)
        stroke(ctx, width=LINE * 0.9)
        return
    if kind == "wince":
        ellipse(ctx, x, y, r, r * 1.1)
        paint(ctx, skin, line=0)
        ctx.move_to(x - r * 0.7, y - r * 0.5)
        ctx.line_to(x + r * 0.6, y)
        ctx.line_to(x - r * 0.7, y + r * 0.5)
        stroke(ctx, width=LINE * 0.9)
        return
    ellipse(ctx, x, y, r, r * 1.12)
    paint(ctx, WHITE, shaded=False, line=LINE * 0.85)
    if kind == "dizzy":
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(spin))
        steps = 40
        for i in range(steps + 1):
            t = i / steps
            angle = t * 4 * math.pi
            radius = r * 0.8 * t
            px, py = radius * math.cos(angle), radius * math.sin(angle)
            ctx.line_to(px, py) if i else ctx.move_to(px, py)
        ctx.restore()
        stroke(ctx, width=LINE * 0.7)
        return
    if kind == "cross":
        for sx in (-1, 1):
            ctx.move_to(x - r * 0.55 * sx, y - r * 0.55)
            ctx.line_to(x + r * 0.55 * sx, y + r * 0.55)
        stroke(ctx, width=LINE)
        return
    pupil = r * (0.3 if kind == "wide" else 0.52)
    travel = r - pupil - r * 0.12
    px, py = x + look[0] * travel, y + look[1] * travel
    ellipse(ctx, px, py, pupil, pupil * 1.1)
    flat(ctx, OUTLINE)
    ellipse(ctx, px - pupil * 0.35, py - pupil * 0.4, pupil * 0.32, pupil * 0.32)
    flat(ctx, WHITE)
    if kind == "half":
        ctx.save()
        ellipse(ctx, x, y, r, r * 1.12)
        ctx.clip()
        ctx.rectangle(x - r * 1.2, y - r * 1.3, r * 2.4, r * 1.3)
        flat(ctx, skin)
        ctx.move_to(x - r, y)
        ctx.line_to(x + r, y)
        stroke(ctx, width=LINE * 0.8)
        ctx.restore()
        ellipse(ctx, x, y, r, r * 1.12)
        stroke(ctx, width=LINE * 0.85)
