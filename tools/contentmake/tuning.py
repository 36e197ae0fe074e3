"""The tuning file "Raw/Generic/qvconfig.txt" and the position file "Raw/qvplaypos.txt".

Why these values (times at 60 frames a second):
- Start speed 1: one tract point a frame, about two seconds from the right edge to the pair
  (playfield.py). Each step up adds 0.375; the third (2.125) moves things two points a
  frame, twice as fast, which the fourth (2.5, the cap) keeps.
- A step up every 400 points: the distance grows by 10 a second and by 10 or 50 for every
  obstacle passed, so about 15 to 20 points a second: the sky changes colour about every
  25 seconds and the speed doubles a little over a minute into a run.
- An obstacle every 1.8 seconds (gap 17 ticks of 100 ms, one in seven ticks spawns none):
  a fused jump takes under a second and a split a little more, so there is time to land
  and breathe between two obstacles; the gap stays the same for the whole run.
- A collectable is asked for after every 5 obstacles (and by most spawns anyway); its path
  makes it wait off screen first, so one comes about every ten seconds at the start.
- Six lives, night mode for 8 seconds, five skies in the cycle plus a sixth colour line.
"""

CONFIG = """# Game tuning, read when the game world is made. Written by tools/contentmake.
[SpeedoftheObstacle]
MaxspeedInPixels = 3
MinSpeedInPixels = 1
SpeedIncreaseInPixels = 1
# Tract points a frame at the start of a run.
StartSpeedInPixels = 1
SpeedIncreaseAfterNumberOfObstacles = 10

[GenerationOfObstacle]
# Ticks of 100 ms between two spawns, less one.
DefaultTimeGapinSecond = 17
TimeDecreaseAfterNumberofObstacle = 10
DecreaseInTheTimeInSeconds = 1
MaxDecreaseInTheTimeInSeconds = 5

[GenerationOfCollectables]
AfterCertainObstacles = 5

[DistanceCovered]
DistanceCoveredInMetersPerSecond = 10

[NumberOfLife]
Lives = 6

[NightModeTime]
TimeToRemoveNightModeInSeconds = 8

[Bg]
NumbersofBg = 5
# Distance points per step up: new sky, faster obstacles.
ChangeDuration = 400

[AnimationName]
startAnim = "k4vstart"
endAnim = "k4vfgameover"
"""

# Sky colours: start colour at the top, end colour at the horizon. The first five are the
# cycle of a run; the sixth is the last entry.
SKIES = [
    ((84, 170, 236), (196, 234, 255)),   # morning blue
    ((64, 196, 206), (214, 246, 214)),   # sea green
    ((255, 170, 92), (255, 228, 160)),   # late afternoon
    ((232, 104, 128), (255, 196, 140)),  # sunset
    ((124, 96, 196), (236, 160, 196)),   # dusk
    ((36, 48, 110), (96, 110, 180)),     # deep evening
]


def position_file(field):
    colours = "\n".join(f"({a[0]},{a[1]},{a[2]})-({b[0]},{b[1]},{b[2]})" for a, b in SKIES)
    dax_height = field.dax_box[3]
    return f"""# Positions and colours, read when the game world is made. Written by tools/contentmake.
[PlayerPosition]
PlayerDaxGround = {field.ground}
PlayerZukGroundOffset = {dax_height}

[CollisionOffset]
# Zuk's box rises this much above the split box at the top of a split.
CollisionBottomoffset = {field.split_offset}
# Both boxes rise this much in a fused jump.
CollisionUpOffset = {field.up_offset}

[StartParticlePosition]
# Just right of the window, a little above the middle: the stars drift in from the right.
StarParticlePosX = {field.width + round(20 * field.scale)}
StarParticlePosY = {round(0.62 * field.height)}

# The colour lines follow "MaxBg" at once: the reader takes the next lines as they come.
[BgColors]
Alpha = 255
MaxBg = {len(SKIES)}
{colours}

# Looked up from where the colour lines end, so it must come after them.
[LifeAnimation]
lifeanimoffset = {round(10 * field.scale)}
"""
