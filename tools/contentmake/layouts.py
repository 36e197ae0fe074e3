"""The screens' layouts and tab files. Every position is written by hand for each set: the
3:2, 5:3, 16:9 and 20:9 windows give the menus different room, so they are arranged for each
rather than scaled. Frame sizes are the art's (tools/artmake/frames.txt); sizes given here
are those of text boxes, placeholders and stretched panels. Units: the set's pixels, origin
bottom left, positions are centres."""

from plist import numbered

TITLE = "Sprites/k4vtitle.plist"
UI = "Sprites/k4vui.plist"
WORLD = "Background/k4vgwbg00.plist"


def sprite(name, x, y, width=0, height=0):
    node = {"type": "CCSprite", "name": name, "x": x, "y": y}
    if width:
        node.update({"CCScale9": 1, "width": width, "height": height})
    return node


def button(frame, selector, x, y, icon=""):
    node = {"type": "CCControlButton", "name": frame + "_n", "selector": selector, "x": x, "y": y}
    if icon:
        node["btnSpriteName"] = icon
    return node


def text(text_id, x, y, width, height):
    return {"type": "CCText", "name": text_id, "x": x, "y": y, "width": width, "height": height}


def marker(name, x, y, width, height):
    return {"type": "CCNode", "name": name, "x": x, "y": y, "width": width, "height": height}


def layout(sheets, nodes):
    return {"PlistFiles": numbered(sheets), "CCNodes": numbered(nodes)}


def tabs(default, table):
    """`table`: selector -> (own, up, down, left, right)."""
    return {"ButtonTabs": {name: {"TabIndex": ",".join(str(n) for n in numbers)} for name, numbers in table.items()},
            "DefaultHover": default}


