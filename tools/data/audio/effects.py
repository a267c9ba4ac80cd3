"""Recipes for every sound effect of the game, one function per WAV file.

The numbers 110..167 by which the game plays them map to these files in
SOUNDS (119/120 and 147/148 share a file). Each recipe gets its own seeded
random generator and returns float samples at dsp.RATE; gen_sounds.py trims,
levels and writes them. Lengths respect how the game uses a sound: it holds one
of eight mixer channels for its whole length, so sounds that repeat fast
(elevator every frame, laser steps, hops) are short.
"""

import numpy as np

from . import dsp
from .dsp import (
    bandpass,
    crackle,
    envelope,
    formants,
    highpass,
    line,
    lowpass,
    noise,
    place,
    reverb,
    saw,
    sine,
    square,
    sweep_band,
    sweep_lowpass,
    times,
    triangle,
    voice,
)

SOUNDS = {
    110: "Test/sound.wav",
    111: "Player/PlayerJump.wav",
    112: "Player/PlayerLand.wav",
    113: "Player/PlayerFireBlueMissile.wav",
    114: "Player/PlayerFireRedMissile.wav",
    115: "Player/PlayerFireDestroyMissile.wav",
    116: "Player/PlayerNoAmmo.wav",
    117: "Player/PlayerPain.wav",
    118: "Player/PlayerDeath.wav",
    119: "Zealot/ZealotSight.wav",
    120: "Zealot/ZealotSight.wav",
    121: "Zealot/ZealotActive.wav",
    122: "Zealot/ZealotPrep.wav",
    123: "Zealot/ZealotCharge.wav",
    124: "Zealot/ZealotRecover.wav",
    125: "Zealot/ZealotHit.wav",
    126: "Zealot/ZealotHitBlock.wav",
    127: "Zealot/ZealotHitWall.wav",
    128: "Zealot/ZealotPain.wav",
    129: "Zealot/ZealotDeath.wav",
    130: "Anubis/AnubisSight.wav",
    131: "Anubis/AnubisActive.wav",
    132: "Anubis/AnubisShot.wav",
    133: "Anubis/AnubisPain.wav",
    134: "Anubis/AnubisDeath.wav",
    135: "Creeper/CreeperSight.wav",
    136: "Creeper/CreeperActive.wav",
    137: "Creeper/CreeperPain.wav",
    138: "Creeper/CreeperSuicide.wav",
    139: "Creeper/CreeperDeath.wav",
    140: "Block/BlueBlockHit.wav",
    141: "Block/RedBlockHit.wav",
    142: "Block/DestroyHit.wav",
    143: "Block/BlockCreate.wav",
    144: "Block/BlockDestroy.wav",
    145: "Block/BlockExplode.wav",
    146: "Items/ItemUp.wav",
    147: "Elevator/ElevatorUp.wav",
    148: "Elevator/ElevatorUp.wav",
    149: "Pet/PetHappyHop.wav",
    150: "Pet/PetSmallJump.wav",
    151: "Pet/PetJump.wav",
    152: "Blob/BlobHappyHop.wav",
    153: "Blob/BlobSmallJump.wav",
    154: "Blob/BlobJump.wav",
    155: "Blob/BlobMelee.wav",
    156: "Blob/BlobDeath.wav",
    157: "Block/Exit.wav",
    158: "Colossus/ColossusSight.wav",
    159: "Colossus/ColossusActive.wav",
    160: "Colossus/ColossusAttackStart.wav",
    161: "Colossus/ColossusAttackFire.wav",
    162: "Colossus/ColossusLaserFly.wav",
    163: "Colossus/ColossusAttackMelee.wav",
    164: "Colossus/ColossusAttackCrush.wav",
    165: "Colossus/ColossusAttackSwing.wav",
    166: "Colossus/ColossusPain.wav",
    167: "Colossus/ColossusDeath.wav",
    # The game's own additions beyond the table above.
    168: "Block/LevelComplete.wav",
}

# Level offsets in dB from the common loudness. The elevator plays on every
# frame it rises; SDL_mixer starts all the copies asked for during one
# 4096-sample callback together, so about six of them add up in phase.
LEVEL_OFFSET = {
    "Elevator/ElevatorUp.wav": -15.0,
    "Colossus/ColossusLaserFly.wav": -3.0,  # thirty in a row, over explosions
    "Player/PlayerLand.wav": -4.0,  # every landing: a footfall, not an event
    "Zealot/ZealotActive.wav": -3.0,  # the idle calls recur every 500 frames
    "Anubis/AnubisActive.wav": -3.0,
    "Creeper/CreeperActive.wav": -3.0,
    "Colossus/ColossusActive.wav": -3.0,
    "Test/sound.wav": -6.0,
}

