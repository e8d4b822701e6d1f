"""Writing music down: note names, melody lines, chord progressions, and the Score that
collects timed notes for the renderer.

A melody line is text of bars split by "|", each bar of notes "NAME/beats" or rests
"-/beats"; "~" before a name slides up into the note. Every bar must add up to the
meter's beats, so a slip in the writing stops the build instead of shifting the music.
"""
from dataclasses import dataclass, field

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
BEATS_PER_BAR = 4


def midi(name):
    """'F#4' -> 66, 'Bb1' -> 34."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + LETTERS[letter] + shift


def hz(name):
    return 440.0 * 2.0 ** ((midi(name) - 69) / 12.0)


def parse_line(text, first_bar=0):
    """-> [(beat, name or None, beats, slide)] with beats counted from the line's first bar."""
    notes = []
    for b, bar in enumerate(text.split("|")):
        at = 0.0
        for token in bar.split():
            pitch, beats = token.split("/")
            slide = pitch.startswith("~")
            pitch = pitch.lstrip("~")
            notes.append(((first_bar + b) * BEATS_PER_BAR + at, None if pitch == "-" else pitch,
                          float(beats), slide))
            at += float(beats)
        if abs(at - BEATS_PER_BAR) > 1e-9:
            raise ValueError("bar %d of %r has %g beats" % (first_bar + b + 1, text[:40], at))
    return notes


@dataclass
class Note:
    instrument: str
    beat: float
    freq: float
    beats: float
    vel: float
    pan: float
    opts: dict = field(default_factory=dict)


@dataclass
class Score:
    name: str
    bpm: float
    bars: int
    notes: list = field(default_factory=list)

    @property
    def beat_seconds(self):
        return 60.0 / self.bpm

    @property
    def seconds(self):
        return self.bars * BEATS_PER_BAR * self.beat_seconds

    def add(self, instrument, beat, pitch, beats, vel, pan=0.0, **opts):
        freq = hz(pitch) if isinstance(pitch, str) else float(pitch)
        self.notes.append(Note(instrument, beat, freq, beats, vel, pan, opts))

    def melody(self, instrument, first_bar, text, vel, pan=0.0, slides=True):
        for beat, pitch, beats, slide in parse_line(text, first_bar):
            if pitch is not None:
                opts = {"slide": True} if slide and slides else {}
                self.add(instrument, beat, pitch, beats, vel, pan, **opts)

    def chord(self, instrument, beat, pitches, beats, vel, spread=0.5, strum=0.0):
        """Notes of a chord panned across `spread`, optionally strummed upwards by `strum` beats."""
        k = len(pitches)
        for i, p in enumerate(pitches):
            pan = spread * (2 * i / (k - 1) - 1) if k > 1 else 0.0
            self.add(instrument, beat + i * strum, p, beats, vel, pan)
