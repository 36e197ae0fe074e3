"""The menu and run tune: 32 bars of C major in four sections of eight bars (a theme, a
lighter answer, the theme doubled an octave up, a bridge that climbs back to G), played by a
plucked lead, a soft bell doubling, a triangle bass, a three-voice pad and a small drum kit.

A step is an eighth note of nine MP3 frames (1152 samples each), so the tune, 256 steps or
about 60 s, is a whole number of frames. Every note, hit and chord starts and ends inside
its own steps with a short rise and release, so a seam between two notes is like any other
and the last bar, on G, leads straight back into the first: the loop has no fade and no
jump where its end meets its start.
"""

STEP = 9 * 1152          # samples in an eighth note (about 0.235 s, 128 beats a minute)
BAR = 8                  # steps in a bar

# Bar by bar: the chord, the lead's notes ("name[:steps]", "r" a rest; the steps of a bar
# add up to eight) and the drum pattern (see DRUMS).
SECTIONS = [
    # The theme.
    [("C", "G4 C5 E5:2 D5 C5 D5:2", "full"),
     ("Am", "E5:3 C5 A4:4", "full"),
     ("F", "A4 C5 F5:2 E5 D5 C5:2", "full"),
     ("G", "D5:3 B4 G4:4", "full"),
     ("C", "G4 C5 E5:2 G5 E5 C5:2", "full"),
     ("Am", "A5:3 G5 E5:2 C5:2", "full"),
     ("Dm", "D5 E5 F5:2 E5 D5 A4:2", "full"),
     ("G", "B4:2 D5:2 G5:2 F5 D5", "fill")],
    # The answer: off-beat phrases, no kick for the first half.
    [("F", "C5:2 A4 C5 r F5:3", "light"),
     ("G", "D5:2 B4 D5 r G5:3", "light"),
     ("Em", "E5 G5 B5:2 A5 G5 E5:2", "light"),
     ("Am", "A5:3 E5 C5:2 A4:2", "light"),
     ("F", "F5 E5 F5 A5:2 G5 F5 E5", "full"),
     ("G", "D5 C5 D5 G5:2 F5 E5 D5", "full"),
     ("C", "E5:2 C5:2 G5:2 E5 C5", "full"),
     ("G", "D5:3 B4 G4:2 A4 B4", "fill")],
    # The theme again, with the bell an octave up and a new ending.
    [("C", "G4 C5 E5:2 D5 C5 D5:2", "full"),
     ("Am", "E5:3 C5 A4:4", "full"),
     ("F", "A4 C5 F5:2 E5 D5 C5:2", "full"),
     ("G", "D5:3 B4 G4:4", "full"),
     ("C", "G4 C5 E5:2 G5 E5 C5:2", "full"),
     ("Am", "A5:3 G5 E5:2 C5:2", "full"),
     ("Dm", "F5 E5 D5:2 A5 G5 F5:2", "full"),
     ("G", "E5:2 D5:2 B4:2 C5 D5", "fill")],
    # The bridge, back to G for the theme's return.
    [("Am", "E5:4 A5:2 G5 E5", "full"),
     ("Em", "G5:4 B4:2 D5 E5", "full"),
     ("F", "F5:3 E5 C5:2 A4:2", "full"),
     ("C", "G4:2 C5:2 E5:4", "full"),
     ("Dm", "D5:2 F5:2 A5:3 G5", "full"),
     ("Em", "G5 E5 B4 E5 G5:2 F5 E5", "full"),
     ("F", "F5:2 A5:2 C6:2 A5 F5", "full"),
     ("G", "G5:3 F5 D5 B4 A4 B4", "fill")],
]
BELL_SECTIONS = {2}  # sections the bell doubles, an octave above the lead

# The pad's three voices and the bass's root and fifth, per chord.
CHORDS = {
    "C": (("C4", "E4", "G4"), "C3", "G3"),
    "Am": (("A3", "C4", "E4"), "A2", "E3"),
    "F": (("A3", "C4", "F4"), "F2", "C3"),
    "G": (("B3", "D4", "G4"), "G2", "D3"),
    "Dm": (("A3", "D4", "F4"), "D3", "A3"),
    "Em": (("B3", "E4", "G4"), "E3", "B3"),
}
# The bass line per section, one bar: R root, F fifth, O the root an octave up.
BASS = ["R:2 R F:2 O F R", "R:2 F:2 O:2 F:2", "R:2 R F:2 O F R", "R R O R F R O F"]