RECIPES = {}


def recipe(name):
    def register(fn):
        RECIPES[name] = fn
        return fn

    return register


# -- shared pieces -------------------------------------------------------------


def mix(*signals):
    """Sum of signals of any lengths, all starting together."""
    return place([(0.0, x) for x in signals])


def thump(seconds, start_hz, end_hz, decay):
    """A falling sine: the body of an impact."""
    return sine(line(seconds, [(0, start_hz), (seconds, end_hz)], True)) * envelope(seconds, 0.002, decay)


def burst(rng, seconds, cutoff, decay, attack=0.001):
    return lowpass(noise(rng, seconds), cutoff) * envelope(seconds, attack, decay)


def click(rng, cutoff=6000.0):
    return highpass(burst(rng, 0.01, cutoff, 0.002), 800.0)


def chirp(seconds, f0, f1, shape="sine", decay=None):
    f = line(seconds, [(0, f0), (seconds, f1)], True)
    osc = {"sine": sine, "square": square, "saw": saw, "triangle": triangle}[shape]
    env = envelope(seconds, 0.003, decay) if decay else dsp.adsr(seconds, 0.003, seconds * 0.3)
    return osc(f) * env


def blip(freq, seconds, shape="triangle", decay=0.08):
    return chirp(seconds, freq, freq, shape, decay)


def boing(seconds, f0, f1, wobble_hz, wobble, decay):
    """A spring: quick glide up, then a fading pitch wobble."""
    t = times(seconds)
    glide = line(seconds, [(0, f0), (0.04, f1), (seconds, f1 * 0.97)], True)
    f = glide * (1.0 + wobble * np.sin(2 * np.pi * wobble_hz * t) * np.exp(-t / (seconds * 0.5)))
    tone = sine(f) + 0.3 * sine(2 * f)
    return tone * envelope(seconds, 0.004, decay)


def bubble(seconds, f0, f1):
    """A rising sine blob: the popping bubble of slime."""
    f = line(seconds, [(0, f0), (seconds, f1)], True)
    return sine(f) * np.sin(np.pi * np.clip(times(seconds) / seconds, 0, 1)) ** 0.7


def whoosh(rng, seconds, centres, width=0.6, swell=None):
    x = sweep_band(noise(rng, seconds), seconds, centres, width)
    env = swell if swell is not None else np.sin(np.pi * times(seconds) / seconds) ** 1.5
    return x * env


def bell(freq, seconds, decay, ratios=(1.0, 2.76, 5.4, 8.9), weights=(1.0, 0.5, 0.25, 0.12)):
    t = times(seconds)
    out = np.zeros_like(t)
    for r, w in zip(ratios, weights):
        if freq * r > 0.45 * dsp.RATE:
            continue
        out += w * np.sin(2 * np.pi * freq * r * t) * np.exp(-t * r**0.5 / decay)
    return out * envelope(seconds, 0.002, 10.0)


# -- test ----------------------------------------------------------------------


@recipe("Test/sound.wav")
def test_sound(rng):
    a = bell(880.0, 0.5, 0.25)
    b = bell(1318.5, 0.45, 0.22)
    return place([(0, a), (0.12, b)])


# -- player ------------------------------------------------------------------------


@recipe("Player/PlayerJump.wav")
def player_jump(rng):
    d = 0.18
    tone = chirp(d, 300, 760, "triangle", 0.07)
    air = whoosh(rng, d, [(0, 600), (d, 2500)], 0.8) * 0.4
    return tone + air


@recipe("Player/PlayerLand.wav")
def player_land(rng):
    # A light footfall: a short knock and the scuff of the soles.
    body = thump(0.1, 200, 95, 0.025)
    scuff = bandpass(noise(rng, 0.12), 1600, 1800) * envelope(0.12, 0.002, 0.03) * 1.5
    return mix(body, place([(0.008, scuff)]))