# Per set, by hand: (x, y) of every placed thing, and (width, height) of every box.
PLACES = {
    "Resource480x320": {
        "loading": {"logo": (300, 252), "pair": (96, 118), "text": (300, 158, 280, 32), "dots": (300, 122)},
        "menu": {"logo": (300, 262), "pair": (96, 118), "tagline": (300, 196, 300, 28), "play": (300, 128),
                 "plate": (300, 196, 296, 28),
                 "setting": (436, 42), "strip": (322, 42), "help": (376, 42), "sound": (322, 42),
                 "difficulty": (268, 42), "adview": (100, 16, 160, 25),
                 "bestplate": (412, 136, 92, 50), "best": (412, 148, 88, 20), "bestvalue": (412, 125)},
        "help": {"panel": (240, 170, 456, 272), "ribbon": (240, 290), "title": (240, 294, 190, 30),
                 "view": (232, 168, 360, 180), "version": (272, 56, 60, 24), "caption": (193, 56, 90, 24),
                 "back": (44, 280), "up": (442, 206), "down": (442, 110)},
        "pause": {"panel": (240, 138, 340, 252), "ribbon": (240, 252), "title": (240, 256, 190, 30),
                  "left": 186, "right": 294, "rows": (196, 130, 64)},
        "gameover": {"panel": (240, 148, 300, 236), "ribbon": (240, 256), "title": (240, 260, 190, 30),
                     "score": (240, 222, 260, 22), "value": (240, 188), "buttons": ((196, 88), (284, 88)),
                     "best": (180, 148, 108, 20), "bestvalue": (244, 148), "newbest": (240, 148, 260, 22)},
        "hud": {"zukdax": (28, 292), "lives": (130, 292), "score": (322, 294, 90, 30), "pause": (450, 290)},
        "world": {"clouds": ((120, 250), (300, 274), (420, 230))},
    },
    "Resource800x480": {
        "loading": {"logo": (480, 386), "pair": (170, 192), "text": (480, 246, 420, 48), "dots": (480, 192)},
        "menu": {"logo": (480, 388), "pair": (170, 192), "tagline": (480, 292, 460, 40), "play": (480, 190),
                 "plate": (480, 292, 440, 40),
                 "setting": (728, 68), "strip": (540, 68), "help": (630, 68), "sound": (540, 68),
                 "difficulty": (450, 68), "adview": (170, 30, 320, 50),
                 "bestplate": (680, 206, 150, 76), "best": (680, 226, 140, 30), "bestvalue": (680, 188)},
        "help": {"panel": (400, 254, 740, 404), "ribbon": (400, 430), "title": (400, 436, 300, 48),
                 "view": (390, 244, 600, 284), "version": (432, 80, 60, 28), "caption": (328, 80, 140, 28),
                 "back": (82, 414), "up": (728, 320), "down": (728, 160)},
        "pause": {"panel": (400, 190, 520, 360), "ribbon": (400, 370), "title": (400, 376, 300, 48),
                  "left": 320, "right": 480, "rows": (280, 180, 80)},
        "gameover": {"panel": (400, 222, 460, 340), "ribbon": (400, 376), "title": (400, 382, 300, 48),
                     "score": (400, 322, 400, 36), "value": (400, 270), "buttons": ((330, 124), (470, 124)),
                     "best": (300, 204, 180, 32), "bestvalue": (406, 204), "newbest": (400, 204, 400, 36)},
        "hud": {"zukdax": (46, 436), "lives": (200, 436), "score": (400, 438, 150, 48), "pause": (750, 432)},
        "world": {"clouds": ((210, 400), (500, 430), (690, 372))},
    },
    "Resource1280x720": {
        "loading": {"logo": (800, 574), "pair": (290, 290), "text": (800, 372, 600, 70), "dots": (800, 294)},
        "menu": {"logo": (800, 570), "pair": (290, 290), "tagline": (800, 432, 700, 60), "play": (800, 290),
                 "plate": (800, 432, 660, 58),
                 "setting": (1170, 104), "strip": (888, 104), "help": (1023, 104), "sound": (888, 104),
                 "difficulty": (753, 104), "adview": (290, 46, 420, 70),
                 "bestplate": (1090, 316, 225, 114), "best": (1090, 346, 210, 45), "bestvalue": (1090, 288)},
        "help": {"panel": (640, 381, 1120, 606), "ribbon": (640, 646), "title": (640, 655, 450, 70),
                 "view": (626, 355, 920, 450), "version": (672, 110, 60, 40), "caption": (538, 110, 200, 40),
                 "back": (152, 630), "up": (1134, 470), "down": (1134, 240)},
        "pause": {"panel": (640, 300, 780, 540), "ribbon": (640, 556), "title": (640, 565, 450, 70),
                  "left": 520, "right": 760, "rows": (420, 272, 124)},
        "gameover": {"panel": (640, 334, 690, 510), "ribbon": (640, 564), "title": (640, 573, 450, 70),
                     "score": (640, 482, 600, 50), "value": (640, 404), "buttons": ((535, 186), (745, 186)),
                     "best": (495, 306, 270, 48), "bestvalue": (654, 306), "newbest": (640, 306, 600, 50)},
        "hud": {"zukdax": (68, 654), "lives": (300, 654), "score": (640, 656, 220, 70), "pause": (1212, 648)},
        "world": {"clouds": ((330, 600), (760, 648), (1100, 560))},
    },
    # 20:9, at the 16:9 set's scale and height: the pop-ups keep their 16:9 sizes in the
    # middle, the menu gives its extra width to the room between the pair and the title, and
    # the HUD's ends stay at the corners.
    "Resource1600x720": {
        "loading": {"logo": (1010, 574), "pair": (340, 290), "text": (1010, 372, 600, 70), "dots": (1010, 294)},
        "menu": {"logo": (1010, 570), "pair": (340, 290), "tagline": (1010, 432, 700, 60), "play": (1010, 290),
                 "plate": (1010, 432, 660, 58),
                 "setting": (1490, 104), "strip": (1208, 104), "help": (1343, 104), "sound": (1208, 104),
                 "difficulty": (1073, 104), "adview": (340, 46, 420, 70),
                 "bestplate": (1300, 316, 225, 114), "best": (1300, 346, 210, 45), "bestvalue": (1300, 288)},
        "help": {"panel": (800, 381, 1120, 606), "ribbon": (800, 646), "title": (800, 655, 450, 70),
                 "view": (786, 355, 920, 450), "version": (832, 110, 60, 40), "caption": (698, 110, 200, 40),
                 "back": (312, 630), "up": (1294, 470), "down": (1294, 240)},
        "pause": {"panel": (800, 300, 780, 540), "ribbon": (800, 556), "title": (800, 565, 450, 70),
                  "left": 680, "right": 920, "rows": (420, 272, 124)},
        "gameover": {"panel": (800, 334, 690, 510), "ribbon": (800, 564), "title": (800, 573, 450, 70),
                     "score": (800, 482, 600, 50), "value": (800, 404), "buttons": ((695, 186), (905, 186)),
                     "best": (655, 306, 270, 48), "bestvalue": (814, 306), "newbest": (800, 306, 600, 50)},
        "hud": {"zukdax": (68, 654), "lives": (300, 654), "score": (800, 656, 220, 70), "pause": (1532, 648)},
        "world": {"clouds": ((380, 600), (900, 648), (1360, 560))},
    },
}


