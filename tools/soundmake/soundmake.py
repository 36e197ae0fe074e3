#!/usr/bin/python3
"""Synthesises the game's sound effects and its looping menu tune with sox and encodes them
to MP3 with lame. Every parameter is fixed, so the same tools give the same bytes."""

import argparse
import pathlib
import subprocess
import sys
import tempfile

RATE = 44100
# Null input at the output's rate (else sox resamples), mono 16-bit output, no dither, the
# same random numbers on every run.
SOX = ["sox", "-R", "-D", "-r", str(RATE), "-c", "1", "-n", "-b", "16"]
# Constant bit rate, mono, no ReplayGain scan; lame writes no ID3 tag unless asked to.
LAME = ["lame", "--quiet", "--noreplaygain", "--cbr", "-b", "96", "-m", "m", "-q", "3"]

# sox effect chains, one per effect; pitches are in semitones from A4 ("%n").
EFFECTS = {
    "qvjump": "synth 0.22 square 280-760 lowpass 3000 fade q 0.004 0.22 0.12 gain -14",
    "qvsplit": "synth 0.1 square 620-1240 lowpass 4000 fade q 0.003 0.1 0.04 gain -14"
               " : synth 0.14 square 830-1660 lowpass 4000 fade q 0.003 0.14 0.08 gain -14",
    "qvhit": "synth 0.3 brownnoise synth 0.3 sine amod 90-40 lowpass 1500 fade q 0.002 0.3 0.22 gain -2",
    "qvdie": "synth 0.9 square 660-110 lowpass 2500 tremolo 11 60 fade q 0.01 0.9 0.5 gain -12",
    "qvcollect": "synth 0.07 sine %14 fade q 0.003 0.07 0.02 gain -4"
                 " : synth 0.18 sine %19 fade q 0.003 0.18 0.12 gain -4",
    "qvclick": "synth 0.03 sine 1800 fade q 0.001 0.03 0.02 gain -6",
    # A rising major arpeggio that rings on its top note: the new best distance.
    "qvbest": "synth 0.09 pluck %3 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.09 pluck %7 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.09 pluck %10 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.5 pluck %15 synth 0.5 sine fmod 6 tremolo 7 30 fade q 0.003 0.5 0.35 gain -5",
}

# The tune: four bars of eight steps over a C, A minor, F, G progression. A step is nine MP3
# frames of 1152 samples, so the loop is a whole number of frames; every note fades to
# silence inside its step, so the end meets the start with no click.
TUNE = "qvstbg"
STEP = 9 * 1152
MELODY = [7, 10, 12, 10, 7, None, 3, 5,
          7, None, 3, 0, 3, 5, 7, None,
          12, 15, 12, 10, 7, 10, 12, None,
          10, 7, 5, 3, 5, None, -2, None]
BASS = [-21, -14, -21, -14, -24, -17, -24, -17, -28, -21, -28, -21, -26, -19, -26, -19]
TUNE_SAMPLES = len(MELODY) * STEP


def notes_chain(pitches, steps, wave, gain):
    """One sox chain per note (or rest), played one after the other."""
    length = steps * STEP
    chains = [f"synth {length}s sine 0" if pitch is None else
              f"synth {length}s {wave} %{pitch} fade q 0.003 {length}s {length * 2 // 3}s gain {gain}"
              for pitch in pitches]
    return " : ".join(chains).split()


def run(command):
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        raise SystemExit(f"soundmake: {command[0]} is not installed") from None
    if result.returncode != 0:
        raise SystemExit(f"soundmake: {command[0]} failed: {result.stderr.strip()}")


def make_effect(name, folder, work):
    wav = work / f"{name}.wav"
    run(SOX + [str(wav)] + EFFECTS[name].split())
    run(LAME + [str(wav), str(folder / f"{name}.mp3")])


def make_tune(folder, work):
    melody, bass, mix = work / "melody.wav", work / "bass.wav", work / "tune.wav"
    run(SOX + [str(melody)] + notes_chain(MELODY, 1, "pluck", -3))
    run(SOX + [str(bass)] + notes_chain(BASS, 2, "triangle", -6))
    run(["sox", "-R", "-D", "-m", str(melody), str(bass), str(mix), "gain", "-n", "-1"])
    run(LAME + [str(mix), str(folder / f"{TUNE}.mp3")])


def main():
    names = sorted(EFFECTS) + [TUNE]
    parser = argparse.ArgumentParser(description="Makes the sound effects and the tune as MP3 files.")
    parser.add_argument("output", type=pathlib.Path, help="asset folder: effects go to Audio/SFX/, the tune to Audio/Music/")
    parser.add_argument("sounds", nargs="*", help=f"sounds to make (default all: {' '.join(names)})")
    args = parser.parse_args()
    unknown = [name for name in args.sounds if name not in names]
    if unknown:
        parser.error(f"unknown sound {' '.join(unknown)}")

    effects, music = args.output / "Audio" / "SFX", args.output / "Audio" / "Music"
    try:
        effects.mkdir(parents=True, exist_ok=True)
        music.mkdir(parents=True, exist_ok=True)
    except OSError as error:
        raise SystemExit(f"soundmake: cannot make {error.filename}: {error.strerror}")
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        for name in args.sounds or names:
            if name == TUNE:
                make_tune(music, work)
            else:
                make_effect(name, effects, work)


if __name__ == "__main__":
    sys.exit(main())