@recipe("Player/PlayerFireBlueMissile.wav")
def fire_gray(rng):
    d = 0.2
    f = line(d, [(0, 1500), (d, 480)], True)
    t = times(d)
    tone = np.sin(dsp.phase(f) + 1.2 * np.sin(dsp.phase(f * 2.0)) * np.exp(-t / 0.05))
    return mix(tone * envelope(d, 0.002, 0.06), click(rng) * 0.5)


@recipe("Player/PlayerFireRedMissile.wav")
def fire_red(rng):
    d = 0.26
    tone = saw(line(d, [(0, 950), (d, 260)], True)) * envelope(d, 0.003, 0.08)
    tone = lowpass(tone, 3500)
    fire = whoosh(rng, d, [(0, 3000), (d, 700)], 0.9, envelope(d, 0.005, 0.09)) * 0.9
    return tone + fire


@recipe("Player/PlayerFireDestroyMissile.wav")
def fire_destroy(rng):
    d = 0.32
    f = line(d, [(0, 520), (d, 110)], True)
    t = times(d)
    buzz = square(f) * (0.6 + 0.4 * np.sin(2 * np.pi * 55 * t))  # ring-modulated growl
    buzz = lowpass(buzz, 2500) * envelope(d, 0.004, 0.1)
    sub = thump(d, 90, 45, 0.08)
    return buzz + sub * 0.8


@recipe("Player/PlayerNoAmmo.wav")
def no_ammo(rng):
    """A dry trigger: the hammer's snap and the catch's tick with no shot
    behind them, short and toneless so it never reads as a fired missile."""
    snap = mix(click(rng, 5000), thump(0.03, 1800, 900, 0.006) * 0.4)
    return place([(0, snap), (0.045, click(rng, 3000) * 0.6)])


@recipe("Player/PlayerPain.wav")
def player_pain(rng):
    d = 0.24
    return voice(rng, d, line(d, [(0, 230), (0.05, 250), (d, 160)], True), [(0, "uh"), (d, "u")], 1.0, 0.1, 0.15) * (
        envelope(d, 0.01, 0.09)
    )


@recipe("Player/PlayerDeath.wav")
def player_death(rng):
    d = 1.1
    cry = voice(
        rng, d, line(d, [(0, 280), (0.15, 300), (d, 85)], True), [(0, "a"), (0.5, "o"), (d, "u")], 1.0, 0.2, 0.2
    ) * envelope(d, 0.02, 0.45)
    fall = mix(thump(0.3, 90, 40, 0.08), burst(rng, 0.2, 700, 0.05) * 0.6)
    notes = [chirp(0.16, f, f * 0.94, "triangle", 0.08) * 0.5 for f in (523.3, 415.3, 349.2)]
    return reverb(rng, place([(0, cry), (0.05, notes[0]), (0.22, notes[1]), (0.39, notes[2]), (0.9, fall)]), 0.5, 0.2)


# -- zealot: the charger ------------------------------------------------------------


@recipe("Zealot/ZealotSight.wav")
def zealot_sight(rng):
    d = 0.65
    scream = voice(
        rng, d, line(d, [(0, 300), (0.2, 520), (d, 400)], True), [(0, "e"), (0.3, "a"), (d, "a")], 1.15, 0.6, 0.35
    )
    return distort(scream * envelope(d, 0.03, 0.3), 2.0)


def distort(x, drive):
    return dsp.distort(x / (np.max(np.abs(x)) + 1e-9), drive)


@recipe("Zealot/ZealotActive.wav")
def zealot_active(rng):
    d = 0.75
    growl = voice(rng, d, line(d, [(0, 110), (0.4, 130), (d, 100)], True), [(0, "o"), (d, "uh")], 0.9, 0.9, 0.3)
    return growl * dsp.adsr(d, 0.1, 0.3)


@recipe("Zealot/ZealotPrep.wav")
def zealot_prep(rng):
    d = 0.8  # the wind-up lasts 50 frames
    t = times(d)
    growl = voice(rng, d, line(d, [(0, 90), (d, 260)], True), [(0, "u"), (d, "a")], 1.0, 0.8, 0.2)
    swell = whoosh(rng, d, [(0, 300), (d, 2500)], 0.5, (t / d) ** 2) * 1.2
    return (growl * (0.3 + 0.7 * t / d) + swell) * dsp.adsr(d, 0.05, 0.05)


