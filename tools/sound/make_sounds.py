#!/usr/bin/env python3
"""Makes the game's sounds with sox, the same bytes on every run:

    python3 tools/sound/make_sounds.py      # from the repository root

music.ogg  a gentle modal tune (flute, plucked lute, drone), 30 s, loops without a seam
click.wav  a short wooden click
typing.wav a soft loop of quill-and-key taps, 1 s
coin.wav   a jingling loop of coins, 1 s
"""
import os
import shutil
import subprocess
import tempfile

RATE = 44100
BEAT = 0.625                      # 96 beats a minute
BARS = 12
LOOP = BARS * 4 * BEAT            # 30 s exactly: 1 323 000 samples

# The tune in D dorian: (midi note, beats); 0 is a rest.
MELODY = [
    (62, 1), (65, .5), (67, .5), (69, 1), (69, 1),
    (72, 1), (71, .5), (69, .5), (67, 2),
    (69, 1), (67, .5), (65, .5), (64, 1), (62, 1),
    (64, 1), (65, .5), (64, .5), (62, 2),
    (69, 1), (72, 1), (74, 1.5), (72, .5),
    (71, 1), (69, .5), (67, .5), (69, 2),
    (65, 1), (67, 1), (69, 1), (67, .5), (65, .5),
    (64, 1.5), (62, .5), (64, 2),
    (62, 1), (65, .5), (67, .5), (69, 1), (74, 1),
    (72, .5), (71, .5), (69, 1), (67, 2),
    (69, 1), (67, .5), (65, .5), (64, .5), (65, .5), (67, 1),
    (64, 1), (60, 1), (62, 2),
]
# One chord root per half bar for the lute: (root, third, fifth) as midi notes.
DM, C, G, AM, F = (50, 53, 57), (48, 52, 55), (43, 47, 50), (45, 48, 52), (41, 45, 48)
CHORDS = [DM, DM, C, G, DM, DM, AM, DM, AM, AM, G, G, F, F, AM, C, DM, DM, C, G, F, G, AM, DM]


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def sox(*args):
    # -R: the same "random" numbers on every run; -D: no dither, so the output never varies
    subprocess.run(["sox", "-R", "-D"] + [str(a) for a in args], check=True)


def tone(path, dur, *synth_and_effects):
    sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "synth", "%.6f" % dur, *synth_and_effects)


def concat(paths, out):
    sox(*paths, out)


def music(tmp, out):
    # flute: a soft sine with its octave, a gentle swell and vibrato
    notes = []
    for i, (m, beats) in enumerate(MELODY):
        dur = beats * BEAT
        p = os.path.join(tmp, "m%03d.wav" % i)
        if m:
            f = freq(m)
            tone(p, dur, "sine", "%.3f" % f, "sine", "%.3f" % (2 * f), "remix", "1v0.8,2v0.12", "tremolo", 5.5, 12,
                 "fade", "q", 0.06, "%.6f" % dur, min(0.25, dur * 0.4), "vol", 0.30)
        else:
            tone(p, dur, "sine", 0, "vol", 0)
        notes.append(p)
    concat(notes, os.path.join(tmp, "flute.wav"))
    # lute: eighth-note arpeggios, root-fifth-octave-third, plucked
    plucks = []
    for h, (r, t, fi) in enumerate(CHORDS):
        for k, m in enumerate((r, fi, r + 12, t + 12)):
            p = os.path.join(tmp, "l%03d_%d.wav" % (h, k))
            tone(p, BEAT / 2, "pluck", "%.3f" % freq(m), "fade", "q", 0.006, "%.6f" % (BEAT / 2), 0.05,
                 "vol", 0.42 if k == 0 else 0.3)
            plucks.append(p)
    lute_raw = os.path.join(tmp, "lute_raw.wav")
    concat(plucks, lute_raw)
    sox(lute_raw, os.path.join(tmp, "lute.wav"), "lowpass", 3200)
    # drone on D and A, tuned to whole cycles over the loop so its end meets its start
    d2 = round(freq(38) * LOOP) / LOOP
    a2 = round(freq(45) * LOOP) / LOOP
    tone(os.path.join(tmp, "drone.wav"), LOOP, "sine", "%.6f" % d2, "sine", "%.6f" % a2, "remix", "1v0.5,2v0.35",
         "tremolo", 0.2, 25, "vol", 0.16)
    # a frame drum on the first and third beats
    hits = []
    for b in range(BARS * 4):
        p = os.path.join(tmp, "d%03d.wav" % b)
        if b % 2 == 0:
            tone(p, BEAT, "sine", "110-55", "fade", "q", 0.002, "%.6f" % BEAT, BEAT - 0.01, "vol", 0.22 if b % 4 == 0 else 0.14)
        else:
            tone(p, BEAT, "sine", 0, "vol", 0)
        hits.append(p)
    concat(hits, os.path.join(tmp, "drum.wav"))
    mix = os.path.join(tmp, "mix.wav")
    sox("-m", *(os.path.join(tmp, n) for n in ("flute.wav", "lute.wav", "drone.wav", "drum.wav")), mix)
    # room reverb; its tail past the loop's end is folded back onto the start, so the loop is seamless
    wet = os.path.join(tmp, "wet.wav")
    sox(mix, wet, "pad", 0, 3, "reverb", 40, 50, 70, "remix", 1, "norm", -3)
    body, tail = os.path.join(tmp, "body.wav"), os.path.join(tmp, "tail.wav")
    sox(wet, body, "trim", 0, "%.6f" % LOOP)
    sox(wet, tail, "trim", "%.6f" % LOOP)
    looped = os.path.join(tmp, "looped.wav")
    sox("-m", body, tail, looped, "trim", 0, "%.6f" % LOOP)
    sox(looped, "-C", 3, out, "norm", -2)


