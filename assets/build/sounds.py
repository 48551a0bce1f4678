"""Declares sounds. Each becomes sound/<resource name>.ogg and an entry in the sound configurations that list it."""

from concurrent.futures import ThreadPoolExecutor

from build import output
from kit.audio import speech

CLIMBING_TABLES = ("music.xml", "music_cy.xml", "music_ts.xml")


def sound_file(name):
    return f"sound/{name}.ogg"


def sounds(recipes, listed_in=CLIMBING_TABLES):
    """`recipes` maps resource names to what speech(), effect() or music() of kit.audio give."""
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda name: recipes[name](output.path(sound_file(name))), recipes))
    for configuration in listed_in:
        for name in recipes:
            output.add_entry(configuration, f'<sound resname="{name}" filename="{sound_file(name)}"/>')


def voices(lines, male="snd_m_", female="snd_g_", listed_in=CLIMBING_TABLES):
    """Each line, spoken by a man and by a woman, under its name behind their prefixes."""
    sounds({prefix + name: speech(words, female=prefix == female)
            for name, words in lines.items() for prefix in (male, female)}, listed_in)
