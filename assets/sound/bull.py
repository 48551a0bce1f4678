"""The bull table's voices and effects, and its music: eight brisk bars, played twice, for marimba, zither and drum."""

from build.sounds import sounds, voices
from kit.audio import (BASS, BELL, CARD_FLICK, DRUM, FLUTE, MARIMBA, SHAKER, WOODBLOCK, ZITHER, effect, hit, music,
                       notes)

BULL_TABLE = ["music.xml"]
BULLS = ["mei2 niu2", *("牛" + digit for digit in "一二三四五六七八九"), "牛牛", "五花牛", "zha4 dan4 niu2", "五小牛"]

EIGHTH = 0.23
BAR = 8 * EIGHTH
TUNE = """A4 - A4 C5 D5 - E5 - | G5 E5 D5 E5 A4 - - - | C5 - C5 D5 E5 - G5 A5 | G5 E5 D5 C5 D5 - - -
          E5 - E5 G5 A5 - G5 E5 | D5 - E5 D5 C5 - A4 - | G4 A4 C5 D5 E5 D5 C5 G4 | A4 - E4 - A4 - - -"""
BASS_LINE = "A2 E3 A2 E3 C3 G2 D3 A2 A2 E3 D3 A2 C3 G2 A2 E3 " * 2
bars = [BAR * index for index in range(16)]

voices({f"niu_{number}": words for number, words in enumerate(BULLS)}, female="snd_w_", listed_in=BULL_TABLE)

sounds({
    "snd_niu_BGM": music(
        BAR * len(bars),
        notes(MARIMBA, TUNE, EIGHTH, gain=0.8),
        notes(ZITHER, TUNE, EIGHTH, start=8 * BAR),
        notes(FLUTE, TUNE, EIGHTH, start=8 * BAR, gain=0.22),
        notes(BASS, BASS_LINE, BAR / 2, gain=0.3),
        hit(DRUM, *(bar + EIGHTH * beat for bar in bars for beat in (0, 3, 4)), gain=0.2),
        hit(WOODBLOCK, *(bar + EIGHTH * beat for bar in bars for beat in (2, 6)), gain=0.14),
        hit(SHAKER, *(bar + EIGHTH * beat for bar in bars for beat in (1, 3, 5, 7)), gain=0.04),
    ),
    "snd_niu_button": effect(notes(MARIMBA, "A5", 0), hit(WOODBLOCK, gain=0.5), level=-14),
    "snd_niu_sendpoker": effect(hit(CARD_FLICK, 0, 0.1, 0.2, 0.3, 0.4), level=-18),
    "snd_niu_callbank": effect(notes(BELL, "E6", 0, gain=0.5), hit(WOODBLOCK), level=-13),
    "snd_niu_comfirm_rand_bank": effect(notes(BELL, "A4 E5 A5", 0.08), hit(DRUM, 0, 0.16)),
    "snd_niu_ying": effect(notes(BELL, "A4 C5 E5 A5 - E6 A6 E6 A6 E6 A6", 0.09), hit(DRUM, 0, 0.27, gain=0.7)),
    "snd_niu_shu": effect(notes(MARIMBA, "E5 D5 C5 - A4", 0.17), notes(BASS, "A2", 0, start=0.68, gain=0.6), level=-10),
}, listed_in=BULL_TABLE)