def click(tmp, out):
    a, b = os.path.join(tmp, "c1.wav"), os.path.join(tmp, "c2.wav")
    tone(a, 0.05, "pluck", 1400, "fade", "q", 0.001, 0.05, 0.04, "vol", 0.6)
    tone(b, 0.05, "sine", "900-500", "fade", "q", 0.001, 0.05, 0.045, "vol", 0.35)
    sox("-m", a, b, "-r", 22050, out, "highpass", 200)


def typing(tmp, out):
    # irregular soft taps, none across the loop's end
    gaps = [0.0, 0.13, 0.27, 0.36, 0.52, 0.66, 0.74, 0.88]
    parts = []
    for i, t in enumerate(gaps):
        nxt = gaps[i + 1] if i + 1 < len(gaps) else 1.0
        p = os.path.join(tmp, "t%d.wav" % i)
        tone(p, nxt - t, "noise", "fade", "q", 0.001, nxt - t, nxt - t - 0.02, "bandpass", 2400 + 300 * (i % 3), "1.2q",
             "vol", 0.5 if i % 2 else 0.38)
        parts.append(p)
    raw = os.path.join(tmp, "typing_raw.wav")
    concat(parts, raw)
    sox(raw, "-r", 22050, out, "norm", -6)


def coin(tmp, out):
    # bright inharmonic pings, each decaying fast; the last ends before the loop turns
    pings = [(0.00, 2637, 3951), (0.11, 2794, 4186), (0.24, 3136, 4699), (0.33, 2349, 3520),
             (0.47, 2960, 4435), (0.58, 3322, 4978), (0.70, 2637, 3951), (0.81, 3136, 4699)]
    parts = []
    for i, (t, f1, f2) in enumerate(pings):
        nxt = pings[i + 1][0] if i + 1 < len(pings) else 1.0
        dur = nxt - t
        p = os.path.join(tmp, "k%d.wav" % i)
        tone(p, dur, "sine", f1, "sine", f2 * 1.01, "remix", "1v0.6,2v0.35", "fade", "q", 0.001, dur, dur - 0.01,
             "vol", 0.45)
        parts.append(p)
    raw = os.path.join(tmp, "coin_raw.wav")
    concat(parts, raw)
    sox(raw, "-r", 22050, out, "norm", -4)


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    out = os.path.join(root, "resources", "sounds")
    os.makedirs(out, exist_ok=True)
    tmp = tempfile.mkdtemp()
    try:
        music(tmp, os.path.join(out, "music.ogg"))
        click(tmp, os.path.join(out, "click.wav"))
        typing(tmp, os.path.join(out, "typing.wav"))
        coin(tmp, os.path.join(out, "coin.wav"))
    finally:
        shutil.rmtree(tmp)
    total = sum(os.path.getsize(os.path.join(out, f)) for f in os.listdir(out))
    print("sounds: %.0f KiB" % (total / 1024))


if __name__ == "__main__":
    main()