@recipe("Zealot/ZealotCharge.wav")
def zealot_charge(rng):
    d = 0.55
    roar = voice(rng, d, line(d, [(0, 420), (d, 300)], True), [(0, "a"), (d, "o")], 1.1, 0.7, 0.4)
    rush = whoosh(rng, d, [(0, 3000), (d, 500)], 0.7, envelope(d, 0.01, 0.25))
    return distort(roar * envelope(d, 0.01, 0.25) + rush * 0.8, 1.5)


@recipe("Zealot/ZealotRecover.wav")
def zealot_recover(rng):
    snort = lambda: formants(noise(rng, 0.14), [(0, "u"), (0.14, "uh")], 0.8) * envelope(0.14, 0.02, 0.04)
    return place([(0, snort()), (0.17, snort() * 0.7)])


@recipe("Zealot/ZealotHit.wav")
def zealot_hit(rng):
    # A punch: a sharp slap over a short low body blow.
    slap = bandpass(noise(rng, 0.08), 2200, 2500) * envelope(0.08, 0.0005, 0.012) * 3.0
    return mix(thump(0.22, 150, 55, 0.05), slap, click(rng, 9000))


@recipe("Zealot/ZealotHitBlock.wav")
def zealot_hit_block(rng):
    d = 0.38
    impact = thump(d, 140, 50, 0.06) + burst(rng, d, 2500, 0.03)
    grit = bandpass(crackle(rng, d, 300), 3000, 3000) * envelope(d, 0.001, 0.12) * 3.0
    return impact + grit


@recipe("Zealot/ZealotHitWall.wav")
def zealot_hit_wall(rng):
    # Running head first into stone: a dull blow and the wall's ringing bonk.
    ring = bell(230, 0.35, 0.12, (1.0, 1.52, 2.7), (1.0, 0.5, 0.2)) * 0.6
    return mix(thump(0.3, 85, 42, 0.07) * 1.2, burst(rng, 0.25, 450, 0.05), ring)


@recipe("Zealot/ZealotPain.wav")
def zealot_pain(rng):
    d = 0.3
    return voice(rng, d, line(d, [(0, 460), (0.06, 620), (d, 360)], True), [(0, "e"), (d, "a")], 1.2, 0.4, 0.25) * (
        envelope(d, 0.005, 0.1)
    )


@recipe("Zealot/ZealotDeath.wav")
def zealot_death(rng):
    d = 1.0
    wail = voice(rng, d, line(d, [(0, 520), (0.1, 560), (d, 110)], True), [(0, "a"), (0.6, "o"), (d, "u")], 1.15, 0.7, 0.3)
    wail = distort(wail * envelope(d, 0.01, 0.4), 1.5)
    return place([(0, wail), (0.75, thump(0.25, 80, 40, 0.07) * 0.8)])


# -- anubis: the ghost that shoots ------------------------------------------------


def ghost_tone(seconds, pitch_points, tremolo=6.0):
    t = times(seconds)
    f = line(seconds, pitch_points, True)
    out = np.zeros_like(t)
    for detune, w in ((1.0, 1.0), (1.007, 0.8), (0.993, 0.8), (2.003, 0.3)):
        out += w * sine(f * detune)
    return out * (0.75 + 0.25 * np.sin(2 * np.pi * tremolo * t))


@recipe("Anubis/AnubisSight.wav")
def anubis_sight(rng):
    d = 0.8
    tone = ghost_tone(d, [(0, 400), (0.5, 820), (d, 760)]) * dsp.adsr(d, 0.15, 0.3)
    breath = whoosh(rng, d, [(0, 1500), (d, 4000)], 0.4) * 0.6
    return reverb(rng, tone + breath, 0.7, 0.35)


@recipe("Anubis/AnubisActive.wav")
def anubis_active(rng):
    d = 0.85
    whisper = formants(noise(rng, d), [(0, "i"), (0.3, "a"), (0.6, "e"), (d, "i")], 1.1)
    whisper = highpass(whisper, 900) * dsp.adsr(d, 0.12, 0.35)
    return reverb(rng, whisper, 0.5, 0.3)


@recipe("Anubis/AnubisShot.wav")
def anubis_shot(rng):
    d = 0.32
    t = times(d)
    f = line(d, [(0, 1600), (d, 300)], True)
    zap = np.sin(dsp.phase(f) + 2.5 * np.exp(-t / 0.1) * np.sin(dsp.phase(f * 1.5)))
    spark = highpass(burst(rng, 0.06, 9000, 0.015), 2500)
    return zap * envelope(d, 0.002, 0.09) + place([(0, spark * 0.6)], d)


