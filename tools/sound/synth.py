#!/usr/bin/env python3
"""Orvandel sound synthesiser.

Renders every sound effect, loop and music track of the game from small
recipes (pure standard-library Python), writes 16-bit mono WAV files into a
temporary folder and encodes them to OGG Vorbis with sox.

Deterministic: every recipe draws from its own random.Random seeded by the
sound name, so a run always gives the same samples.

Usage:
    python3 tools/sound/synth.py [--out assets/sounds] [--jobs 6] [names...]
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

SR_FX = 22050       # effects
SR_MUSIC = 22050    # music (mono, low bitrate)

# ---------------------------------------------------------------- names
SOUND_NAMES = [
    "snd_ship_engine", "snd_ship_warpIn", "snd_ship_warpOut", "snd_hyperspace", "snd_plasma",
    "snd_plasmaHit", "snd_scanningModule", "snd_warpNPC1", "snd_warpNPC2", "snd_rockMining",
    "snd_cargoPickup", "snd_cargoDrop", "snd_shipDestroyed", "snd_repairBG", "snd_shieldsCellBank",
    "snd_DroneSend", "snd_scanProcess", "snd_textReadout1", "snd_dialogShow", "snd_pulseLaser",
    "snd_shotgun", "snd_MachineGun", "snd_laserBeam", "snd_laserBeam2", "snd_RocketLaunchShort",
    "snd_Explosion1", "snd_Explosion2", "snd_Explosion3", "snd_PowerOff", "snd_fuelScoop",
    "snd_fuelScoopOpen", "snd_scannerBg", "snd_discovered", "snd_menu_open", "snd_mission_failed",
    "snd_mission_reward", "snd_canvas_btn", "snd_map_btn", "snd_out_of_station", "snd_station",
    "snd_antiRocketLaunch", "snd_IceCrack", "snd_hullImpact1", "snd_hullImpact2", "snd_hullImpact3",
    "snd_hullImpact4", "snd_hullImpact5", "snd_shieldsCharge", "snd_flares", "snd_shields_impact",
    "snd_music1", "snd_music2", "snd_music4", "snd_music5", "snd_music6", "snd_music7",
    "snd_music8", "snd_music9", "snd_music11", "snd_music12", "snd_battle2", "snd_battle3",
    "snd_musicMenu", "snd_planetSelect1", "snd_planetSelect2", "snd_planetSelect3", "snd_open3",
    "snd_payFines", "snd_click", "snd_repairOnStation", "snd_refuelOnStation", "snd_ammoLoad",
    "snd_openFadeIn", "snd_openFadeOut", "snd_GunsInOut", "snd_star", "snd_damagedShip",
    "snd_damagedShip2", "snd_warpStop", "snd_warpPrepare", "snd_moduleInstalled", "snd_countDownBeep",
    "snd_stepper", "snd_error", "snd_button", "snd_storm1", "snd_storm2", "snd_storm3",
    "snd_gaussCannon", "snd_railgun", "snd_swarmAtck1", "snd_swarmAtck2", "snd_swarmAtck3",
    "snd_automaton", "snd_swarm", "snd_hurtflesh1", "snd_hurtflesh2", "snd_hurtflesh3",
    "snd_swarmDead", "snd_swarmPain1", "snd_swarmPain2", "snd_swarmPain3", "snd_alienSound1",
    "snd_alienSound2", "snd_alienSound3", "snd_alienSound4", "snd_alienSound5", "snd_keyboardClick",
    "snd_CarHit1", "snd_CarHit2", "snd_CarHit3", "snd_Mining", "snd_EngineWithContact",
    "snd_GroundDriving2", "snd_karmaLow", "snd_karmaUp", "snd_drink", "snd_bar",
    "snd_EnginesBoost", "snd_asteroidbang",
]

# Sounds played as endless loops: rendered so that the last sample runs
# straight into the first one.
LOOPS = {
    "snd_ship_engine", "snd_laserBeam", "snd_laserBeam2", "snd_GroundDriving2", "snd_bar",
    "snd_scannerBg", "snd_repairBG", "snd_fuelScoop", "snd_Mining", "snd_EngineWithContact",
    "snd_scanProcess", "snd_rockMining", "snd_swarm", "snd_musicMenu",
}

MUSIC = ["snd_music1", "snd_music2", "snd_music4", "snd_music5", "snd_music6", "snd_music7",
         "snd_music8", "snd_music9", "snd_music11", "snd_music12", "snd_battle2", "snd_battle3",
         "snd_musicMenu"]


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


# ---------------------------------------------------------------- primitives
TWO_PI = 2.0 * math.pi
TABLE_N = 4096
SINE = [math.sin(TWO_PI * i / TABLE_N) for i in range(TABLE_N)]


def n_samples(dur, sr=SR_FX):
    return max(1, int(dur * sr))


def tone(freq, dur, wave="sine", sr=SR_FX, amp=1.0, phase=0.0):
    """Oscillator. freq: number or callable t -> Hz."""
    n = n_samples(dur, sr)
    out = [0.0] * n
    ph = phase
    fixed = not callable(freq)
    inc = freq / sr if fixed else 0.0
    for i in range(n):
        if not fixed:
            inc = freq(i / sr) / sr
        p = ph - math.floor(ph)
        if wave == "sine":
            v = SINE[int(p * TABLE_N) & (TABLE_N - 1)]
        elif wave == "saw":
            v = 2.0 * p - 1.0
        elif wave == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif wave == "tri":
            v = 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
        else:
            v = 0.0
        out[i] = v * amp
        ph += inc
    return out


def noise(dur, rng, sr=SR_FX, amp=1.0):
    return [(rng.random() * 2.0 - 1.0) * amp for _ in range(n_samples(dur, sr))]


def lowpass(x, cutoff, sr=SR_FX):
    """One-pole low-pass; cutoff number or callable t -> Hz."""
    out = [0.0] * len(x)
    y = 0.0
    fixed = not callable(cutoff)
    a = 1.0 - math.exp(-TWO_PI * cutoff / sr) if fixed else 0.0
    for i, v in enumerate(x):
        if not fixed:
            a = 1.0 - math.exp(-TWO_PI * max(10.0, cutoff(i / sr)) / sr)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff, sr=SR_FX):
    lp = lowpass(x, cutoff, sr)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, lo, hi, sr=SR_FX):
    return lowpass(highpass(x, lo, sr), hi, sr)


def env_exp(x, decay, sr=SR_FX, attack=0.002):
    """Exponential decay envelope (decay = time constant in s)."""
    out = [0.0] * len(x)
    na = max(1, int(attack * sr))
    for i, v in enumerate(x):
        t = i / sr
        g = math.exp(-t / decay)
        if i < na:
            g *= i / na
        out[i] = v * g
    return out


def env_adsr(x, a, d, s, r, sr=SR_FX):
    n = len(x)
    out = [0.0] * n
    na, nd, nr = int(a * sr), int(d * sr), int(r * sr)
    for i in range(n):
        if i < na:
            g = i / max(1, na)
        elif i < na + nd:
            g = 1.0 - (1.0 - s) * (i - na) / max(1, nd)
        else:
            g = s
        if i > n - nr:
            g *= max(0.0, (n - i) / max(1, nr))
        out[i] = x[i] * g
    return out


def fade(x, fin=0.005, fout=0.02, sr=SR_FX):
    n = len(x)
    a, b = max(1, int(fin * sr)), max(1, int(fout * sr))
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def mix(*tracks, gains=None):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for k, t in enumerate(tracks):
        g = 1.0 if gains is None else gains[k]
        for i, v in enumerate(t):
            out[i] += v * g
    return out


def concat(*tracks):
    out = []
    for t in tracks:
        out.extend(t)
    return out


def silence(dur, sr=SR_FX):
    return [0.0] * n_samples(dur, sr)


def add_at(buf, x, start, gain=1.0):
    end = start + len(x)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(x):
        buf[start + i] += v * gain
    return buf


def echo(x, delay, feedback, count=4, sr=SR_FX):
    d = int(delay * sr)
    out = list(x) + [0.0] * (d * count)
    g = 1.0
    for k in range(1, count + 1):
        g *= feedback
        for i, v in enumerate(x):
            out[i + d * k] += v * g
    return out


def drive(x, k=2.0):
    return [math.tanh(v * k) / math.tanh(k) for v in x]


def crush(x, steps):
    return [round(v * steps) / steps for v in x]


def normalise(x, peak=0.89):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def make_loop(x, xfade, sr=SR_FX):
    """Cross-fades the tail into the head so that the result loops cleanly."""
    n = int(xfade * sr)
    n = min(n, len(x) // 3)
    body = x[n:]
    tail = x[:n]
    out = list(body)
    L = len(out)
    for i in range(n):
        w = i / n
        out[L - n + i] = out[L - n + i] * (1.0 - w) + tail[i] * w
    return out


def sweep(f0, f1, dur, curve="exp"):
    if curve == "exp":
        r = math.log(f1 / f0)
        return lambda t: f0 * math.exp(r * min(1.0, t / dur))
    return lambda t: f0 + (f1 - f0) * min(1.0, t / dur)


def vibrato(f, depth, rate):
    if callable(f):
        return lambda t: f(t) * (1.0 + depth * math.sin(TWO_PI * rate * t))
    return lambda t: f * (1.0 + depth * math.sin(TWO_PI * rate * t))


def beep(freq, dur, wave="sine", decay=None, amp=1.0):
    x = tone(freq, dur, wave, amp=amp)
    if decay:
        x = env_exp(x, decay)
    return fade(x, 0.003, min(0.03, dur / 3))


def boom(rng, dur, cutoff0, cutoff1, decay, thump=55.0):
    n = noise(dur, rng)
    n = lowpass(n, sweep(cutoff0, cutoff1, dur))
    n = lowpass(n, sweep(cutoff0 * 0.8, cutoff1, dur))
    n = env_exp(n, decay, attack=0.004)
    t = env_exp(tone(sweep(thump * 2, thump * 0.6, 0.4), dur), decay * 0.5, attack=0.002)
    return mix(drive(n, 1.5), t, gains=[1.0, 0.8])


def metal_hit(rng, base, dur=0.5, decay=0.12):
    parts = []
    for k in range(5):
        f = base * (1.0 + k * 1.37 + rng.random() * 0.3)
        parts.append(env_exp(tone(f, dur, "sine", amp=1.0 / (k + 1)), decay * (1.0 - k * 0.12)))
    n = env_exp(bandpass(noise(dur, rng), 600, 5000), 0.03)
    return mix(*(parts + [n]))


def creature(rng, f0, f1, dur, grit=0.5):
    """Growl: a saw with wobbling pitch through a moving low-pass, with breath noise."""
    wob = rng.uniform(6, 14)
    base = sweep(f0, f1, dur)
    voice = tone(lambda t: base(t) * (1.0 + 0.08 * math.sin(TWO_PI * wob * t)), dur, "saw")
    voice = lowpass(voice, lambda t: 600 + 1400 * math.sin(math.pi * min(1.0, t / dur)))
    breath = bandpass(noise(dur, rng), 300, 2500)
    x = mix(voice, breath, gains=[1.0, grit])
    return fade(env_adsr(drive(x, 2.5), 0.03, 0.1, 0.7, dur * 0.4), 0.01, 0.05)


# ---------------------------------------------------------------- effect recipes
def fx(name, rng):
    n = name[4:]
    if n == "ship_engine":
        rumble = lowpass(lowpass(noise(3.0, rng), 180), 220)
        hum = mix(tone(55.0, 3.0, "saw", amp=0.25), tone(110.0, 3.0, "sine", amp=0.3))
        hum = lowpass(hum, 400)
        return make_loop(mix(rumble, hum, gains=[3.0, 1.0]), 0.5)
    if n in ("ship_warpIn", "ship_warpOut", "warpNPC1", "warpNPC2"):
        up = n in ("ship_warpOut", "warpNPC2")
        dur = 1.6 if n.startswith("ship") else 1.1
        f = sweep(90, 1400, dur) if up else sweep(1400, 90, dur)
        w = tone(f, dur, "saw", amp=0.5)
        w = lowpass(w, 2500)
        whoosh = bandpass(noise(dur, rng), 300, 3000)
        x = mix(w, whoosh, gains=[0.7, 0.6])
        x = env_adsr(x, 0.05 if up else 0.01, 0.2, 0.8, dur * 0.5)
        return echo(x, 0.09, 0.35, 3)
    if n == "hyperspace":
        dur = 3.0
        x = mix(tone(sweep(60, 30, dur), dur, "saw", amp=0.5),
                lowpass(noise(dur, rng), sweep(3000, 200, dur)),
                tone(vibrato(220, 0.02, 5), dur, "sine", amp=0.2))
        return env_adsr(x, 0.3, 0.5, 0.7, 1.2)
    if n == "warpPrepare":
        dur = 2.0
        x = tone(sweep(120, 900, dur), dur, "tri", amp=0.6)
        x = mix(x, tone(sweep(121, 905, dur), dur, "saw", amp=0.2))
        return env_adsr(lowpass(x, 3000), 0.4, 0.1, 1.0, 0.1)
    if n == "warpStop":
        dur = 1.0
        x = mix(tone(sweep(900, 80, dur), dur, "saw", amp=0.4), lowpass(noise(dur, rng), 800))
        return env_exp(lowpass(x, 2000), 0.35)
    if n == "plasma":
        x = tone(sweep(1200, 180, 0.35), 0.35, "square", amp=0.4)
        return env_exp(lowpass(x, 2500), 0.1)
    if n == "plasmaHit":
        return env_exp(mix(lowpass(noise(0.4, rng), 2000), tone(sweep(300, 60, 0.3), 0.4)), 0.08)
    if n == "scanningModule":
        out = []
        for k in range(6):
            out += beep(1800 + 150 * k, 0.05, "sine") + silence(0.06)
        return out
    if n in ("rockMining", "Mining"):
        dur = 2.0
        g = bandpass(noise(dur, rng), 200 if n == "Mining" else 400, 2200)
        am = tone(17.0 if n == "Mining" else 23.0, dur, "sine")
        x = [v * (0.6 + 0.4 * a) for v, a in zip(g, am)]
        x = mix(x, tone(70.0, dur, "saw", amp=0.15))
        return make_loop(x, 0.3)
    if n == "cargoPickup":
        return concat(beep(660, 0.07, "tri"), beep(990, 0.12, "tri", decay=0.06))
    if n == "cargoDrop":
        return concat(beep(800, 0.07, "tri"), beep(500, 0.14, "tri", decay=0.07))
    if n == "shipDestroyed":
        a = boom(rng, 2.8, 4000, 120, 0.8, 45.0)
        b = metal_hit(rng, 180, 1.5, 0.4)
        out = list(a)
        add_at(out, b, int(0.15 * SR_FX), 0.4)
        return out
    if n == "repairBG":
        dur = 2.0
        x = []
        for k in range(8):
            x += env_exp(bandpass(noise(0.25, rng), 1500, 6000), 0.03)
        x = mix(x, tone(vibrato(140, 0.01, 3), dur, "saw", amp=0.08))
        return make_loop(lowpass(x, 5000), 0.2)
    if n == "shieldsCellBank":
        x = tone(sweep(200, 1600, 0.8), 0.8, "sine", amp=0.6)
        x = mix(x, tone(sweep(203, 1620, 0.8), 0.8, "tri", amp=0.3))
        return env_adsr(x, 0.05, 0.3, 0.6, 0.3)
    if n == "DroneSend":
        x = tone(vibrato(sweep(300, 700, 0.6), 0.05, 18), 0.6, "square", amp=0.3)
        return env_adsr(lowpass(x, 1800), 0.02, 0.1, 0.7, 0.2)
    if n == "scanProcess":
        dur = 2.0
        x = tone(lambda t: 900 + 300 * math.sin(TWO_PI * 1.0 * t), dur, "sine", amp=0.3)
        y = tone(lambda t: 1800 + 600 * math.sin(TWO_PI * 1.0 * t), dur, "sine", amp=0.1)
        return make_loop(mix(x, y), 0.25)
    if n == "textReadout1":
        out = []
        for k in range(10):
            f = rng.choice([1200, 1400, 1600, 1800])
            out += beep(f, 0.018, "square", amp=0.4) + silence(0.028)
        return lowpass(out, 4000)
    if n == "dialogShow":
        return concat(beep(520, 0.06, "sine"), beep(780, 0.06, "sine"), beep(1040, 0.18, "sine", decay=0.08))
    if n == "pulseLaser":
        return env_exp(tone(sweep(2400, 600, 0.18), 0.18, "square", amp=0.4), 0.05)
    if n == "shotgun":
        x = env_exp(lowpass(noise(0.45, rng), 3000), 0.07)
        return mix(x, env_exp(tone(sweep(180, 50, 0.2), 0.45), 0.06))
    if n == "MachineGun":
        return mix(env_exp(bandpass(noise(0.12, rng), 400, 5000), 0.02),
                   env_exp(tone(sweep(250, 80, 0.05), 0.12, "square", amp=0.4), 0.02))
    if n in ("laserBeam", "laserBeam2"):
        dur = 1.5
        base = 440 if n == "laserBeam" else 330
        x = mix(tone(vibrato(base, 0.004, 30), dur, "saw", amp=0.3),
                tone(base * 1.5 + 1.0, dur, "saw", amp=0.15),
                bandpass(noise(dur, rng), 2000, 6000), gains=[1.0, 1.0, 0.15])
        return make_loop(lowpass(x, 3500), 0.2)
    if n == "RocketLaunchShort":
        dur = 0.9
        x = lowpass(noise(dur, rng), sweep(800, 3000, dur))
        return env_adsr(mix(x, tone(sweep(90, 200, dur), dur, "saw", amp=0.2)), 0.02, 0.2, 0.5, 0.5)
    if n == "antiRocketLaunch":
        dur = 0.5
        x = lowpass(noise(dur, rng), sweep(1500, 5000, dur))
        return env_exp(mix(x, tone(sweep(600, 1800, dur), dur, "square", amp=0.1)), 0.15)
    if n in ("Explosion1", "Explosion2", "Explosion3"):
        k = int(n[-1])
        return boom(rng, 1.2 + 0.5 * k, 3000 + 800 * k, 100, 0.25 + 0.12 * k, 60 - 5 * k)
    if n == "asteroidbang":
        a = boom(rng, 1.2, 2000, 150, 0.25, 70)
        return mix(a, env_exp(bandpass(noise(1.2, rng), 800, 3000), 0.05), gains=[1.0, 0.6])
    if n == "PowerOff":
        dur = 0.8
        x = tone(sweep(600, 40, dur), dur, "saw", amp=0.5)
        return env_adsr(lowpass(x, 1500), 0.005, 0.1, 0.8, 0.3)
    if n == "fuelScoop":
        dur = 2.0
        x = lowpass(noise(dur, rng), 900)
        x = mix(x, tone(vibrato(95, 0.03, 2), dur, "tri", amp=0.15))
        return make_loop(x, 0.4)
    if n == "fuelScoopOpen":
        return mix(env_exp(tone(sweep(120, 300, 0.6), 0.6, "saw", amp=0.3), 0.2),
                   env_exp(lowpass(noise(0.6, rng), 1200), 0.25))
    if n == "scannerBg":
        dur = 4.0
        x = mix(tone(vibrato(220, 0.003, 0.5), dur, "sine", amp=0.2),
                tone(vibrato(331, 0.004, 0.25), dur, "sine", amp=0.12),
                lowpass(noise(dur, rng), 400), gains=[1, 1, 0.3])
        ping = env_exp(tone(1760, 0.6), 0.12)
        out = list(x)
        add_at(out, ping, int(1.0 * SR_FX), 0.25)
        add_at(out, ping, int(3.0 * SR_FX), 0.15)
        return make_loop(out[:len(x)], 0.5)
    if n == "discovered":
        notes = [523.25, 659.25, 783.99, 1046.5]
        out = []
        for f in notes:
            out += beep(f, 0.1, "tri")
        return echo(concat(out, beep(1046.5, 0.4, "sine", decay=0.15)), 0.12, 0.3, 3)
    if n == "menu_open":
        return env_exp(mix(tone(sweep(300, 900, 0.25), 0.3, "sine"), bandpass(noise(0.3, rng), 1000, 5000)), 0.1)
    if n == "mission_failed":
        return concat(beep(392, 0.22, "saw", amp=0.4), beep(311, 0.22, "saw", amp=0.4),
                      beep(233, 0.5, "saw", decay=0.25, amp=0.4))
    if n == "mission_reward":
        out = []
        for f in [659.25, 783.99, 987.77, 1318.5]:
            out += beep(f, 0.08, "square", amp=0.3)
        return echo(concat(out, beep(1318.5, 0.35, "tri", decay=0.12)), 0.1, 0.3, 3)
    if n in ("canvas_btn", "button", "click", "map_btn", "keyboardClick", "stepper"):
        f = {"canvas_btn": 1400, "button": 1000, "click": 2000, "map_btn": 700,
             "keyboardClick": 2600, "stepper": 1600}[n]
        x = env_exp(tone(f, 0.06, "sine"), 0.012)
        return mix(x, env_exp(highpass(noise(0.06, rng), 3000), 0.004), gains=[1.0, 0.4])
    if n in ("out_of_station", "station"):
        dur = 1.6
        up = n == "station"
        x = mix(tone(sweep(60, 40, dur), dur, "saw", amp=0.3),
                lowpass(noise(dur, rng), 500),
                env_exp(tone(sweep(700, 300, 0.4) if up else sweep(300, 700, 0.4), dur, "tri", amp=0.3), 0.2))
        return env_adsr(lowpass(x, 1200), 0.05, 0.2, 0.6, 0.6)
    if n == "IceCrack":
        out = silence(0.8)
        for k in range(9):
            c = env_exp(highpass(noise(0.1, rng), 1500), 0.008 + rng.random() * 0.01)
            add_at(out, c, int(rng.random() * 0.6 * SR_FX), 0.5 + rng.random() * 0.5)
        return out
    if n.startswith("hullImpact"):
        k = int(n[-1])
        return mix(metal_hit(rng, 90 + 35 * k, 0.6, 0.12 + 0.02 * k),
                   boom(rng, 0.6, 1500, 100, 0.08, 70), gains=[0.7, 0.6])
    if n == "shieldsCharge":
        dur = 1.4
        x = tone(sweep(150, 1200, dur), dur, "saw", amp=0.2)
        x = mix(lowpass(x, sweep(400, 4000, dur)), tone(sweep(300, 2400, dur), dur, "sine", amp=0.2))
        return env_adsr(x, 0.1, 0.2, 0.9, 0.3)
    if n == "flares":
        out = silence(0.9)
        for k in range(4):
            f = env_exp(mix(bandpass(noise(0.3, rng), 1000, 6000), tone(sweep(900, 1600, 0.3), 0.3, "sine", amp=0.2)), 0.08)
            add_at(out, f, int(k * 0.12 * SR_FX))
        return out
    if n == "shields_impact":
        x = tone(sweep(900, 300, 0.35), 0.35, "sine", amp=0.5)
        x = mix(x, tone(sweep(1350, 450, 0.35), 0.35, "tri", amp=0.3), bandpass(noise(0.35, rng), 2000, 6000))
        return env_exp(x, 0.09)
    if n.startswith("planetSelect"):
        k = int(n[-1])
        base = [440.0, 554.37, 659.25][k - 1]
        return echo(mix(beep(base, 0.25, "sine", decay=0.1), beep(base * 2, 0.25, "sine", decay=0.06, amp=0.3)), 0.1, 0.35, 3)
    if n == "open3":
        return env_exp(mix(tone(sweep(200, 600, 0.4), 0.5, "tri"), bandpass(noise(0.5, rng), 500, 3000)), 0.15)
    if n == "payFines":
        out = []
        for k in range(5):
            out += env_exp(mix(tone(3000 + rng.random() * 800, 0.08), tone(4700, 0.08, amp=0.5)), 0.02) + silence(0.03)
        return out
    if n in ("repairOnStation", "refuelOnStation", "ammoLoad"):
        out = []
        if n == "repairOnStation":
            for k in range(4):
                out += metal_hit(rng, 400 + rng.random() * 100, 0.18, 0.04) + silence(0.06)
            out += beep(880, 0.2, "tri", decay=0.08)
        elif n == "refuelOnStation":
            x = lowpass(noise(1.2, rng), sweep(300, 1500, 1.2))
            out = env_adsr(mix(x, tone(sweep(80, 160, 1.2), 1.2, "tri", amp=0.2)), 0.1, 0.2, 0.8, 0.3)
        else:
            for k in range(3):
                out += env_exp(mix(metal_hit(rng, 300, 0.12, 0.03), lowpass(noise(0.12, rng), 2000)), 0.04) + silence(0.08)
        return out
    if n == "openFadeIn":
        return env_adsr(lowpass(noise(0.7, rng), sweep(200, 4000, 0.7)), 0.6, 0.0, 1.0, 0.1)
    if n == "openFadeOut":
        return env_adsr(lowpass(noise(0.7, rng), sweep(4000, 200, 0.7)), 0.02, 0.0, 1.0, 0.6)
    if n == "GunsInOut":
        x = mix(tone(sweep(150, 260, 0.5), 0.5, "saw", amp=0.3), bandpass(noise(0.5, rng), 300, 2000))
        out = env_adsr(lowpass(x, 1500), 0.02, 0.1, 0.7, 0.1)
        return concat(out, metal_hit(rng, 500, 0.15, 0.03))
    if n == "star":
        return echo(concat(beep(1318.5, 0.08, "sine"), beep(1975.5, 0.25, "sine", decay=0.1)), 0.08, 0.4, 4)
    if n in ("damagedShip", "damagedShip2"):
        out = []
        for k in range(3 if n == "damagedShip" else 4):
            out += beep(880 if k % 2 == 0 else 660, 0.15, "square", amp=0.35)
        return lowpass(out, 3000)
    if n == "moduleInstalled":
        return concat(metal_hit(rng, 600, 0.1, 0.03), beep(784, 0.08, "tri"), beep(1175, 0.22, "tri", decay=0.1))
    if n == "countDownBeep":
        return beep(1000, 0.15, "sine", amp=0.8)
    if n == "error":
        return concat(beep(220, 0.12, "square", amp=0.4), silence(0.04), beep(180, 0.2, "square", amp=0.4))
    if n.startswith("storm"):
        k = int(n[-1])
        dur = 2.5
        x = lowpass(noise(dur, rng), 400 + 300 * k)
        out = list(x)
        for j in range(2 + k):
            z = env_exp(highpass(noise(0.5, rng), 1000), 0.05)
            add_at(out, z, int(rng.random() * (dur - 0.5) * SR_FX), 1.5)
        return env_adsr(out[:len(x)], 0.2, 0.2, 0.8, 0.8)
    if n == "gaussCannon":
        x = mix(tone(sweep(400, 3000, 0.15), 0.15, "saw", amp=0.3))
        y = env_exp(mix(lowpass(noise(0.5, rng), 3000), tone(sweep(200, 50, 0.4), 0.5)), 0.12)
        return concat(x, y)
    if n == "railgun":
        x = tone(sweep(2000, 8000, 0.08), 0.08, "square", amp=0.2)
        y = env_exp(mix(highpass(noise(0.6, rng), 1500), tone(sweep(800, 100, 0.5), 0.6, "saw", amp=0.4)), 0.14)
        return concat(x, y)
    if n.startswith("swarmAtck"):
        k = int(n[-1])
        return creature(rng, 300 + 60 * k, 140, 0.5 + 0.1 * k, 0.7)
    if n == "swarm":
        dur = 3.0
        out = silence(dur)
        for j in range(14):
            f = 600 + rng.random() * 900
            b = env_adsr(tone(vibrato(f, 0.05, 25 + rng.random() * 20), 0.6, "saw", amp=0.12), 0.15, 0.1, 0.7, 0.3)
            add_at(out, lowpass(b, 2500), int(rng.random() * (dur - 0.6) * SR_FX))
        return make_loop(out[:n_samples(dur)], 0.5)
    if n == "automaton":
        out = []
        for k in range(5):
            f = rng.choice([180, 240, 320, 400])
            out += crush(beep(f, 0.09, "square", amp=0.5), 6)
        return mix(echo(out, 0.07, 0.3, 2), lowpass(noise(0.6, rng), 300), gains=[1.0, 0.3])
    if n.startswith("hurtflesh"):
        k = int(n[-1])
        x = env_exp(mix(lowpass(noise(0.35, rng), 900 + 200 * k), tone(sweep(160, 70, 0.3), 0.35, "sine", amp=0.6)), 0.07)
        return drive(x, 2.0)
    if n == "swarmDead":
        return creature(rng, 400, 60, 1.4, 0.8)
    if n.startswith("swarmPain"):
        k = int(n[-1])
        return creature(rng, 700 + 80 * k, 350, 0.35 + 0.05 * k, 0.5)
    if n.startswith("alienSound"):
        k = int(n[-1])
        dur = 1.0 + 0.3 * k
        f0 = [120, 200, 320, 80, 440][k - 1]
        x = tone(lambda t: f0 * (1.0 + 0.3 * math.sin(TWO_PI * (0.7 + k * 0.3) * t)), dur, "sine", amp=0.5)
        y = tone(lambda t: f0 * 1.51 * (1.0 + 0.2 * math.sin(TWO_PI * 1.3 * t)), dur, "tri", amp=0.25)
        return env_adsr(echo(mix(x, y), 0.18, 0.4, 3), 0.3, 0.2, 0.8, 0.8)
    if n.startswith("CarHit"):
        k = int(n[-1])
        return mix(metal_hit(rng, 120 + 40 * k, 0.5, 0.08), boom(rng, 0.5, 1200, 80, 0.06, 60), gains=[0.6, 0.8])
    if n == "EngineWithContact":
        dur = 2.0
        x = mix(tone(vibrato(75, 0.02, 6), dur, "saw", amp=0.4), lowpass(noise(dur, rng), 600))
        return make_loop(lowpass(x, 900), 0.3)
    if n == "GroundDriving2":
        dur = 2.0
        g = lowpass(noise(dur, rng), 700)
        bumps = [0.0] * len(g)
        for j in range(10):
            add_at(bumps, env_exp(lowpass(noise(0.08, rng), 500), 0.02), int(rng.random() * (dur - 0.1) * SR_FX))
        x = mix(g, bumps[:len(g)], tone(62, dur, "saw", amp=0.1), gains=[1.0, 1.5, 1.0])
        return make_loop(x, 0.3)
    if n == "karmaLow":
        return concat(beep(440, 0.15, "tri"), beep(349, 0.15, "tri"), beep(262, 0.35, "tri", decay=0.15))
    if n == "karmaUp":
        return concat(beep(523, 0.12, "tri"), beep(659, 0.12, "tri"), beep(880, 0.35, "tri", decay=0.15))
    if n == "drink":
        out = []
        clink = metal_hit(rng, 2200, 0.3, 0.06)
        out += clink + silence(0.1)
        for k in range(4):
            out += env_exp(tone(sweep(300 + 40 * k, 500, 0.1), 0.1, "sine", amp=0.5), 0.04)
        return out
    if n == "EnginesBoost":
        dur = 1.2
        x = lowpass(noise(dur, rng), sweep(400, 2500, 0.3))
        x = mix(x, tone(sweep(60, 140, 0.4), dur, "saw", amp=0.25))
        return env_adsr(x, 0.03, 0.3, 0.6, 0.6)
    if n == "bar":
        # a lazy lounge groove, four bars, rendered to loop
        sr = SR_FX
        beat = 60.0 / 92.0
        length = beat * 16
        buf = [0.0] * int(length * sr)
        chords = [[57, 60, 64, 67], [50, 53, 57, 60], [55, 59, 62, 65], [52, 55, 59, 62]]
        for b, ch in enumerate(chords):
            t0 = b * beat * 4
            for m in ch:
                render_note(buf, SOFT, midi(m), t0, beat * 4, 0.06, 0.05, 0.4, sr)
            for s_ in range(4):
                render_pluck(buf, midi(ch[0] - 12 + (7 if s_ % 2 else 0)), t0 + s_ * beat, 0.25, 0.18, sr, BASS)
                if rng.random() < 0.7:
                    render_pluck(buf, midi(rng.choice(ch) + 12), t0 + s_ * beat + beat / 2, 0.08, 0.25, sr)
                s0 = int((t0 + s_ * beat + beat / 2) * sr)
                prev = 0.0
                for i2 in range(int(0.04 * sr)):
                    if s0 + i2 < len(buf):
                        v = rng.random() * 2 - 1
                        buf[s0 + i2] += 0.05 * (v - prev) * math.exp(-i2 / sr * 90)
                        prev = v
        # wrap the ringing tail round to the start so the loop is seamless
        return buf
    raise KeyError(name)


# ---------------------------------------------------------------- music
def midi(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def harmonic_table(weights):
    t = [0.0] * TABLE_N
    for h, w in enumerate(weights, start=1):
        if w:
            for i in range(TABLE_N):
                t[i] += w * SINE[(i * h) % TABLE_N]
    m = max(abs(v) for v in t)
    return [v / m for v in t]


PAD = harmonic_table([1.0, 0.5, 0.33, 0.2, 0.12, 0.08])
SOFT = harmonic_table([1.0, 0.15, 0.05])
PLUCK = harmonic_table([1.0, 0.6, 0.4, 0.25, 0.15, 0.1, 0.05])
BASS = harmonic_table([1.0, 0.4, 0.15])


def render_note(buf, table, freq, start, dur, amp, a, r, sr, detune=0.0):
    n = int(dur * sr)
    na, nr = max(1, int(a * sr)), max(1, int(r * sr))
    inc = freq * (1.0 + detune) / sr * TABLE_N
    ph = 0.0
    s0 = int(start * sr)
    if s0 + n > len(buf):
        n = len(buf) - s0
    for i in range(max(0, n)):
        g = amp
        if i < na:
            g *= i / na
        elif i > n - nr:
            g *= (n - i) / nr
        buf[s0 + i] += table[int(ph) & (TABLE_N - 1)] * g
        ph += inc


def render_pluck(buf, freq, start, amp, decay, sr, table=PLUCK):
    dur = decay * 5
    n = int(dur * sr)
    inc = freq / sr * TABLE_N
    ph = 0.0
    s0 = int(start * sr)
    n = min(n, len(buf) - s0)
    k = math.exp(-1.0 / (decay * sr))
    g = amp
    for i in range(max(0, n)):
        a = g * min(1.0, i / 40.0)
        buf[s0 + i] += table[int(ph) & (TABLE_N - 1)] * a
        ph += inc
        g *= k


SCALES = {
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "major": [0, 2, 4, 5, 7, 9, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}


def chord_of(scale, root_deg, key):
    notes = []
    for k in (0, 2, 4, 6):
        d = root_deg + k
        notes.append(key + scale[d % 7] + 12 * (d // 7))
    return notes


def music(name, rng):
    sr = SR_MUSIC
    battle = name.startswith("snd_battle")
    menu = name == "snd_musicMenu"
    dur = 64.0 if menu else (62.0 if battle else rng.uniform(68.0, 80.0))
    n = int(dur * sr)
    buf = [0.0] * n
    key = rng.choice([45, 47, 48, 50, 52, 53]) if not battle else rng.choice([45, 47, 50])
    mode = rng.choice(["minor", "dorian", "lydian", "major"]) if not battle else rng.choice(["minor", "phrygian"])
    scale = SCALES[mode]
    progression_pool = [[0, 5, 3, 4], [0, 3, 5, 4], [0, 6, 5, 3], [0, 4, 5, 3], [0, 2, 5, 4]]
    prog = rng.choice(progression_pool)

    if not battle:
        bar = rng.uniform(7.0, 9.0) if not menu else 8.0
        t = 0.0
        i = 0
        while t < dur - 0.5:
            deg = prog[i % len(prog)]
            ch = chord_of(scale, deg, key)
            length = min(bar, dur - t)
            for m in ch:
                f = midi(m)
                render_note(buf, PAD, f, t, length + 1.5 if t + length + 1.5 < dur else length, 0.07, 2.5, 3.0, sr, -0.003)
                render_note(buf, SOFT, f, t, length + 1.5 if t + length + 1.5 < dur else length, 0.06, 2.5, 3.0, sr, 0.004)
            render_note(buf, BASS, midi(ch[0] - 12), t, length, 0.12, 1.5, 2.0, sr)
            # sparse bell melody over the chord
            steps = rng.choice([4, 6, 8])
            for s in range(steps):
                if rng.random() < 0.55:
                    m = rng.choice(ch) + 12 + rng.choice([0, 0, 12])
                    render_pluck(buf, midi(m), t + s * length / steps, 0.09, rng.uniform(0.5, 1.1), sr, SOFT)
            t += length
            i += 1
        # soft echo tail for space
        d = int(0.42 * sr)
        for i2 in range(d, n):
            buf[i2] += buf[i2 - d] * 0.3
    else:
        bpm = rng.uniform(124, 138)
        beat = 60.0 / bpm
        t = 0.0
        bar_i = 0
        bassline = [0, 0, 7, 0, 0, 10, 7, 5]
        while t < dur - 0.2:
            deg = prog[(bar_i // 2) % len(prog)]
            ch = chord_of(scale, deg, key)
            # pad stab per bar
            for m in ch[:3]:
                render_note(buf, PAD, midi(m + 12), t, min(beat * 4, dur - t), 0.045, 0.02, 0.3, sr)
            for s in range(8):
                ts = t + s * beat / 2
                if ts >= dur - 0.3:
                    break
                render_pluck(buf, midi(ch[0] - 12 + bassline[s]), ts, 0.22, 0.12, sr, BASS)
                if rng.random() < 0.6:
                    render_pluck(buf, midi(rng.choice(ch) + 12), ts, 0.06, 0.15, sr)
            # drums: kick on beats, noise hat on off-beats, snare on 2 and 4
            for b in range(4):
                tb = t + b * beat
                s0 = int(tb * sr)
                kn = int(0.25 * sr)
                for i2 in range(min(kn, n - s0)):
                    tt = i2 / sr
                    f = 50 + 90 * math.exp(-tt * 30)
                    buf[s0 + i2] += 0.5 * math.sin(TWO_PI * (50 * tt + 90 * (1 - math.exp(-tt * 30)) / 30)) * math.exp(-tt * 12)
                if b in (1, 3):
                    sn = int(0.18 * sr)
                    lp = 0.0
                    for i2 in range(min(sn, n - s0)):
                        v = rng.random() * 2 - 1
                        lp += 0.5 * (v - lp)
                        buf[s0 + i2] += 0.18 * lp * math.exp(-i2 / sr * 25)
                ho = int((tb + beat / 2) * sr)
                hn = int(0.05 * sr)
                prev = 0.0
                for i2 in range(min(hn, n - ho)):
                    v = rng.random() * 2 - 1
                    buf[ho + i2] += 0.06 * (v - prev) * math.exp(-i2 / sr * 80)
                    prev = v
            t += beat * 4
            bar_i += 1
    # master fades
    fi = int((3.0 if not battle else 0.5) * sr)
    fo = int(4.0 * sr)
    for i in range(fi):
        buf[i] *= i / fi
    for i in range(fo):
        buf[n - 1 - i] *= i / fo
    return normalise(buf, 0.8)


# ---------------------------------------------------------------- output
def write_wav(path, x, sr):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        frames = bytearray()
        for v in x:
            iv = int(max(-1.0, min(1.0, v)) * 32767)
            frames += struct.pack("<h", iv)
        w.writeframes(bytes(frames))


def render(args):
    name, out_dir, tmp = args
    rng = random.Random(seed_of(name))
    if name in MUSIC:
        x = music(name, rng)
        sr = SR_MUSIC
        quality = "-1"
    else:
        x = fx(name, rng)
        x = normalise(x, 0.6)
        if name not in LOOPS:
            x = fade(x, 0.001, 0.01)
        sr = SR_FX
        quality = "0"
    wav = os.path.join(tmp, name + ".wav")
    write_wav(wav, x, sr)
    ogg = os.path.join(out_dir, name + ".ogg")
    subprocess.run(["sox", "-q", wav, "-C", quality, ogg], check=True)
    os.remove(wav)
    return name, os.path.getsize(ogg), len(x) / sr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "sounds"))
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    ap.add_argument("names", nargs="*")
    a = ap.parse_args()
    if not shutil.which("sox"):
        sys.exit("sox is needed (apt-get install sox libsox-fmt-all)")
    names = a.names or SOUND_NAMES
    unknown = [x for x in names if x not in SOUND_NAMES]
    if unknown:
        sys.exit("unknown sound names: " + ", ".join(unknown))
    os.makedirs(a.out, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="orvandel_snd_")
    # longest jobs first so the pool stays busy
    order = sorted(names, key=lambda s: 0 if s in MUSIC else 1)
    total = 0
    with Pool(a.jobs) as pool:
        for name, size, secs in pool.imap_unordered(render, [(x, a.out, tmp) for x in order]):
            total += size
            print(f"{name:28s} {secs:6.2f} s {size / 1024:8.1f} KiB", flush=True)
    shutil.rmtree(tmp, ignore_errors=True)
    with open(os.path.join(a.out, "sounds.txt"), "w") as f:
        for s in SOUND_NAMES:
            f.write(s + "\n")
    print(f"total {total / 1024 / 1024:.2f} MiB in {len(names)} files")


if __name__ == "__main__":
    main()
