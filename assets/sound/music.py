"""The climbing tables' music: sixteen easy bars on the pentatonic scale, for zither, flute, bass and woodblock."""

from build.sounds import sounds
from kit.audio import BASS, FLUTE, MARIMBA, SHAKER, WOODBLOCK, ZITHER, hit, music, notes

EIGHTH = 0.28
BAR = 8 * EIGHTH

VERSE = """E5 - E5 G5 A5 - G5 -  | E5 D5 C5 D5 E5 - - -  | D5 - D5 E5 G5 - E5 D5 | C5 A4 C5 D5 G4 - - -
           A4 - C5 D5 E5 - G5 E5 | D5 - C5 A4 G4 - A4 C5 | D5 - E5 G5 D5 C5 A4 D5 | C5 - - - - - G4 A4"""
ANSWER = """C6 - A5 G5 A5 - - G5  | E5 - G5 A5 G5 - - -   | A5 - G5 E5 D5 - E5 G5 | E5 D5 C5 A4 D5 - - -
            E5 - E5 G5 A5 - C6 A5 | G5 - E5 D5 E5 - G5 -  | D5 - E5 D5 A4 - D5 -  | C5 - - - - - - -"""
CHORDS = {"C": ("C3 G2", "- G3 C4 E4 - G4 E4 C4"), "A": ("A2 E3", "- A3 C4 E4 - A4 E4 C4"),
          "D": ("D3 A2", "- A3 D4 E4 - A4 E4 D4"), "G": ("G2 D3", "- G3 D4 G4 - A4 G4 D4")}
HARMONY = "CADGAGDC" + "ACADACGC"

bass_line, ripple = (" ".join(CHORDS[chord][voice] for chord in HARMONY) for voice in (0, 1))
bars = [BAR * index for index in range(len(HARMONY))]

sounds({"snd_BGM": music(
    BAR * len(bars),
    notes(ZITHER, VERSE, EIGHTH),
    notes(FLUTE, ANSWER, EIGHTH, start=8 * BAR, gain=0.36),
    notes(ZITHER, ANSWER, EIGHTH, start=8 * BAR, gain=0.7),
    notes(MARIMBA, ripple, EIGHTH, gain=0.32),
    notes(BASS, bass_line, BAR / 2, gain=0.26),
    hit(WOODBLOCK, *(bar + EIGHTH * beat for bar in bars for beat in (2, 6)), gain=0.13),
    hit(SHAKER, *(bar + EIGHTH * beat for bar in bars for beat in (1, 3, 5, 7)), gain=0.035),
)})