@recipe("Anubis/AnubisPain.wav")
def anubis_pain(rng):
    d = 0.36
    t = times(d)
    f = line(d, [(0, 520), (d, 330)], True)
    metal = sine(f) + 0.6 * sine(f * 2.41) + 0.4 * sine(f * 3.93)
    return metal * envelope(d, 0.005, 0.12) * (0.8 + 0.2 * np.sin(2 * np.pi * 14 * t))


@recipe("Anubis/AnubisDeath.wav")
def anubis_death(rng):
    d = 1.3
    t = times(d)
    tone = ghost_tone(d, [(0, 700), (0.2, 760), (d, 140)], 9.0) * envelope(d, 0.02, 0.5)
    tone *= 1.0 + 0.02 * np.sin(2 * np.pi * 5 * t) * (t / d)
    breath = whoosh(rng, d, [(0, 3000), (d, 600)], 0.5, envelope(d, 0.05, 0.5)) * 0.5
    return reverb(rng, tone + breath, 0.9, 0.35)


# -- creeper: the rolling bomb ----------------------------------------------------


def ticks(rng, seconds, rate_points, pitch_points, tick=0.012):
    """Clicks at a changing rate, each a tiny pitched blip."""
    rates = line(seconds, rate_points)
    pitches = line(seconds, pitch_points, True)
    parts, t = [], 0.0
    while t < seconds - tick:
        i = min(dsp.count(t), len(rates) - 1)
        parts.append((t, mix(blip(pitches[i], tick, "square", tick / 3), click(rng) * 0.3)))
        t += 1.0 / rates[i]
    return place(parts, seconds)


@recipe("Creeper/CreeperSight.wav")
def creeper_sight(rng):
    d = 0.42
    return lowpass(ticks(rng, d, [(0, 25), (d, 45)], [(0, 900), (d, 1800)]), 6000)


@recipe("Creeper/CreeperActive.wav")
def creeper_active(rng):
    d = 0.5
    return lowpass(ticks(rng, d, [(0, 9), (d, 9)], [(0, 700), (d, 650)], 0.02), 4000)


@recipe("Creeper/CreeperPain.wav")
def creeper_pain(rng):
    d = 0.2
    t = times(d)
    f = line(d, [(0, 1200), (0.05, 1900), (d, 1000)], True) * (1 + 0.03 * np.sin(2 * np.pi * 30 * t))
    return (sine(f) + 0.2 * sine(3 * f)) * envelope(d, 0.003, 0.07)


@recipe("Creeper/CreeperSuicide.wav")
def creeper_suicide(rng):
    beeps = [(0.0, 0.06), (0.11, 0.06), (0.2, 0.05), (0.27, 0.12)]
    parts = [(s, blip(1760 * (1.0 + 0.06 * i), l, "square", l) * 0.6) for i, (s, l) in enumerate(beeps)]
    fuse = highpass(noise(rng, 0.4), 3000) * line(0.4, [(0, 0.05), (0.4, 0.5)])
    return lowpass(place(parts + [(0, fuse)]), 7000)


@recipe("Creeper/CreeperDeath.wav")
def creeper_death(rng):
    squeal = chirp(0.3, 2200, 380, "triangle", 0.12)
    pop = mix(burst(rng, 0.12, 3000, 0.02), thump(0.12, 200, 80, 0.03))
    return place([(0, squeal), (0.22, pop * 1.2)])


# -- blocks -----------------------------------------------------------------


@recipe("Block/BlueBlockHit.wav")
def blue_block_hit(rng):
    d = 0.18
    tink = bell(1320, d, 0.06, (1.0, 2.0, 3.01), (1.0, 0.4, 0.2))
    return mix(tink, thump(d, 300, 200, 0.02) * 0.5, click(rng, 8000) * 0.4)


@recipe("Block/RedBlockHit.wav")
def red_block_hit(rng):
    d = 0.22
    t = times(d)
    body = (sine(520.0, d) + 0.6 * sine(780.0 * 1.03, d)) * np.exp(-t / 0.05)
    heat = bandpass(crackle(rng, d, 500), 2000, 2500) * envelope(d, 0.001, 0.06) * 2.0
    return body + heat + thump(d, 180, 90, 0.03) * 0.6


