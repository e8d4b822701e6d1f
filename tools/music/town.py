"""music_town: the town, the hub and the home studio. F major, 90 beats a minute, 24 bars
(about 64 s) in three sections: A (marimba tune over electric piano), B (the zither takes
the tune, with bends, over a pad), A' (the tune returns varied, everyone playing). The
melody keeps to the F major pentatonic (F G A C D); the last bar's suspended C leads back
into the first bar's F, so the loop turns over like a new verse."""
from score import Score

# voicing per chord: bass root, bass fifth, upper notes
VOICINGS = {
    "Fmaj9":   ("F2", "C3", ["A3", "C4", "E4", "G4"]),
    "Dm9":     ("D2", "A2", ["F3", "A3", "C4", "E4"]),
    "Bbmaj7":  ("Bb1", "F2", ["Bb3", "D4", "F4", "A4"]),
    "C9sus4":  ("C2", "G2", ["Bb3", "D4", "F4", "G4"]),
    "C7":      ("C2", "G2", ["Bb3", "C4", "E4", "G4"]),
    "Am7":     ("A1", "E2", ["G3", "C4", "E4"]),
    "F/A":     ("A1", "E2", ["F3", "A3", "C4", "E4"]),
    "Gm9":     ("G1", "D2", ["F3", "Bb3", "D4", "A4"]),
}

# one chord a bar; a pair splits the bar in halves
PROGRESSION = [
    # A
    "Fmaj9", "Dm9", "Bbmaj7", "C9sus4", "Fmaj9", "Am7", "Bbmaj7", ("C9sus4", "C7"),
    # B
    "Dm9", "Am7", "Bbmaj7", "F/A", "Gm9", "Am7", "Bbmaj7", "C9sus4",
    # A'
    "Fmaj9", "Dm9", "Bbmaj7", "C9sus4", "Fmaj9", "Am7", "Bbmaj7", "C9sus4",
]

TUNE_A = ("-/.5 C5/.5 F5/.5 G5/.5 A5/1.5 G5/.5 | F5/1 D5/.5 C5/.5 D5/2 | "
          "-/.5 D5/.5 F5/.5 G5/.5 A5/1 C6/1 | A5/.5 G5/.5 F5/.5 D5/.5 ~G5/2 | "
          "-/.5 C5/.5 F5/.5 G5/.5 A5/1 C6/.5 D6/.5 | C6/1.5 A5/.5 G5/1 A5/1 | "
          "F5/1 D5/.5 F5/.5 G5/1 A5/1 | ~G5/3 -/1")
TUNE_B = ("~D6/1.5 C6/.5 A5/1 G5/1 | A5/.5 C6/.5 A5/.5 G5/.5 ~A5/2 | "
          "-/.5 F5/.5 G5/.5 A5/.5 C6/1 D6/1 | C6/1.5 A5/.5 ~C6/2 | "
          "~D6/1 F6/1 D6/.5 C6/.5 A5/1 | G5/1 A5/.5 C6/.5 ~A5/2 | "
          "-/.5 D5/.5 F5/.5 G5/.5 A5/1 G5/.5 F5/.5 | ~G5/2.5 -/1.5")
TUNE_A2 = ("-/.5 C5/.5 F5/.5 G5/.5 A5/1 C6/1 | D6/1 C6/.5 A5/.5 ~C6/2 | "
           "-/.5 D6/.5 C6/.5 A5/.5 G5/1 F5/1 | G5/.5 A5/.5 G5/.5 F5/.5 ~D5/2 | "
           "-/.5 C5/.5 D5/.5 F5/.5 G5/1 A5/1 | C6/1.5 D6/.5 C6/1 A5/1 | "
           "G5/1 F5/.5 G5/.5 A5/1 G5/1 | F5/.5 G5/.5 ~F5/2 -/1")

# electric piano comping: (beat in bar, beats held, velocity)
COMP = [(0.0, 1.5, 0.55), (1.5, 1.0, 0.4), (2.5, 1.5, 0.5)]


def _bars():
    """(bar, beat within bar, beats, chord name) for every chord of the progression."""
    for bar, c in enumerate(PROGRESSION):
        if isinstance(c, tuple):
            yield bar, 0.0, 2.0, c[0]
            yield bar, 2.0, 2.0, c[1]
        else:
            yield bar, 0.0, 4.0, c


def compose():
    s = Score("music_town", bpm=90, bars=len(PROGRESSION))
    s.melody("marimba", 0, TUNE_A, 0.75, pan=0.15, slides=False)
    s.melody("zither", 8, TUNE_B, 0.8, pan=-0.2)
    s.melody("zither", 16, TUNE_A2, 0.7, pan=-0.2)
    s.melody("marimba", 16, TUNE_A2, 0.35, pan=0.3, slides=False)
    for bar, at, beats, name in _bars():
        root, fifth, upper = VOICINGS[name]
        start = bar * 4 + at
        for beat, held, vel in COMP:
            if at <= beat < at + beats:
                s.chord("epiano", bar * 4 + beat, upper, min(held, at + beats - beat), vel * (0.8 if 8 <= bar < 16 else 1.0),
                        spread=0.35, strum=0.02)
        if bar >= 8:
            s.chord("pad", start, upper, beats, 0.22, spread=0.6)
        line = [(0, root, 1.5), (1.5, fifth, 0.5), (2, root, 1.0), (3, fifth, 1.0)] if beats == 4 else \
            [(0, root, 1.5), (1.5, fifth, 0.5)]
        for b, p, d in line:
            s.add("bass", start + b, p, d * 0.9, 0.8 if b == 0 else 0.6)
    for bar in range(len(PROGRESSION)):
        for eighth in range(8):
            if bar >= 4:
                s.add("shaker", bar * 4 + eighth * 0.5, 0, 0.25, 0.5 if eighth % 2 else 0.28, pan=0.35)
        if bar >= 8:
            s.add("kick", bar * 4, 0, 1, 0.7)
            s.add("kick", bar * 4 + 2.5, 0, 1, 0.45)
        if bar % 2 == 1:
            s.add("block", bar * 4 + 3.5, 820, 0.5, 0.45, pan=-0.4)
        if bar % 8 == 7:
            s.add("block", bar * 4 + 3.0, 980, 0.5, 0.35, pan=-0.4)
    return s