# Drum patterns, one character per step of a bar: k kick, s snare, h hi-hat, "." none.
DRUMS = {
    "full": "k h s h k k s h",
    "light": ". h s h . h s h",
    "fill": "k h s h k s s s",
}
# Each hit: its length in seconds, shorter than a step, and its sound.
DRUM_SOUNDS = {
    "k": (0.16, "sine 150-45 fade q 0.002 0.16 0.12 gain -3"),
    "s": (0.12, "pinknoise lowpass 5000 highpass 900 fade q 0.002 0.12 0.1 gain -7"),
    "h": (0.04, "whitenoise highpass 7000 fade q 0.001 0.04 0.035 gain -21"),
}

NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """Semitones from A4, as sox's "%n" takes them: "C5" is 3."""
    return NAMES[name[0]] + 12 * (int(name[1:]) - 4)


def notes(text):
    """"E5:3 r C5" as (pitch or None, steps) pairs."""
    result = []
    for word in text.split():
        name, _, steps = word.partition(":")
        result.append((None if name == "r" else pitch(name), int(steps or 1)))
    return result


def bars():
    """Per bar: its section's number, its chord, the lead's notes and its drum pattern."""
    for number, section in enumerate(SECTIONS):
        for chord, melody, drums in section:
            line = notes(melody)
            if sum(steps for _, steps in line) != BAR:
                raise SystemExit(f"soundmake: a bar of the tune is not {BAR} steps long: {melody}")
            yield number, chord, line, drums


def lead():
    return [note for _, _, melody, _ in bars() for note in melody]


def bell():
    return [(None if p is None or number not in BELL_SECTIONS else p + 12, steps)
            for number, _, melody, _ in bars() for p, steps in melody]


def bass():
    line = []
    for number, chord, _, _ in bars():
        _, root, fifth = CHORDS[chord]
        degrees = {"R": pitch(root), "F": pitch(fifth), "O": pitch(root) + 12}
        line += [(degrees[name], int(steps or 1)) for name, _, steps in
                 (word.partition(":") for word in BASS[number].split())]
    return line


def pad(voice):
    return [(pitch(CHORDS[chord][0][voice]), BAR) for _, chord, _, _ in bars()]


def drums():
    """The hit of every step, "." for none."""
    return [hit for _, _, _, pattern in bars() for hit in DRUMS[pattern].split()]


def voice_chain(line, wave, rise, release, gain, extra=""):
    """sox effect chains, one per note or rest, that play `line` one note after the other."""
    chains = []
    for p, steps in line:
        length = steps * STEP
        if p is None:
            chains.append(f"synth {length}s sine 0")
        else:
            chains.append(f"synth {length}s {wave} %{p} {extra} fade q {rise} {length}s {release} gain {gain}")
    return chains


def drum_chain(rate):
    chains = []
    for hit in drums():
        if hit == ".":
            chains.append(f"synth {STEP}s sine 0")
        else:
            # Silence fills the rest of the hit's step.
            seconds, sound = DRUM_SOUNDS[hit]
            length = round(seconds * rate)
            chains.append(f"synth {length}s {sound} pad 0 {STEP - length}s")
    return chains


def voices(rate):
    """At `rate` samples a second: name to (sox effect chains, mixing volume). The volumes keep the sum of the voices
    below full scale, since sox clips when it mixes."""
    result = {
        "lead": (voice_chain(lead(), "pluck", 0.004, 0.03, -2, "lowpass 5000"), 0.4),
        "bell": (voice_chain(bell(), "sine", 0.004, 0.06, -6), 0.12),
        "bass": (voice_chain(bass(), "triangle", 0.004, 0.025, -4, "lowpass 900"), 0.2),
        "drums": (drum_chain(rate), 0.25),
    }
    for voice in range(3):
        result[f"pad{voice}"] = (voice_chain(pad(voice), "triangle", 0.06, 0.12, -6, "lowpass 1500"), 0.08)
    return result