@recipe("Block/DestroyHit.wav")
def destroy_hit(rng):
    d = 0.3
    t = times(d)
    fizz = sweep_band(noise(rng, d), d, [(0, 5000), (d, 700)], 0.5) * envelope(d, 0.002, 0.09) * 2.5
    buzz = square(line(d, [(0, 300), (d, 120)], True)) * np.sin(2 * np.pi * 70 * t) * envelope(d, 0.002, 0.06)
    return fizz + lowpass(buzz, 2000) * 0.6


@recipe("Block/BlockCreate.wav")
def block_create(rng):
    notes = [1046.5, 1318.5, 1568.0]
    parts = [(i * 0.05, bell(f, 0.22, 0.12, (1.0, 2.0, 4.0), (1.0, 0.3, 0.1)) * 0.7) for i, f in enumerate(notes)]
    shimmer = whoosh(rng, 0.3, [(0, 3000), (0.3, 7000)], 0.3) * 0.25
    return place(parts + [(0, shimmer)])


@recipe("Block/BlockDestroy.wav")
def block_destroy(rng):
    d = 0.45
    rubble = lowpass(crackle(rng, d, 900, 0.003), 4000) * line(d, [(0, 1), (d, 0)]) ** 2 * 3.0
    crumble = sweep_lowpass(noise(rng, d), [(0, 5000), (d, 400)]) * envelope(d, 0.003, 0.12)
    return rubble + crumble + thump(d, 110, 50, 0.06) * 0.8


@recipe("Block/BlockExplode.wav")
def block_explode(rng):
    d = 0.75
    blast = sweep_lowpass(noise(rng, d), [(0, 7000), (0.1, 2500), (d, 250)]) * envelope(d, 0.002, 0.16) * 1.6
    boom = thump(d, 70, 32, 0.2) * 1.3
    debris = lowpass(crackle(rng, d, 250, 0.004), 5000) * line(d, [(0, 0.0), (0.08, 1.0), (d, 0.0)]) * 2.0
    return distort(blast + boom + debris, 1.3)


@recipe("Block/LevelComplete.wav")
def level_complete(rng):
    """Follows the exit's arpeggio (both play at the goal): a brass "ta-ta-taaa"
    on G, then the held C major chord a fourth below the exit's."""
    def brass(f, d, decay):
        tone = dsp.harmonic(f, d, lambda k: 1.0 / k**0.9, 14) * envelope(d, 0.02, decay)
        return lowpass(tone, 3200) * 0.5
    parts = [(0.50, brass(392.0, 0.14, 0.08)), (0.66, brass(392.0, 0.14, 0.08))]
    d = 1.2
    chord = sum(brass(f, d, 0.45) for f in (261.63, 329.63, 392.0, 523.25))
    parts.append((0.82, chord * 0.6))
    return reverb(rng, place(parts), 0.7, 0.2)


@recipe("Block/Exit.wav")
def exit_fanfare(rng):
    notes = [(0.0, 523.25), (0.11, 659.25), (0.22, 783.99), (0.33, 1046.5)]
    parts = []
    for s, f in notes:
        tone = dsp.harmonic(f, 0.25, lambda k: 1.0 / k**1.3, 10) * envelope(0.25, 0.005, 0.09)
        parts.append((s, lowpass(tone, 5000) * 0.6))
    d = 1.1
    chord = sum(dsp.harmonic(f, d, lambda k: 1.0 / k**1.5, 10) for f in (523.25, 659.25, 783.99, 1046.5))
    chord = lowpass(chord, 4500) * envelope(d, 0.01, 0.4) * 0.35
    sparkle = [(0.45 + 0.07 * i, bell(2093.0 * (1.0 + 0.25 * (i % 3)), 0.3, 0.1) * 0.2) for i in range(5)]
    return reverb(rng, place(parts + [(0.44, chord)] + sparkle), 0.8, 0.25)


@recipe("Items/ItemUp.wav")
def item_up(rng):
    notes = [659.25, 830.6, 987.8, 1318.5]
    parts = [(i * 0.055, lowpass(blip(f, 0.12, "square", 0.05), 4000) * 0.6) for i, f in enumerate(notes)]
    sparkle = bell(2637.0, 0.2, 0.07) * 0.3
    return place(parts + [(0.2, sparkle)])