# The title scene's clouds (tools/artmake/backgrounds.py): centres as shares of the
# window's width and of its height from the top. They drift in animations of their own.
TITLE_CLOUDS = ((0.12, 0.16), (0.86, 0.12), (0.68, 0.3))


def title_clouds(field):
    return [{"type": "CCAnimation", "name": f"Sprites/Animation/k4vtitlecloud{n}.anim",
             "x": round(x * field.width), "y": round((1 - y) * field.height)}
            for n, (x, y) in enumerate(TITLE_CLOUDS, 1)]


def loading(p, field):
    q = p["loading"]
    return layout([TITLE, UI], [
        sprite("k4vtitlebg", field.width // 2, field.height // 2),
        *title_clouds(field),
        sprite("k4vtitlepair", *q["pair"]),
        sprite("k4vlogo", *q["logo"]),
        # A plate behind the white text, as on the menu, narrower than the text's box.
        sprite("k4vplate", q["text"][0], q["text"][1], round(q["text"][2] * 0.8), round(q["text"][3] * 0.8)),
        text("txt_loading", *q["text"]),
        {"type": "CCAnimation", "name": "Sprites/Animation/k4vloaddots.anim", "x": q["dots"][0], "y": q["dots"][1]},
    ])


def mainmenu(p, field):
    """The pair idles and the clouds drift in their animations; the tagline and the best
    distance stand on dark plates so that white text reads on the pale sky."""
    q = p["menu"]
    return layout([TITLE, UI], [
        sprite("k4vtitlebg", field.width // 2, field.height // 2),
        *title_clouds(field),
        {"type": "CCAnimation", "name": "Sprites/Animation/k4vtitlepair.anim", "x": q["pair"][0], "y": q["pair"][1]},
        sprite("k4vlogo", *q["logo"]),
        sprite("k4vplate", *q["plate"]),
        text("txt_tagline", *q["tagline"]),
        sprite("k4vbestplate", *q["bestplate"]),
        text("txt_menubest", *q["best"]),
        marker("MenuBest_node", *q["bestvalue"], 0, 0),
        sprite("k4vbstrip", *q["strip"]),
        button("k4vbtnhelp", "btnhelp", *q["help"]),
        button("k4vbtnsound", "btnsound", *q["sound"], icon="k4vicaud"),
        button("k4vbtndifficulty", "btndiffculty", *q["difficulty"]),
        button("k4vbtnsetting", "btnsetting", *q["setting"]),
        button("k4vbtnplay", "btnplay", *q["play"]),
        marker("adview_node", *q["adview"]),
    ])


def mainmenu_tabs(p):
    """Play first, then down to settings; the fold-out row goes from settings towards the
    side it folds out to (help, sound, difficulty), and up to play."""
    q = p["menu"]
    row = ["btnsetting", "btnhelp", "btnsound", "btndiffculty"]
    towards_right = q["help"][0] > q["setting"][0]
    table = {"btnplay": (1, 0, 2, 0, 0)}
    for index, name in enumerate(row):
        before = index + 1 if index > 0 else 0   # the tab number of the one nearer settings
        after = index + 3 if index < len(row) - 1 else 0
        left, right = (before, after) if towards_right else (after, before)
        table[name] = (index + 2, 1, 0, left, right)
    return tabs("btnplay", table)


def help_layout(p, field):
    """The version line stands inside the panel below the page: the caption ends just left of
    the panel's middle and the number, centred in a narrow box, follows it."""
    q = p["help"]
    return layout([UI], [
        sprite("k4vpanel", *q["panel"]),
        sprite("k4vribbon", *q["ribbon"]),
        text("txt_helptitle", *q["title"]),
        # Beneath the page: what the panel shows where no page is drawn over it.
        text("txt_helpline", *q["view"]),
        marker("help_view_node", *q["view"]),
        text("txt_version", *q["caption"]),
        marker("version_node", *q["version"]),
        button("k4vbtnback", "btnback", *q["back"]),
        button("k4vbtnup", "btnup", *q["up"]),
        button("k4vbtndwn", "btndwn", *q["down"]),
    ])


def pausemenu(p, field):
    q = p["pause"]
    top, middle, bottom = q["rows"]
    return layout([UI], [
        sprite("k4vpanel", *q["panel"]),
        sprite("k4vribbon", *q["ribbon"]),
        text("txt_paused", *q["title"]),
        button("k4vbtncontinue", "btncontinue", q["left"], top),
        button("k4vbtnrestart", "btnrestart", q["left"], middle),
        button("k4vbtnmainmenu", "btnmainmenu", q["left"], bottom),
        button("k4vbtnhelp", "btnhelp", q["right"], top),
        button("k4vbtnsound", "btnsound", q["right"], middle, icon="k4vicaud"),
        button("k4vbtnexit", "btnexit", q["right"], bottom),
    ])


def gameover(p, field):
    q = p["gameover"]
    (rx, ry), (mx, my) = q["buttons"]
    return layout([UI], [
        sprite("k4vpanel", *q["panel"]),
        sprite("k4vribbon", *q["ribbon"]),
        text("txt_gameover", *q["title"]),
        text("txt_score", *q["score"]),
        marker("Score_node", *q["value"], 0, 0),
        text("txt_best", *q["best"]),
        marker("Best_node", *q["bestvalue"], 0, 0),
        text("txt_newbest", *q["newbest"]),
        button("k4vbtnrestart", "btnrestart", rx, ry),
        button("k4vbtnmainmenu", "btnmainmenu", mx, my),
    ])


def box(name, rect):
    x, y, w, h = rect
    return marker(name, x, y, w, h)


def gameworld(p, field):
    """The scenery and the markers the world takes its positions from (playfield.py)."""
    f = field
    s = f.scale
    clouds = [sprite(f"k4vgwcloud{i:02d}", x, y) for i, (x, y) in enumerate(p["world"]["clouds"], 1)]
    return layout([WORLD], clouds + [
        sprite("k4vgwbg00", f.width // 2, f.height // 2),
        marker("character_node", f.pair_x, f.ground, 0, 0),
        box("k4vbotcoll_node", f.dax_box),
        box("k4vtopcoll_node", f.zuk_box),
        box("k4vspltcol_node", f.split_box),
        # The life burst stands at the origin; the score pop-ups rise from its top middle.
        marker("k4vlfclt1_node", f.pair_x, f.ground + round(110 * s), round(80 * s), round(40 * s)),
    ])


def hud(p, field):
    q = p["hud"]
    s = field.scale
    lx, ly = q["lives"]
    slot = round(34 * s)  # one life slot of the lives widget; the puff marks the sixth
    return layout([UI], [
        sprite("k4vlife06", lx, ly),
        marker("hudpuff_node", lx + round(2.5 * slot), ly, slot, slot),
        marker("score_node", *q["score"]),
        button("k4vbtnzukdax", "btnzukdax", *q["zukdax"]),
        button("k4vbtnpause", "btnpause", *q["pause"]),
    ])


# The moon of the night sky (tools/artmake/backgrounds.py): its centre at these shares of
# the window's width and of its height from the top, its radius in design units.
MOON_X, MOON_Y, MOON_RADIUS = 0.58, 0.3, 38


def nightmode(p, field):
    """"Night mode!" stands level with the moon, just left of it, clear of the clouds."""
    s = field.scale
    width = round(240 * s)
    return layout([WORLD], [
        sprite("k4vgwnight", field.width // 2, field.height // 2),
        text("txt_night", round(MOON_X * field.width - (MOON_RADIUS + 16) * s - width / 2),
             round((1 - MOON_Y) * field.height), width, round(44 * s)),
    ])


def layout_files(set_name, field):
    p = PLACES[set_name]
    return {
        "loading.xml": loading(p, field),
        "mainmenu.xml": mainmenu(p, field),
        "mainmenu.tab": mainmenu_tabs(p),
        "help.xml": help_layout(p, field),
        "help.tab": tabs("btnback", {"btnback": (1, 0, 2, 0, 2), "btnup": (2, 1, 3, 1, 0),
                                     "btndwn": (3, 2, 0, 1, 0)}),
        "pausemenu.xml": pausemenu(p, field),
        "pausemenu.tab": tabs("btncontinue", {"btncontinue": (1, 0, 2, 0, 4), "btnrestart": (2, 1, 3, 0, 5),
                                              "btnmainmenu": (3, 2, 0, 0, 6), "btnhelp": (4, 0, 5, 1, 0),
                                              "btnsound": (5, 4, 6, 2, 0), "btnexit": (6, 5, 0, 3, 0)}),
        "gameover.xml": gameover(p, field),
        "gameover.tab": tabs("btnrestart", {"btnrestart": (1, 0, 0, 0, 2), "btnmainmenu": (2, 0, 0, 1, 0)}),
        "gameworld.xml": gameworld(p, field),
        "hud.xml": hud(p, field),
        "hud.tab": tabs("btnpause", {"btnpause": (1, 0, 0, 2, 0), "btnzukdax": (2, 0, 0, 0, 1)}),
        "nightmode.xml": nightmode(p, field),
    }
