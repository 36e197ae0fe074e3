#!/usr/bin/python3
"""Synthesises the game's sound effects and its looping menu tune (tune.py) with sox and
encodes them to MP3 with lame. Every parameter is fixed, so the same tools give the same
bytes."""

import argparse
import pathlib
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no caches beside the sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import tune

RATE = 44100
# Null input at the output's rate (else sox resamples), mono 16-bit output, no dither, the
# same random numbers on every run.
SOX = ["sox", "-R", "-D", "-r", str(RATE), "-c", "1", "-n", "-b", "16"]
# The tune's voices are kept in floating point until they are mixed, so none of them clips.
VOICE = SOX[:-2] + ["-e", "floating-point", "-b", "32"]
# Constant bit rate, mono, no ReplayGain scan; lame writes no ID3 tag unless asked to.
LAME = ["lame", "--quiet", "--noreplaygain", "--cbr", "-b", "96", "-m", "m", "-q", "3"]
# The tune takes lame's slower, finer search: its first frame, which starts the loop over
# and over, then keeps closer to the synthesised samples.
TUNE_LAME = LAME[:-1] + ["2"]

# sox effect chains, one per effect; pitches are in semitones from A4 ("%n"). A full-scale
# square wave overshoots in a low-pass filter, so its gain comes first.
EFFECTS = {
    "qvjump": "synth 0.22 square 280-760 gain -14 lowpass 3000 fade q 0.004 0.22 0.12",
    "qvsplit": "synth 0.1 square 620-1240 gain -14 lowpass 4000 fade q 0.003 0.1 0.04"
               " : synth 0.14 square 830-1660 gain -14 lowpass 4000 fade q 0.003 0.14 0.08",
    "qvhit": "synth 0.3 brownnoise synth 0.3 sine amod 90-40 lowpass 1500 fade q 0.002 0.3 0.22 gain -2",
    "qvdie": "synth 0.9 square 660-110 gain -12 lowpass 2500 tremolo 11 60 fade q 0.01 0.9 0.5",
    "qvcollect": "synth 0.07 sine %14 fade q 0.003 0.07 0.02 gain -4"
                 " : synth 0.18 sine %19 fade q 0.003 0.18 0.12 gain -4",
    "qvclick": "synth 0.03 sine 1800 fade q 0.001 0.03 0.02 gain -6",
    # A rising major arpeggio that rings on its top note: the new best distance.
    "qvbest": "synth 0.09 pluck %3 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.09 pluck %7 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.09 pluck %10 fade q 0.003 0.09 0.03 gain -5"
              " : synth 0.5 pluck %15 synth 0.5 sine fmod 6 tremolo 7 30 fade q 0.003 0.5 0.35 gain -5",
}

def run(command):
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        raise SystemExit(f"soundmake: {command[0]} is not installed") from None
    if result.returncode != 0:
        raise SystemExit(f"soundmake: {command[0]} failed: {result.stderr.strip()}")
    return result.stderr


def make_effect(name, folder, work):
    wav = work / f"{name}.wav"
    # A clipped effect crackles; sox only warns of it.
    warnings = run(SOX + [str(wav)] + EFFECTS[name].split())
    if "clipped" in warnings:
        raise SystemExit(f"soundmake: {name} clips: {warnings.strip()}")
    run(LAME + [str(wav), str(folder / f"{name}.mp3")])


def make_tune(folder, work):
    mix = ["sox", "-R", "-D", "-m"]
    for name, (chains, volume) in tune.voices(RATE).items():
        wav = work / f"{name}.wav"
        run(VOICE + [str(wav)] + " : ".join(chains).split())
        mix += ["-v", str(volume), str(wav)]
    wav = work / "tune.wav"
    # A clipped mix would click wherever the voices add up; sox only warns of it.
    warnings = run(mix + ["-b", "16", str(wav), "gain", "-n", "-1.5"])
    if "clipped" in warnings:
        raise SystemExit(f"soundmake: the tune's mix clips: {warnings.strip()}")
    run(TUNE_LAME + [str(wav), str(folder / "qvstbg.mp3")])


def main():
    names = sorted(EFFECTS) + ["qvstbg"]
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
            if name == "qvstbg":
                make_tune(music, work)
            else:
                make_effect(name, effects, work)


if __name__ == "__main__":
    sys.exit(main())