@recipe("Elevator/ElevatorUp.wav")
def elevator_up(rng):
    # 80 ms, shorter than one mixer callback, so a rising elevator keeps at
    # most a few channels busy and retriggers as a steady motor chug.
    d = 0.08
    t = times(d)
    motor = lowpass(saw(line(d, [(0, 105), (d, 125)], True)), 1200)
    hiss = highpass(noise(rng, d), 2500) * 0.15
    return (motor + hiss) * np.sin(np.pi * t / d) ** 2


# -- pet and blob ------------------------------------------------------------------


@recipe("Pet/PetHappyHop.wav")
def pet_happy_hop(rng):
    return boing(0.22, 520, 900, 18, 0.06, 0.08)


@recipe("Pet/PetSmallJump.wav")
def pet_small_jump(rng):
    # "bi-dup": two quick notes a fifth apart as it scrambles up.
    a = blip(784.0, 0.06, "triangle", 0.025)
    b = chirp(0.09, 1175.0, 1320.0, "triangle", 0.04)
    return place([(0, a), (0.055, b)])


@recipe("Pet/PetJump.wav")
def pet_jump(rng):
    return boing(0.42, 240, 600, 11, 0.1, 0.16)


@recipe("Blob/BlobHappyHop.wav")
def blob_happy_hop(rng):
    d = 0.22
    blorp = bubble(d, 200, 380) * 0.8 + formants(saw(line(d, [(0, 150), (d, 230)], True)), [(0, "o"), (d, "u")], 1.0)
    return blorp * envelope(d, 0.01, 0.09)


@recipe("Blob/BlobSmallJump.wav")
def blob_small_jump(rng):
    return place([(0, bubble(0.07, 260, 420)), (0.06, bubble(0.09, 320, 560) * 0.8)])


@recipe("Blob/BlobJump.wav")
def blob_jump(rng):
    d = 0.36
    squelch = formants(noise(rng, d) + saw(line(d, [(0, 120), (d, 260)], True)), [(0, "u"), (d, "o")], 0.9)
    return squelch * envelope(d, 0.02, 0.12) + place([(0.05, bubble(0.25, 150, 320) * 0.8)], d)


@recipe("Blob/BlobMelee.wav")
def blob_melee(rng):
    d = 0.25
    slap = bandpass(noise(rng, d), 1300, 1400) * envelope(d, 0.001, 0.04) * 2.5
    squish = formants(saw(line(d, [(0, 180), (d, 110)], True)), [(0, "o"), (d, "u")], 0.9) * envelope(d, 0.01, 0.08)
    return slap + squish


@recipe("Blob/BlobDeath.wav")
def blob_death(rng):
    d = 0.55
    splat = sweep_lowpass(noise(rng, d), [(0, 3000), (d, 300)]) * envelope(d, 0.002, 0.1) * 1.5
    pops = [(0.08 + 0.07 * i, bubble(0.08, 500 - 60 * i, 250 - 30 * i) * 0.6) for i in range(6)]
    return place([(0, splat)] + pops)


# -- colossus: the boss -------------------------------------------------------------


def rumble(rng, seconds, cutoff=120.0):
    return lowpass(noise(rng, seconds), cutoff) * 4.0


@recipe("Colossus/ColossusSight.wav")
def colossus_sight(rng):
    d = 1.5
    roar = voice(rng, d, line(d, [(0, 70), (0.4, 95), (d, 60)], True), [(0, "o"), (0.5, "a"), (d, "o")], 0.6, 0.9, 0.35)
    roar = distort(roar * dsp.adsr(d, 0.15, 0.6), 1.8)
    return reverb(rng, roar + rumble(rng, d) * dsp.adsr(d, 0.3, 0.6) * 0.6, 0.9, 0.25)


@recipe("Colossus/ColossusActive.wav")
def colossus_active(rng):
    d = 1.0
    t = times(d)
    breath = lowpass(noise(rng, d), 500) * (0.5 + 0.5 * np.sin(2 * np.pi * 1.5 * t - np.pi / 2)) * 2.0
    servo = lowpass(saw(line(d, [(0, 180), (0.5, 240), (d, 170)], True)), 900) * 0.25
    return (breath + servo) * dsp.adsr(d, 0.1, 0.3)


