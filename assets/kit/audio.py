"""Recipes for sounds: speech from espeak-ng, and effects and music mixed from clips that sox synthesises.

A recipe is a function that writes its sound to a path. A layer is a list of (start in seconds, clip, gain).
"""

import functools
import operator
import subprocess
from array import array

RATE = 32000
RAW = f"-t f32 -r {RATE} -c 1 -"
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
TRIM_START = "silence 1 0.01 0.3%"

# Instruments: sox effects in which {0} is the frequency, {1} twice that, and so on.
ZITHER = "synth 1.5 pluck {0} lowpass 3400 fade h 0.004 1.5 0.9"
BASS = "synth 0.9 sine {0} synth 0.9 triangle mix {1} fade t 0.012 0.9 0.85"
BELL = "synth 1.8 sine {1} gain -9 synth 1.8 sine mix {0} fade l 0 1.8 1.8 fade t 0.003"
MARIMBA = "synth 0.8 sine {3} gain -18 synth 0.8 sine mix {0} fade l 0 0.8 0.8 fade t 0.002"
FLUTE = "synth 0.6 triangle {0} lowpass 2000 tremolo 5.5 18 fade h 0.06 0.6 0.3"

# Percussion.
WOODBLOCK = "synth 0.09 sine 900:760 fade l 0 0.09 0.09"
DRUM = "synth 0.4 sine 150:55 fade l 0 0.4 0.4"
SHAKER = "synth 0.07 whitenoise highpass 6000 fade t 0.01 0.07 0.06"
CARD_FLICK = "synth 0.06 pinknoise bandpass 2800 0.8q fade t 0.004 0.06 0.05"
WHOOSH = "synth 0.45 pinknoise bandpass 1300 0.7q fade h 0.2 0.45 0.25"
BLAST = "synth 2.6 brownnoise lowpass 900 fade l 0 2.6 2.6 fade t 0.004"


def _run(command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def _sox(source, target, effects, data=None):
    return _run(["sox", "-R", "-V1", *source.split(), *target, *effects.split()], data)


def speech(words, female=False):
    """Words in hanzi, or in pinyin with tone numbers where espeak-ng would take the wrong reading."""
    def write(path):
        voice, pitch = ("f3", "62") if female else ("m3", "42")
        wave = _run([*f"espeak-ng -v cmn-latn-pinyin+{voice} -s 165 -p {pitch} -a 70 --stdout".split(), words])
        polish = "highpass 90 treble -4 pad 0.01 0.12 reverb 14 60 30 gain -n -4"
        _sox("-t wav -", [path], f"gain -6 {TRIM_START} reverse {TRIM_START} reverse {polish}", wave)
    return write


@functools.cache
def _clip(effects):
    return array("f", _sox("-n", RAW.split(), effects + " gain -n -1"))


def hit(effects, *starts, gain=1):
    """A layer: one clip, given as sox effects, at each of those times (at once when there are none)."""
    return [(start, _clip(effects), gain) for start in starts or (0,)]


def notes(instrument, score, step, start=0, gain=1):
    """A layer: a note such as "G4" or a rest "-" every `step` seconds. Bar lines are for the reader."""
    layer = []
    for index, note in enumerate(score.replace("|", " ").split()):
        if note != "-":
            pitch = 440 * 2 ** (SEMITONES[note[0]] / 12 + int(note[1]) - 4)
            harmonics = [f"{pitch * multiple:.2f}" for multiple in (1, 2, 3, 4)]
            layer += hit(instrument.format(*harmonics), start + index * step, gain=gain)
    return layer


def _mix(layers):
    events = [(round(start * RATE), clip, gain) for layer in layers for start, clip, gain in layer]
    samples = [0.0] * max(start + len(clip) for start, clip, _ in events)
    for start, clip, gain in events:
        span = slice(start, start + len(clip))
        samples[span] = map(operator.add, samples[span], (gain * sample for sample in clip))
    return samples


def _with_headroom(samples):
    scale = 0.4 / max(map(abs, samples))
    return array("f", (scale * sample for sample in samples)).tobytes()


def effect(*layers, level=-7):
    """The layers together, in a small room, with their peak at `level` decibels."""
    finish = f"pad 0 0.15 reverb 22 60 40 reverse {TRIM_START} reverse gain -n {level}"
    return lambda path: _sox(RAW, [path], finish, _with_headroom(_mix(layers)))


def music(seconds, *layers, level=-5):
    """A loop without a seam: what rings on past the end is heard at the start."""
    def write(path):
        length = round(seconds * RATE)
        samples = _mix(layers) + [0.0] * length
        once = list(map(operator.add, samples[:length], samples[length:2 * length]))
        _sox(RAW, [path], f"reverb 45 55 80 trim {length}s gain -n {level}", _with_headroom(once) * 2)
    return write
