"""music_level: under the cleaning. D major, 76 beats a minute, 20 bars (about 63 s).
A soft bed of electric-piano arpeggios and pad carries a sparse bamboo-flute tune in the
D major pentatonic (D E F# A B) with the slides of a folk flute; the marimba answers it in
the middle section. Quiet and even, so the tool sounds stay in front; the closing A7sus4
turns back into the opening Dmaj9."""
from score import Score

VOICINGS = {
    "Dmaj9":   ("D2", ["F#3", "A3", "C#4", "E4"]),
    "Bm9":     ("B1", ["D3", "F#3", "A3", "C#4"]),
    "Gmaj9":   ("G1", ["F#3", "A3", "B3", "D4"]),
    "Em7/A":   ("A1", ["G3", "B3", "D4", "E4"]),
    "Gmaj7":   ("G1", ["F#3", "B3", "D4", "G4"]),
    "Asus4":   ("A1", ["D3", "E3", "A3", "D4"]),
    "A":       ("A1", ["C#3", "E3", "A3", "C#4"]),
    "D/F#":    ("F#1", ["A3", "D4", "E4", "F#4"]),
    "Em9":     ("E2", ["D3", "G3", "B3", "F#4"]),
    "Bm7":     ("B1", ["D3", "F#3", "A3", "B3"]),
    "Em7":     ("E2", ["D3", "G3", "B3", "E4"]),
    "A7sus4":  ("A1", ["G3", "B3", "D4", "E4"]),
}

PROGRESSION = [
    "Dmaj9", "Bm9", "Gmaj9", "Em7/A", "Dmaj9", "Bm7", "Gmaj7", ("Asus4", "A"),
    "Bm9", "Gmaj9", "D/F#", "Em9", "Bm7", "Gmaj9", "Em7", "A7sus4",
    "Gmaj9", "D/F#", "Em9", "A7sus4",
]

FLUTE = ("-/2 ~F#5/1 A5/1 | B5/2 A5/1 F#5/1 | ~E5/3 -/1 | -/2 D5/.5 E5/.5 F#5/1 | "
         "A5/2 ~B5/1 A5/1 | F#5/1.5 E5/.5 D5/2 | E5/1 F#5/1 A5/2 | ~E5/3 -/1 | "
         "-/1 F#5/1 A5/1 B5/1 | ~D6/2 B5/1 A5/1 | F#5/2 ~A5/2 | ~E5/3 -/1 | "
         "-/1 D5/1 F#5/1 A5/1 | B5/1.5 A5/.5 F#5/2 | E5/1 D5/1 E5/1 F#5/1 | ~E5/4 | "
         "-/2 A5/1 B5/1 | ~D6/2 B5/2 | A5/1.5 F#5/.5 E5/2 | D5/2 -/2")
# marimba answers in the middle section, in the gaps the flute leaves
ANSWER = ("-/4 | -/4 | -/4 | -/4 | -/4 | -/4 | -/4 | -/4 | "
          "-/3 B5/.5 A5/.5 | -/4 | -/2.5 E6/.5 D6/1 | -/3 A5/.5 B5/.5 | "
          "-/4 | -/2.5 D6/.5 B5/1 | -/4 | -/2 B5/.5 A5/.5 F#5/1 | "
          "-/4 | -/4 | -/4 | -/4")

ARPEGGIO = [0, 1, 2, 3, 2, 1, 2, 3]  # voicing index for each eighth of a bar


def _chords():
    for bar, c in enumerate(PROGRESSION):
        if isinstance(c, tuple):
            yield bar, 0.0, 2.0, c[0]
            yield bar, 2.0, 2.0, c[1]
        else:
            yield bar, 0.0, 4.0, c


def compose():
    s = Score("music_level", bpm=76, bars=len(PROGRESSION))
    s.melody("flute", 0, FLUTE, 0.55, pan=0.1)
    s.melody("marimba", 0, ANSWER, 0.45, pan=-0.3)
    for bar, at, beats, name in _chords():
        root, upper = VOICINGS[name]
        start = bar * 4 + at
        s.chord("pad", start, upper, beats, 0.18, spread=0.7)
        s.add("bass", start, root, beats * 0.95, 0.7)
        for i in range(int(beats * 2)):
            eighth = int(at * 2) + i
            note = upper[ARPEGGIO[eighth] % len(upper)]
            vel = (0.42 if eighth % 2 == 0 else 0.3) * (1.1 if eighth == 0 else 1.0)
            s.add("epiano", start + i * 0.5, note, 0.6, vel, pan=0.25 * (1 if eighth % 4 < 2 else -1))
    for bar in range(len(PROGRESSION)):
        if bar >= 4:
            for off in range(4):
                s.add("shaker", bar * 4 + off + 0.5, 0, 0.25, 0.28, pan=0.4)
        if bar % 4 == 0:
            s.add("block", bar * 4, 760, 0.5, 0.3, pan=-0.45)
        if bar % 4 == 3:
            s.add("block", bar * 4 + 3.5, 900, 0.5, 0.22, pan=-0.45)
        if 8 <= bar < 16:
            s.add("kick", bar * 4, 0, 1, 0.4)
    return s