@recipe("Colossus/ColossusAttackStart.wav")
def colossus_attack_start(rng):
    d = 1.1  # the beam's fire sound comes 70 frames after this
    t = times(d)
    f = line(d, [(0, 180), (d, 1300)], True)
    whine = (sine(f) + 0.4 * sine(f * 2.01)) * (0.7 + 0.3 * np.sin(2 * np.pi * line(d, [(0, 5), (d, 30)]) * t))
    swell = whoosh(rng, d, [(0, 500), (d, 4000)], 0.3, (t / d) ** 1.5) * 0.8
    return (whine * (0.2 + 0.8 * t / d) + swell) * dsp.adsr(d, 0.05, 0.03)


@recipe("Colossus/ColossusAttackFire.wav")
def colossus_attack_fire(rng):
    d = 0.6
    f = line(d, [(0, 2000), (d, 380)], True)
    beam = sum(saw(f * r) for r in (1.0, 1.5, 2.02)) * envelope(d, 0.003, 0.2)
    blast = burst(rng, d, 6000, 0.08) * 1.2
    return distort(lowpass(beam, 6000) + blast, 1.5)


@recipe("Colossus/ColossusLaserFly.wav")
def colossus_laser_fly(rng):
    # One beam step every six frames: short enough not to pile up.
    d = 0.16
    t = times(d)
    zap = np.sin(dsp.phase(line(d, [(0, 950), (d, 700)], True)) + 3.0 * np.sin(2 * np.pi * 130 * t))
    sizzle = highpass(crackle(rng, d, 1500, 0.001), 2000) * 1.5
    return (zap * 0.6 + sizzle) * envelope(d, 0.002, 0.05)


@recipe("Colossus/ColossusAttackMelee.wav")
def colossus_attack_melee(rng):
    d = 0.6
    grunt = voice(rng, 0.35, line(0.35, [(0, 85), (0.35, 70)], True), [(0, "uh"), (0.35, "o")], 0.6, 0.8, 0.3)
    grunt *= envelope(0.35, 0.02, 0.12)
    swing = whoosh(rng, d, [(0, 200), (0.4, 900), (d, 300)], 0.6) * 0.9
    return place([(0, grunt), (0.1, swing)])


@recipe("Colossus/ColossusAttackCrush.wav")
def colossus_attack_crush(rng):
    d = 0.9
    boom = thump(d, 60, 28, 0.25) * 1.5
    fist = bell(95, d, 0.25, (1.0, 2.1, 3.3, 4.9), (1.0, 0.7, 0.4, 0.3)) * 0.8  # metal on stone
    crash = sweep_lowpass(noise(rng, d), [(0, 4000), (d, 200)]) * envelope(d, 0.002, 0.15) * 1.5
    debris = lowpass(crackle(rng, d, 400, 0.004), 3500) * line(d, [(0, 0), (0.05, 1), (d, 0)]) * 2.5
    return distort(boom + fist + crash + debris, 1.4)


@recipe("Colossus/ColossusAttackSwing.wav")
def colossus_attack_swing(rng):
    d = 0.8
    air = whoosh(rng, d, [(0, 250), (0.45, 1500), (d, 350)], 0.5) * 1.5
    body = rumble(rng, d, 90) * np.sin(np.pi * times(d) / d) * 0.5
    return air + body


@recipe("Colossus/ColossusPain.wav")
def colossus_pain(rng):
    d = 0.6
    groan = voice(rng, d, line(d, [(0, 110), (0.1, 120), (d, 75)], True), [(0, "a"), (d, "o")], 0.6, 0.6, 0.2)
    clang = bell(160, d, 0.2, (1.0, 2.32, 4.25, 6.63), (1.0, 0.6, 0.35, 0.2)) * 0.5
    return groan * envelope(d, 0.01, 0.25) + clang


@recipe("Colossus/ColossusDeath.wav")
def colossus_death(rng):
    d = 2.2
    roar = voice(rng, 1.6, line(1.6, [(0, 95), (0.3, 100), (1.6, 38)], True), [(0, "a"), (0.8, "o"), (1.6, "u")], 0.6, 1.0, 0.3)
    roar = distort(roar * envelope(1.6, 0.03, 0.6), 1.6)
    falls = [(0.9 + 0.35 * i, mix(thump(0.5, 70 - 8 * i, 30, 0.12), burst(rng, 0.4, 2500, 0.07) * 0.7)) for i in range(3)]
    ground = rumble(rng, d) * dsp.adsr(d, 0.6, 0.8) * 0.7
    return reverb(rng, place([(0, roar), (0, ground)] + falls, d), 1.0, 0.25)
