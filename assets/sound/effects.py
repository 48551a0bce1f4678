"""The effects of the climbing tables."""

from build.sounds import sounds
from kit.audio import BELL, BLAST, DRUM, FLUTE, MARIMBA, WHOOSH, WOODBLOCK, ZITHER, effect, hit, notes

ENGINE = "synth 1.1 sawtooth 150:90 lowpass 700 tremolo 28 55 fade h 0.35 1.1 0.7"
WIND = "synth 1 pinknoise bandpass 800 0.6q fade h 0.35 1 0.6"
WHISTLE = "synth 0.7 sine 400:1700 fade h 0.1 0.7 0.3"
CHIRP = "synth 0.11 sine 1900:3000 fade h 0.02 0.11 0.05"
GRUNT = "synth 0.26 sawtooth 125:80 lowpass 520 tremolo 32 60 fade h 0.03 0.26 0.14"

sounds({
    "snd_button": effect(notes(MARIMBA, "G5", 0), hit(WOODBLOCK, gain=0.4), level=-14),
    "snd_clock": effect(hit(WOODBLOCK), notes(MARIMBA, "E6", 0, gain=0.4), level=-11),
    "snd_win": effect(notes(BELL, "C5 E5 G5 A5 C6 - G5 C6", 0.11), notes(ZITHER, "C4 - G4 - E5 - - C5", 0.11),
                      hit(DRUM, 0, 0.44, 0.77, gain=0.7)),
    "snd_lost": effect(notes(ZITHER, "A4 G4 E4 D4 - A3", 0.2), notes(FLUTE, "E5 - C5 - - A4", 0.2, gain=0.25),
                       level=-10),
    "snd_dao": effect(hit(WHOOSH, 0, 0.16), notes(BELL, "A6 E7", 0.05, start=0.3, gain=0.5)),
    "snd_plane": effect(hit(ENGINE, gain=0.6), hit(WIND)),
    "snd_510k": effect(notes(BELL, "G5 C6 E6", 0.1), hit(DRUM, 0, 0.1, 0.2, gain=0.6)),
    "snd_bomb1": effect(hit(BLAST, 0.15), hit(DRUM, 0.15), hit(WHOOSH, gain=0.2), level=-3),
    "snd_lianzha": effect(hit(BLAST, 0, 0.2, 0.42), hit(DRUM, 0, 0.2, 0.42), level=-3),
    "snd_rocket": effect(hit(WHISTLE, gain=0.2), hit(WIND, gain=0.6), hit(BLAST, 0.5), level=-4),
    "snd_chick": effect(hit(CHIRP, 0, 0.15, 0.42, 0.55), notes(MARIMBA, "C5 G5", 0.42), level=-11),
    "snd_jiefeng": effect(hit(WIND, gain=0.6), notes(ZITHER, "C5 D5 E5 G5 A5 C6", 0.045)),
    "snd_hema": effect(hit(GRUNT, 0, 0.3), hit(DRUM, 0, 0.3, gain=0.6)),
})
